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

using PageB = QuantitiesTest;

TEST_F(PageB, FirstDisplayShowsPeakInstantaneousAndEffectiveValues) {
    EXPECT_EQ(runTopic("b"), TopicEnd::ScriptUsedUp);
    EXPECT_EQ(textCount(60, 25, 35, inkBlue, "+û = 100V"), 1);
    EXPECT_EQ(textCount(290, 25, 35, inkBlue, "Uss = 200V"), 1);
    EXPECT_EQ(textCount(180, 205, 35, inkBlue, "-û = -100V"), 1);
    EXPECT_EQ(textCount(25, 223, 35, inkBlue, "u(t) =  70.7V"), 1);  // marker at x 50, label 25 left of it
    EXPECT_EQ(textCount(100, 225, 32, inkYellow, " bei 0.13ms  Ñ 45°"), 1);
    EXPECT_EQ(textCount(60, 245, 35, inkBlue, "+û = 1.00V"), 1);
    EXPECT_EQ(textCount(165, 245, 35, inkGreen, "Pmax = 1.00W"), 1);
    EXPECT_EQ(textCount(320, 245, 35, inkBrown, "Peff = Pmittel =0.50W"), 1);
    EXPECT_EQ(textCount(477, 277, 35, inkYellow, "Ueff = 0.707V"), 1);
    EXPECT_EQ(trace().find("Eingabe= F10"), std::string::npos);
    // The effective level 56.6 pixels and the mean power level 40 pixels above the zero line.
    EXPECT_GT(countPixels(inkYellow, 21, 283, 459, 283), 400);
    EXPECT_GT(countPixels(inkBrown, 21, 300, 459, 300), 400);
    EXPECT_EQ(countPixels(inkYellow, 50, 40, 50, 200), 81);  // the dotted time marker
}

// Voltage and power are plotted point by point together: where they meet at the peak,
// the voltage point of a later time covers the power point of an earlier one.
TEST_F(PageB, AtThePeakTheLaterVoltagePointCoversThePowerPoint) {
    runTopic("b");
    EXPECT_EQ(screen().at(83, 260), inkBlue);
    EXPECT_EQ(screen().at(85, 261), inkBlue);
}

TEST_F(PageB, TheTimePointWrapsAt0And366) {
    struct Case {
        std::string key;
        int presses;  // from 45 degrees
        int labelX;
        std::string shown;
    };
    const Case cases[] = {
        {"<Left>", 45, 77, " bei 0.00ms  Ñ 0°"},  // the label does not go left of x 2
        {"<Left>", 46, 314, " bei 1.02ms  Ñ 366°"},
        {"<Right>", 321, 314, " bei 1.02ms  Ñ 366°"},
        {"<Right>", 322, 77, " bei 0.00ms  Ñ 0°"},
    };
    for (const Case& c : cases) {
        runTopic("b x " + repeatedKey(c.key, c.presses));
        EXPECT_EQ(lastTextAt(c.labelX, 225), c.shown) << c.key << " x " << c.presses;
    }
}

TEST_F(PageB, AfterEOnlyTheLowerHalfFollowsTheAmplitudeKeys) {
    runTopic("b x e <Down>");
    EXPECT_EQ(textCount(60, 25, 35, inkBlue, "+û = 100V"), 2);  // the two passes before "e"
    EXPECT_EQ(lastTextAt(60, 245), "+û = 0.99V");
    EXPECT_EQ(screen().at(80, 120 - 80), inkBlue);  // part 1 keeps its 100 V curve
}

TEST_F(PageB, AtAmplitudeZeroBothLevelsLieOnTheZeroLineAndTheValuesAreZero) {
    runTopic("b x e " + repeatedKey("<Down>", 100));
    EXPECT_EQ(lastTextAt(165, 245), "Pmax = 0.00W");
    EXPECT_EQ(lastTextAt(477, 334), "Ueff = 0.000V");
    EXPECT_EQ(countPixels(inkYellow, 21, 259, 370, 339), 0);  // right of it the dotted pointer to Peff
    EXPECT_EQ(countPixels(inkBrown, 21, 259, 370, 339), 0);
}

}  // namespace
}  // namespace tarnivel::testing
