// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/page/screen.h"
#include "tests/support/quantities_topic.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {
namespace {

using PageC = QuantitiesTest;

// The third λ mark: a line of 180 pixels at y 130 from x1 - offset.
void expectFinishMark(int left) {
    EXPECT_EQ(countPixels(inkDarkGrey, left, 130, left + 180, 130), 181) << left;
    EXPECT_NE(screen().at(left - 1, 130), inkDarkGrey) << left;
    EXPECT_NE(screen().at(left + 181, 130), inkDarkGrey) << left;
}

TEST_F(PageC, EnterWithoutAStepDrawsTheThirdLambdaMarkOverTheLine) {
    EXPECT_EQ(runTopic("c <Enter>"), TopicEnd::ScriptUsedUp);  // the topic end waits for a key
    expectFinishMark(303 - 5);
    EXPECT_EQ(textCount(63, 62, 32, inkBlue, "U"), 1);
    EXPECT_EQ(textCount(52, 72, 32, inkRed, "I"), 1);
    EXPECT_NE(trace().find("beep"), std::string::npos);
}

// Its place follows the moving marks, with the field mark's offset once the field has moved.
TEST_F(PageC, TheThirdLambdaMarkFollowsTheMovingMarks) {
    struct Case {
        int steps;
        int left;
    };
    const Case cases[] = {
        {1, 236 + 82 + 2},
        {2, 251 - 97 + 2},  // from 240 on the mark stands left of the moving ones
                {14, 431 - 97 + 2},
        {15, 86 + 82 + 2},  // 446 is beyond 440: the marks start again at 86
    };
    for (const Case& c : cases) {
        runTopic("c " + repeatedKey("<Right>", c.steps) + "<Enter>");
        expectFinishMark(c.left);
    }
}

TEST_F(PageC, TheWaveLabelsMoveOnAndReturnTo185) {
    runTopic("c " + repeatedKey("<Right>", 31));
    EXPECT_EQ(lastTextAt(528, 62), "U");
    runTopic("c " + repeatedKey("<Right>", 32));
    EXPECT_TRUE(drewText(185, 62, inkBlue, "U"));
    EXPECT_TRUE(drewText(528, 62, colBackground, "U"));  // the old label erased
}

// A pass erases the waves one step back: two presses that reach the page before it has
// drawn the first one must not leave an old wave standing beside the new one.
TEST_F(PageC, PressesFasterThanThePageDrawsLeaveNoOldWave) {
    runTopic("c x <wait:0> <Right> <wait:0> <Right> <wait:0> <Right> <wait:0> <Right> y");
    int columnsWithTwoPoints = 0;  // the voltage wave has one point in each column
    for (int x = 21; x <= 619; ++x) columnsWithTwoPoints += countPixels(inkBlue, x, 54, x, 126) > 1;
    EXPECT_LT(columnsWithTwoPoints, 8);  // the label "U" may stand beside the wave
    int standingLabels = 0;
    for (int x = 63; x <= 528; x += 15) standingLabels += drewText(x, 62, inkBlue, "U");
    EXPECT_EQ(standingLabels, 1);
}

// fieldStep runs up to 585 and goes on with 60: every pass still finds its field update.
TEST_F(PageC, ManyStepsKeepThePictureGoing) {
    EXPECT_EQ(runTopic("c " + repeatedKey("<Right>", 45) + "<Enter>"), TopicEnd::ScriptUsedUp);
    EXPECT_GT(countPixels(inkMagenta, 0, 180, 639, 340), 0);
}

}  // namespace
}  // namespace tarnivel::testing
