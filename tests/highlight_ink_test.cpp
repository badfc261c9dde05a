// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// In the colour scheme with a black ground and a yellow highlight fill ("f"), the texts
// and lines on the formula boxes take dark inks: no light ink stands on a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {

namespace {

struct FormulaBoxes {
    const char* keys;  // after choosing scheme "f" in the menu
    std::vector<std::vector<int>> boxes;
};

// Light inks: light grey and the bright attributes; yellow is the fill itself.
bool lightInk(int attribute) { return attribute == 7 || (attribute >= 9 && attribute != 14); }

int lightInkPixels(const std::vector<int>& b) {
    int n = 0;
    for (int y = b[1]; y <= b[3]; ++y) {
        for (int x = b[0]; x <= b[2]; ++x) n += lightInk(screen().at(x, y));
    }
    return n;
}

TEST(HighlightInk, FormulaBoxesOfSchemeFCarryDarkInksOnly) {
    const FormulaBoxes pages[] = {
        {"1 n", {{565, 203, 633, 223}}},
        {"3 b x", {{267, 210, 459, 221}, {466, 428, 634, 456}}},
        {"3 c", {{90, 424, 385, 458}, {518, 424, 580, 458}}},
        {"5 a x", {{485, 342, 577, 358}, {435, 208, 497, 236}}},
        {"5 b x", {{485, 341, 577, 368}, {435, 208, 497, 236}}},
        {"5 c x", {{484, 177, 582, 189}}},
        {"6 x", {{446, 46, 634, 74}, {446, 96, 634, 115}, {476, 137, 607, 231}, {476, 361, 607, 455}}},
        {"7 x", {{446, 46, 634, 74}, {446, 96, 634, 115}, {446, 137, 620, 231}, {446, 361, 620, 455}}},
        {"8 x", {{200, 209, 617, 253}}},
    };
    for (const FormulaBoxes& page : pages) {
        runTarnivelHeadless(std::string("f f ") + page.keys);
        for (const auto& box : page.boxes) {
            EXPECT_GT(countPixels(colHighlightFill, box[0], box[1], box[2], box[3]), 0) << page.keys;
            EXPECT_EQ(lightInkPixels(box), 0) << page.keys << " box at " << box[0] << "," << box[1];
        }
    }
}

// A word beside a box keeps the page's ink: "z.B." right of the formula box on page 5c.
TEST(HighlightInk, TextBesideABoxKeepsThePageInk) {
    runTarnivelHeadless("f f 5 c x");
    constexpr int kBeside[] = {595, 179, 620, 189};  // the box ends at x 582
    EXPECT_GT(countPixels(inkDarkGrey, kBeside[0], kBeside[1], kBeside[2], kBeside[3]), 10);
    EXPECT_EQ(countPixels(inkOnHighlight(inkDarkGrey), kBeside[0], kBeside[1], kBeside[2], kBeside[3]), 0);
}

TEST(HighlightInk, OnlySchemeFDarkensTheInks) {
    applyColourScheme(ColourScheme::DosColourPrint);
    EXPECT_EQ(inkOnHighlight(inkDarkGrey), 8);  // white
    EXPECT_EQ(inkOnHighlight(inkBlue), 1);      // light blue
    EXPECT_EQ(inkOnHighlight(inkRed), inkRed);  // already dark
    for (ColourScheme scheme : {ColourScheme::FullColour, ColourScheme::BlackOnWhite, ColourScheme::WhiteOnBlack,
                                ColourScheme::WindowsColourPrint}) {
        applyColourScheme(scheme);
        for (int ink : {inkWhite, inkDarkGrey, inkBlue, inkYellow}) EXPECT_EQ(inkOnHighlight(ink), ink);
    }
    applyColourScheme(ColourScheme::WindowsColourPrint);
}

}  // namespace

}  // namespace tarnivel::testing
