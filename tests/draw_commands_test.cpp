// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/page/screen.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::countPixels;
using DrawCommandsTest = testing::PageTest;

// Each case starts at (100,100) and checks where the pen ends and how many pixels are inked. A
// drawn move of n steps inks n + 1 pixels, since both ends count: R10 inks 11. B moves without
// ink, and N draws but brings the pen back.
TEST_F(DrawCommandsTest, MovesDrawFromThePenAndPrefixesChangeThem) {
    struct Case {
        const char* commands;
        PenPosition end;
        int inkedPixels;
    };
    // In "BL2 L3;D2" the pen goes unseen to x 98, inks 98 to 95 (4 pixels) and then 2 more
    // downwards, 6 in all. TA turns anticlockwise: after TA120, U5 points to 210 degrees, an
    // offset of (-4.33, +2.5) that rounds to (-4, +3).
    const Case cases[] = {
        {"R10", {110, 100}, 11},      {"U5", {100, 95}, 6},        {"G3", {97, 103}, 4},
        {"H3", {97, 97}, 4},          {"BR10", {110, 100}, 0},     {"NR10", {100, 100}, 11},
        {"BM20,30", {20, 30}, 0},     {"R", {101, 100}, 2},        {"BL2 L3;D2", {95, 102}, 6},
        {"TA90R10", {100, 90}, 11},   {"TA-90R10", {100, 110}, 11}, {"TA180BU4", {100, 104}, 0},
        {"TA120BU5", {96, 103}, 0},   {"TA240BU5", {104, 103}, 0},  // exact half pixels round away from zero
    };
    for (const Case& c : cases) {
        // The turn and the colour last from one string to the next, so without a fresh run a TA
        // case would tilt the cases after it and old pixels would be counted again.
        testing::freshRun();
        setPenPosition(100, 100);
        runDrawCommands(c.commands);
        EXPECT_EQ(penPosition(), c.end) << c.commands;
        EXPECT_EQ(countPixels(15, 0, 0, 639, 479), c.inkedPixels) << c.commands;
    }
}

TEST_F(DrawCommandsTest, TurnedMovesRoundTheirEndPoint) {
    setPenPosition(90, 120);
    runDrawCommands("TA30R80");
    // Since y grows downwards, the rise is subtracted: 90 + 69.3 gives 159 and 120 - 40 gives 80.
    EXPECT_EQ(penPosition(), (PenPosition{159, 80}));  // 80 cos 30 = 69.3, 80 sin 30 = 40
}

TEST_F(DrawCommandsTest, TurnAndColourLastAcrossStringsAndIgnoreSetColours) {
    runDrawCommands("C4TA90");
    setColours(2);
    setPenPosition(50, 50);
    runDrawCommands("R10");
    EXPECT_EQ(penPosition(), (PenPosition{50, 40}));
    // The turn from the first string sends R10 upwards from (50,50) to (50,40), so (50,45) lies in
    // the middle of the line.
    EXPECT_EQ(screen().at(50, 45), 4);
    EXPECT_EQ(drawCommandColour(), 4);
    setGraphicsMode();
    EXPECT_EQ(drawCommandColour(), 15);
    EXPECT_EQ(drawCommandTurn(), 0);
}

TEST_F(DrawCommandsTest, PaintFillsFromThePen) {
    drawBox(10, 10, 30, 30, 6);
    // P takes the fill colour first and the border colour second. BM puts the pen inside the box
    // without inking, and the fill starts there; the interior runs from 11 to 29 both ways, 19
    // pixels a side.
    runDrawCommands("BM20,20P12,6");
    EXPECT_EQ(countPixels(12, 11, 11, 29, 29), 19 * 19);
    EXPECT_EQ(screen().at(10, 10), 6);
}

TEST_F(DrawCommandsTest, ValuesFromVariablesRead) {
    // The value is rounded, not cut off: -89.6 becomes -90.
    EXPECT_EQ(drawCommand("TA", -89.6), "TA-90");
    EXPECT_EQ(drawCommand("C", 14), "C14");
    setPenPosition(10, 10);
    runDrawCommands("TA=0R=5");
    EXPECT_EQ(penPosition(), (PenPosition{15, 10}));
}

TEST_F(DrawCommandsTest, CircuitSymbolOutlineClosesOnItself) {
    setPenPosition(200, 200);
    // The pen runs down the upper lead to (170,217), round the box from x 162 to 178, and back to
    // (170,217). BD16 then crosses the box without ink, so that the lower lead starts at its
    // bottom edge, (170,233).
    runDrawCommands("TA0BL2L28D17R8D16L16U16R8BD16D17R28");
    EXPECT_EQ(penPosition(), (PenPosition{198, 250}));
    EXPECT_EQ(screen().at(170, 210), 15);
    EXPECT_EQ(screen().at(162, 225), 15);  // the box of the symbol
    EXPECT_EQ(screen().at(170, 240), 15);  // the lower lead
}

TEST_F(DrawCommandsTest, UnknownCommandsAndTurnsOutOfRangeFailLoudly) {
    // The list covers unknown letters, a turn out of range, a fill without its border colour and a
    // move without its y. R5Q shows that a valid beginning does not excuse what follows it.
    for (const char* bad : {"X5", "TA400", "TB3", "P12", "BM10", "R5Q"}) {
        EXPECT_THROW(runDrawCommands(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace tarnivel
