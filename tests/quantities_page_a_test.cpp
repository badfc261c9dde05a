// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/page/screen.h"
#include "tests/support/quantities_topic.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel::testing {
namespace {

using PageA = QuantitiesTest;

TEST_F(PageA, FirstDisplayShowsTheValuesPhasorsAndPeriodMarker) {
    EXPECT_EQ(runTopic("a"), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(textCount(30, 210, 32, inkBlue, "U1=100V"), 1);
    EXPECT_EQ(textCount(10, 222, 32, inkBlue, "phi(U1)= 90°"), 1);
    EXPECT_EQ(textCount(125, 210, 32, inkRed, "I1= 80mA"), 1);
    EXPECT_EQ(textCount(105, 222, 32, inkRed, "phi(I1)= 0°"), 1);
    EXPECT_EQ(textCount(424, 121, 32, inkDarkGrey, "360"), 1);
    EXPECT_EQ(textCount(395, 466, 31, colFooterText, "Eingabe= F10"), 1);
    // U straight up, 80 pixels, drawn over I, which points right, 64 pixels.
    EXPECT_EQ(screen().at(90, 45), inkBlue);
    EXPECT_EQ(screen().at(150, 120), inkRed);
    // T: ticks below the plot one period apart, the letter between them.
    for (int x : {310, 550}) EXPECT_EQ(countPixels(inkBrown, x, 202, x, 218), 17) << x;
    EXPECT_EQ(countPixels(inkBrown, 311, 202, 549, 204), 0);
    EXPECT_EQ(textCount(430, 205, 35, inkBrown, "T"), 1);
}

// The first press of a page key only ends the first wait; the second one acts.
TEST_F(PageA, TheFirstPressOfAPageKeyOnlyRedrawsThePage) {
    runTopic("a <Down> <Down>");
    EXPECT_EQ(textCount(30, 210, 32, inkBlue, "U1=100V"), 2);
    EXPECT_EQ(lastTextAt(30, 210), "U1= 99V");  // 79 pixels are 98.75 V
}

TEST_F(PageA, TheSelectedPhaseWrapsAtItsLimits) {
    struct Case {
        std::string key;
        int presses;  // from 90 degrees
        std::string shown;
    };
    const Case cases[] = {
        {"<Right>", 180, "phi(U1)=-90°"},
        {"<Right>", 181, "phi(U1)= 269°"},
        {"<Left>", 269, "phi(U1)= 359°"},
        {"<Left>", 270, "phi(U1)= 0°"},
    };
    for (const Case& c : cases) {
        runTopic("a x " + repeatedKey(c.key, c.presses));
        EXPECT_EQ(lastTextAt(10, 222), c.shown) << c.key << " x " << c.presses;
    }
}

TEST_F(PageA, SelectingIMakesTheKeysTurnAndScaleTheCurrent) {
    runTopic("a x i <Left> <Left> <Down>");
    EXPECT_EQ(lastTextAt(105, 222), "phi(I1)= 2°");
    EXPECT_EQ(lastTextAt(125, 210), "I1= 79mA");  // 63 pixels
    EXPECT_EQ(lastTextAt(10, 222), "phi(U1)= 90°");
    EXPECT_EQ(lastTextAt(30, 210), "U1=100V");
}

// At 270 degrees the marker starts at a negative peak at the plot's left edge; above
// 270 at the next positive peak, with the ticks above the plot.
TEST_F(PageA, ThePeriodMarkerChangesSidesAbove270Degrees) {
    runTopic("a x " + repeatedKey("<Left>", 180));
    EXPECT_EQ(countPixels(inkBrown, 190, 202, 190, 218), 17);
    runTopic("a x " + repeatedKey("<Left>", 181));
    EXPECT_EQ(countPixels(inkBrown, 309, 23, 309, 38), 16);  // 190 + 179 / 1.5
    EXPECT_EQ(countPixels(inkBrown, 190, 202, 630, 218), 0);
    runTopic("a x " + repeatedKey("<Right>", 100));  // -10 degrees
    EXPECT_EQ(countPixels(inkBrown, 257, 23, 257, 38), 16);  // 190 + 100 / 1.5
}

TEST_F(PageA, DegreeLabelsShowOnlyWhileTheFrequencyFactorRoundsToOne) {
    runTopic("a x <F6> <F5>");
    EXPECT_EQ(textCount(424, 121, 32, inkDarkGrey, "360"), 3);  // not after the F6
}

TEST_F(PageA, AtTheLowestFrequencyOnlyTheFirstTickOfTheMarkerIsOnThePage) {
    runTopic("a x " + repeatedKey("<F5>", 9));  // 0.3 after seven presses
    EXPECT_EQ(countPixels(inkBrown, 590, 202, 590, 218), 17);  // 190 + 180 / (1.5 x 0.3)
    EXPECT_EQ(countPixels(inkBrown, 190, 17, 639, 228), 17);  // no trace of the earlier markers
}

// At 0.9 and about 30 degrees the second tick falls between the plot and the page frame.
TEST_F(PageA, AMarkerRightOfThePlotLeavesNoTraceAndKeepsTheFrame) {
    runTopic("a x <F5> " + repeatedKey("<Right>", 61));  // 29 degrees
    EXPECT_EQ(countPixels(inkBrown, 631, 202, 638, 218), 17);  // the tick at 635 alone, not the one at 634
    EXPECT_EQ(countPixels(inkWhite, 639, 17, 639, 228), 212);
}

TEST_F(PageA, EnterEndsTheTopicWithBeepBannerAndAKey) {
    EXPECT_EQ(runTopic("a x <Enter>"), TopicEnd::ScriptUsedUp);  // waits for the one more key
    EXPECT_NE(trace().find("beep"), std::string::npos);
    EXPECT_EQ(runTopic("a x <Enter> y"), TopicEnd::BackToMenu);
    EXPECT_EQ(countPixels(colFooterText, 1, 464, 221, 478), 0);  // the legend is erased
}

TEST_F(PageA, TheSecondChoiceLeavesOnEnterAtOnceAndOnAnyOtherKeyAfterTheEndSequence) {
    EXPECT_EQ(runTopic("<Enter>"), TopicEnd::BackToMenu);
    EXPECT_EQ(trace().find("beep"), std::string::npos);
    EXPECT_EQ(runTopic("x"), TopicEnd::ScriptUsedUp);
    EXPECT_NE(trace().find("print row=8 col=51 colour=" + std::to_string(inkYellow & 15) + " \"x\""), std::string::npos);
    EXPECT_NE(trace().find("beep"), std::string::npos);
}

// The whole program: menu, "3", page a, the end sequence and back to a fresh menu.
TEST(QuantitiesFromTheMenu, KeyThreeOffersThePagesAndTheTopicReturnsToTheMenu) {
    const ProgramRun run = runTarnivelHeadless("3 a <Enter> x");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.contains("\"= a\""));
    EXPECT_TRUE(run.contains("\"U1=100V\""));
    const auto first = run.trace.find(kMenuTitle);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(run.trace.find(kMenuTitle, run.trace.find("beep")), std::string::npos);  // the menu again
}

}  // namespace
}  // namespace tarnivel::testing
