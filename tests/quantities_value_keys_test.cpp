// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "topics/common/value_keys.h"

namespace tarnivel {

using common::adjustment;
using common::amplitudeDown;
using common::amplitudeUp;
using common::frequencyDown;
using common::frequencyUp;
using common::selectI;
using common::selectU;
using common::setValueKeyTargets;
using common::SignalAdjustment;
using common::ValueKeyTargets;

namespace {

class ValueKeys : public ::testing::Test {
protected:
    void SetUp() override {
        adjustment = SignalAdjustment{};
        adjustment.amplitudeU = 80;
        adjustment.amplitudeI = 64;
        adjustment.selectedAmplitude = 80;
        adjustment.amplitudeMax = 80;
        adjustment.amplitudeStep = 1;
        adjustment.phaseU = 90;
        setValueKeyTargets(ValueKeyTargets{});
    }
};

TEST_F(ValueKeys, AmplitudeStaysWithinZeroAndItsMaximum) {
    amplitudeUp();
    EXPECT_EQ(adjustment.amplitudeU, 80);
    // Five presses more than the 80 steps down to 0. The step up afterwards gives 1 at once, so
    // surplus presses are not saved up.
    for (int i = 0; i < 85; ++i) amplitudeDown();
    EXPECT_EQ(adjustment.amplitudeU, 0);
    EXPECT_EQ(adjustment.valueTextU, " 0");
    amplitudeUp();
    EXPECT_EQ(adjustment.amplitudeU, 1);
}

TEST_F(ValueKeys, UpAfterSelectingIChangesOnlyTheCurrentAndUGoesOnFromItsOwnValue) {
    amplitudeDown();  // U 79
    selectI();
    amplitudeDown();
    amplitudeDown();
    EXPECT_EQ(adjustment.amplitudeI, 62);
    EXPECT_EQ(adjustment.valueTextI, " 62");
    EXPECT_EQ(adjustment.amplitudeU, 79);
    selectU();
    EXPECT_EQ(adjustment.selectedPhaseCopy, 90);
    // The step starts from U's own 79; going on from I's 62 would give 63.
    amplitudeUp();
    EXPECT_EQ(adjustment.amplitudeU, 80);
    EXPECT_EQ(adjustment.amplitudeI, 62);
}

TEST_F(ValueKeys, EveryAmplitudeTargetOfTheSelectedQuantityReceivesTheValue) {
    float voltageAtL = 80, voltageAtC = 80;
    ValueKeyTargets targets;
    // These are addresses of locals, so keys may be pressed only while this test's variables live.
    targets.amplitudesU = {&adjustment.amplitudeU, &voltageAtL, &voltageAtC};
    setValueKeyTargets(targets);
    amplitudeDown();
    EXPECT_EQ(voltageAtL, 79);
    EXPECT_EQ(voltageAtC, 79);
}

TEST_F(ValueKeys, FrequencyFactorLandsExactlyOnItsLimits) {
    adjustment.frequencyFactor = 1;
    // At 0.1 a press six presses leave about 0.4. The seventh must give exactly 0.3f, although
    // repeated float steps can carry a rounding error.
    for (int press = 1; press <= 6; ++press) frequencyDown();
    EXPECT_GT(adjustment.frequencyFactor, 0.35f);
    frequencyDown();
    EXPECT_EQ(adjustment.frequencyFactor, 0.3f);  // the seventh press
    frequencyDown();
    EXPECT_EQ(adjustment.frequencyFactor, 0.3f);
    for (int press = 0; press < 80; ++press) frequencyUp();
    EXPECT_EQ(adjustment.frequencyFactor, 6.0f);
}

TEST_F(ValueKeys, AStepMultiplierOfZeroLeavesTheFrequencyAlone) {
    adjustment.frequencyFactor = 1;
    // The multiplier scales the step. The factor starts at 1, between its limits, so no limit can
    // be what holds it.
    adjustment.frequencyStepMultiplier = 0;
    frequencyDown();
    frequencyUp();
    EXPECT_EQ(adjustment.frequencyFactor, 1.0f);
}

}  // namespace
}  // namespace tarnivel
