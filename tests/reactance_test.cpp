// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The reactance topic (menu "5"): first values, the full scales of the frequency
// response, the key limits and the ways out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/page/screen.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"
#include "topics/common/lc_keys.h"
#include "topics/reactance/frequency_response.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel {

using common::indL;
using reactance::cursorFreq;

namespace {

using testing::ProgramRun;
using testing::repeatedKey;
using testing::runTarnivelHeadless;

TEST(ReactancePages, FirstDisplayShowsTheValuesOfTheStartState) {
    const ProgramRun a = runTarnivelHeadless("5 a");
    for (const char* text : {"\"UL=100.0V\"", "\"IL=100.0mA\"", "\"= 1.00kHz\"", "\"= 159.2mH\"",
                             "\"=            =  1.00kΩ\"", "\"= 2∙π∙1.00kHz∙ 159.2mH = 1.00kΩ\"", "\"phi(UL)= 90°\""}) {
        EXPECT_TRUE(a.contains(text)) << text;
    }
    const ProgramRun b = runTarnivelHeadless("5 b");
    for (const char* text : {"\"Uc=100.0V\"", "\"= 159.2nF\"", "\"phi(Uc)=-90°\"", "\"F7/F8\""}) {
        EXPECT_TRUE(b.contains(text)) << text;
    }
    EXPECT_FALSE(b.contains("\"F5/F6\""));
    const ProgramRun c = runTarnivelHeadless("5 c");
    for (const char* text : {"\"0.318kHz\"", "\" 500.0mH\"", "\" 500.0nF\"", "\"= 1.00kΩ - 1.00kΩ = 0.00kΩ\""}) {
        EXPECT_TRUE(c.contains(text)) << text;
    }
}

// One step above resonance the current and the partial voltages are far above the source.
TEST(ReactancePages, SeriesCircuitJustAboveResonance) {
    const ProgramRun run = runTarnivelHeadless("5 c <Right> <Right>");
    for (const char* text : {"\"0.328kHz\"", "\"= 161.6mA\"", "\"=  166.7V\"", "\"=  156.7V\""}) {
        EXPECT_TRUE(run.contains(text)) << text;
    }
}

// A step of L or C puts the cursor back on the new resonance.
TEST(ReactancePages, InductanceAndCapacitanceKeysFollowResonance) {
    runTarnivelHeadless("5 c <Right> <Right> <F7>");
    EXPECT_NEAR(reactance::resFreq, 321.5, 0.1);
    EXPECT_EQ(cursorFreq, reactance::resFreq);
}

// The first key after a page starts only redraws it; the keys act from the second on.
struct ScaleCase {
    std::string keys;
    float fMax;
    float xScale;
};

TEST(ReactancePages, FrequencyResponseChoosesItsFullScales) {
    const std::string lowXc = "5 b <Right> u" + repeatedKey("<Down>", 180) + " i <Up>" + repeatedKey("<Left>", 70);
    for (const ScaleCase& c : {
             ScaleCase{"5 a", 1000, 2000},
             ScaleCase{"5 a <Right> <Right>", 2000, 2000},  // 1010 Hz
             ScaleCase{"5 b", 1000, 10000},
             ScaleCase{lowXc, 1000, 1000},  // U 10 V, I 100 mA, 300 Hz: Xc(100 Hz) = 300 Ω
             ScaleCase{"5 c", 1000, 5000},
             ScaleCase{"5 c <F5>" + repeatedKey("<F5>", 50) + repeatedKey("<F7>", 50), 10000, 5000},  // about 5.3 kHz
         }) {
        runTarnivelHeadless(c.keys);
        EXPECT_EQ(reactance::fMax, c.fMax) << c.keys;
        EXPECT_EQ(reactance::xScale, c.xScale) << c.keys;
    }
    runTarnivelHeadless("5 b");
    EXPECT_NEAR(reactance::fStart, 100, 0.1);
}

TEST(ReactancePages, KeysStopAtTheirLimits) {
    const ProgramRun down = runTarnivelHeadless("5 a u" + repeatedKey("<Down>", 200));
    EXPECT_TRUE(down.contains("\"UL= 10.0V\""));
    EXPECT_FALSE(down.contains("\"UL=  9.6V\""));
    runTarnivelHeadless("5 a <Up>" + repeatedKey("<Up>", 3));
    EXPECT_FLOAT_EQ(reactance::xL, 1000);
    const ProgramRun lowL = runTarnivelHeadless("5 a <F5>" + repeatedKey("<F5>", 20));
    EXPECT_TRUE(lowL.contains("\"=  30.0mH\""));
    EXPECT_NEAR(indL, 0.03, 1e-6);
    runTarnivelHeadless("5 a <Left>" + repeatedKey("<Left>", 80));
    EXPECT_FLOAT_EQ(reactance::freq, 300);
    const ProgramRun highC = runTarnivelHeadless("5 b <F8>" + repeatedKey("<F8>", 70));
    EXPECT_TRUE(highC.contains("\"= 800.0nF\""));
    runTarnivelHeadless("5 c <Right>" + repeatedKey("<Right>", 80));
    EXPECT_FLOAT_EQ(cursorFreq, reactance::fMax);
    runTarnivelHeadless("5 c <Left>" + repeatedKey("<Left>", 40));
    EXPECT_FLOAT_EQ(cursorFreq, reactance::fStart);
    const ProgramRun oneStep = runTarnivelHeadless("5 b <F8> <F8>");
    EXPECT_TRUE(oneStep.contains("\"= 169.2nF\""));
    EXPECT_TRUE(oneStep.contains("\"= 0.94kHz\""));
}

// The degree scale under the sine box belongs to one period per 360 time units: it
// stands while the frequency reads 1.0 kHz to one decimal.
TEST(ReactancePages, DegreeLabelsOnlyAtOneKilohertz) {
    const std::string label360 = "x=349 y=121 font=32";
    for (const auto& [keys, shown] : std::initializer_list<std::pair<std::string, bool>>{
             {"5 a x" + repeatedKey("<Left>", 4), true},    // 960 Hz
             {"5 a x" + repeatedKey("<Right>", 4), true},   // 1040 Hz
             {"5 a x" + repeatedKey("<Left>", 6), false},   // 940 Hz
             {"5 b x" + repeatedKey("<Right>", 6), false},  // 1060 Hz
         }) {
        const ProgramRun run = runTarnivelHeadless(keys);
        const std::string lastPass = run.trace.substr(run.trace.rfind("key "));
        EXPECT_EQ(lastPass.find(label360) != std::string::npos, shown) << keys;
    }
}

TEST(ReactanceTopic, EnterLeadsToTheMenuAndOtherExitsRestart) {
    for (const char* keys : {"5 <Enter>", "5 a <Enter>", "5 b <Enter>", "5 x y"}) {
        const ProgramRun run = runTarnivelHeadless(keys);
        EXPECT_EQ(run.exitStatus, 0) << keys;
        EXPECT_EQ(testing::occurrences(run.trace, testing::kMenuTitle), 2) << keys;
    }
    EXPECT_TRUE(runTarnivelHeadless("5 x").contains("x=350 y=167 font=31"));
    // The restart brings back the default scheme; the way back to the menu keeps it.
    runTarnivelHeadless("f w 5 x y");
    EXPECT_EQ(screen().backgroundColour, 63);
    runTarnivelHeadless("f w 5 a <Enter>");
    EXPECT_EQ(screen().backgroundColour, 0);
}

}  // namespace
}  // namespace tarnivel
