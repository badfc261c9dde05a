// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page/screen.h"
#include "tests/support/quantities_topic.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {
namespace {

using SecondSignal = QuantitiesTest;

// Page a, the first wait used up by "x", then F10 and the typed lines.
std::string dialog(const std::string& typed) { return "a x <F10> " + typed; }

TEST_F(SecondSignal, AnEmptyOrZeroU2LeavesForTheMenuAtOnce) {
    for (const char* typed : {"<Enter>", "0 <Enter>"}) {
        EXPECT_EQ(runTopic(dialog(typed)), TopicEnd::BackToMenu) << typed;
        EXPECT_EQ(trace().find("beep"), std::string::npos) << typed;  // not the topic end
    }
}

TEST_F(SecondSignal, AmplitudesAreLimitedTo100AndDrawnOnTheUpperScale) {
    runTopic(dialog("2 5 0 <Enter> 9 0 <Enter>"));
    EXPECT_EQ(lastTextAt(30, 435), "U2=100V");
    EXPECT_EQ(lastTextAt(10, 447), "phi(U2)= 90°");
    EXPECT_EQ(screen().at(90, 265), inkBlue);  // 80 pixels up from (90, 340)
    EXPECT_EQ(screen().at(190, 340 - 80), inkBlue);  // the curve starts at its peak
}

TEST_F(SecondSignal, ANegativeAmplitudeReversesThePhasorAndInvertsTheCurve) {
    runTopic(dialog("- 4 0 <Enter> 0 <Enter>"));
    EXPECT_EQ(lastTextAt(30, 435), "U2=-40V");
    EXPECT_EQ(screen().at(60, 340), inkBlue);  // 32 pixels to the left
    EXPECT_EQ(screen().at(250, 340 + 32), inkBlue);  // t = 90: the curve's trough
}

TEST_F(SecondSignal, APhaseBeyondTheTurnsIsDrawnReducedByWholeTurns) {
    runTopic(dialog("8 0 <Enter> 8 1 0 <Enter>"));
    EXPECT_EQ(lastTextAt(10, 447), "phi(U2)= 90°");
    EXPECT_EQ(screen().at(90, 280), inkBlue);
    EXPECT_EQ(runTopic(dialog("8 0 <Enter> - 9 e 9 9 <Enter>")), TopicEnd::ScriptUsedUp);  // at the I2 prompt
}

TEST_F(SecondSignal, AnEmptyI2StartsTheDialogAgainAndKeepsWhatWasDrawn) {
    EXPECT_EQ(runTopic(dialog("8 0 <Enter> 9 0 <Enter> <Enter>")), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(textCount(205, 437, 32, inkYellow, "Geben Sie ein:"), 2);
    EXPECT_EQ(lastTextAt(30, 435), "U2=  0V");
    EXPECT_EQ(screen().at(90, 280), inkBlue);
}

TEST_F(SecondSignal, TwoCompleteInputsLeaveFourPhasorsAndFourCurves) {
    runTopic(dialog("8 0 <Enter> 9 0 <Enter> 4 0 <Enter> 0 <Enter> ") + "<F10> 8 0 <Enter> 1 8 0 <Enter> 4 0 <Enter> 2 7 0 <Enter>");
    EXPECT_EQ(screen().at(90, 280), inkBlue);   // U2 at 90 degrees
    EXPECT_EQ(screen().at(120, 340), inkRed);   // I2 at 0 degrees, 32 pixels
    EXPECT_EQ(screen().at(30, 340), inkBlue);   // U2 at 180 degrees
    EXPECT_EQ(screen().at(90, 360), inkRed);    // I2 at 270 degrees
    EXPECT_EQ(lastTextAt(105, 447), "phi(i2)=270°");
    // The upper half is drawn again after each input, the lower half keeps the curves.
    EXPECT_EQ(screen().at(190, 340 - 64), inkBlue);
    EXPECT_EQ(screen().at(250, 340 + 64), inkBlue);  // t = 90 of the second U2
}

// The pixels of the text row of the prompt lines from x to the end of the hint.
std::vector<std::uint8_t> hintPixels(int x) {
    std::vector<std::uint8_t> pixels;
    for (int y = 432; y <= 447; ++y) {
        for (int column = x; column <= 520; ++column) pixels.push_back(screen().at(column, y));
    }
    return pixels;
}

TEST_F(SecondSignal, ATypedNumberLongerThanItsFieldLeavesTheUnitAndRangeHintWhole) {
    struct Prompt {
        const char* before;  // the lines typed before this prompt
        int unitX;           // where its unit begins
    };
    for (const Prompt p : {Prompt{"", 404}, {"5 0 <Enter> ", 428}, {"5 0 <Enter> 9 0 <Enter> ", 404},
                           {"5 0 <Enter> 9 0 <Enter> 4 0 <Enter> ", 428}}) {
        runTopic(dialog(p.before));
        const std::vector<std::uint8_t> whole = hintPixels(p.unitX);
        for (const char* typed : {"1 2 3 4 5 6 7 8 9 0 1 2", "- 1 2 3 4 5 6 7 8 <Backspace> <Backspace>",
                                  "x y z 1 2 3 4 5 6 <Enter>"}) {
            runTopic(dialog(std::string(p.before) + typed));
            EXPECT_EQ(hintPixels(p.unitX), whole) << p.before << typed;
        }
    }
    // Keys beyond a field of seven characters are ignored.
    runTopic(dialog("0 0 0 0 0 0 5 7 <Enter> 0 0 0 0 0 1 2 3 <Enter> 0 0 0 0 0 0 9 1 <Enter> 0 0 0 0 0 4 5 6 <Enter>"));
    EXPECT_EQ(lastTextAt(30, 435), "U2=  5V");
    EXPECT_EQ(lastTextAt(10, 447), "phi(U2)= 12°");
    EXPECT_EQ(lastTextAt(125, 435), "I2=  9mA");
    EXPECT_EQ(lastTextAt(105, 447), "phi(i2)= 45°");
}

TEST_F(SecondSignal, EveryNumberTheDialogShowsIsTakenWhole) {
    runTopic(dialog("2 2 . 5 <Enter> 1 2 3 . 5 <Enter> 4 0 <Enter> - 1 2 0 <Enter>"));
    EXPECT_EQ(lastTextAt(30, 435), "U2= 23V");
    EXPECT_EQ(lastTextAt(10, 447), "phi(U2)=124°");  // 123.5, not 123.
    EXPECT_EQ(lastTextAt(105, 447), "phi(i2)=%-120°");
    EXPECT_EQ(screen().at(90 - 16, 340 + 28), inkRed);  // I2 at -120 degrees, 32 pixels
    runTopic(dialog("5 0 <Enter> - 1 0 0 <Enter> 5 0 <Enter> - 1 2 3 . 4 5 <Enter>"));
    EXPECT_EQ(lastTextAt(10, 447), "phi(U2)=%-100°");
    EXPECT_EQ(lastTextAt(105, 447), "phi(i2)=%-123°");
}

TEST_F(SecondSignal, OnlyAnAmplitudeOf0OrAnEmptyLineEndsOrRestarts) {
    EXPECT_EQ(runTopic(dialog("0 , 3 <Enter>")), TopicEnd::ScriptUsedUp);  // at the phase prompt
    EXPECT_EQ(lastTextAt(30, 435), "U2=  0V");
    EXPECT_EQ(textCount(305, 437, 32, inkYellow, "phi(u2) ="), 1);
    EXPECT_EQ(runTopic(dialog("8 0 <Enter> 9 0 <Enter> 0 . 4 <Enter>")), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(textCount(205, 437, 32, inkYellow, "Geben Sie ein:"), 1);  // no new start
    EXPECT_EQ(textCount(305, 437, 32, inkYellow, "phi(i2) ="), 1);
}

}  // namespace
}  // namespace tarnivel::testing
