// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text/numbers.h"
#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"
#include "topics/circuits/circuit_values.h"
#include "topics/circuits/series_triangles.h"
#include "topics/common/lc_keys.h"

namespace tarnivel::testing {

using common::capacitanceDown;
using common::capC;
using common::indL;
using common::inductanceUp;
using common::kHighestInductanceH;
using common::kLowestCapacitanceF;

namespace {

using circuits::CircuitKind;

// "x" ends the first wait, after which the value keys act.
ProgramRun runPage(const std::string& keys) { return runTarnivelHeadless("6 x " + keys); }

TEST(SeriesCircuitsPage, EntryShowsBothHalvesComputedFromTheDefaults) {
    const ProgramRun run = runTarnivelHeadless("6");
    EXPECT_EQ(run.exitStatus, 0);
    for (const char* text : {
             // lower half, RC
             "f = 1.00kHz", "Uges= 100V", "I = 60.2mA", "R = 1.00kΩ", "C = 120nF", "Z = 1.66kΩ", "phi=-53.0°",
             "Xc=1/(2∙π∙f∙C)=1/(2∙π∙1.00kHz∙120nF)= 1.33kΩ", "Uc=I∙Xc= 60.2mA∙ 1.33kΩ= 80V",
             // upper half, RL, after the first pass
             "I = 62.3mA", "L = 200mH", "Z = 1.61kΩ", "phi= 51.5°",
             "XL=2∙π∙f∙L = 2∙π∙1.00kHz∙200mH = 1.26kΩ", "UR=I∙RL= 62.3mA∙1.00kΩ = 62V",
             "L<>=F5/F6", "Text=F10",
         }) {
        EXPECT_TRUE(run.contains(std::string("\"") + text + "\"")) << text;
    }
}

TEST(SeriesCircuitsPage, ValueKeysStopAtTheirLimits) {
    struct Case {
        std::string keys;
        int x, y;
        std::string shown;
    };
    const Case cases[] = {
        {testing::repeatedKey("<Up>", 60), 5, 159, "Uges= 150V"},
        {testing::repeatedKey("<Down>", 60), 5, 159, "Uges=  50V"},
        {"2 " + testing::repeatedKey("<F3>", 60), 5, 393, "R = 0.50kΩ"},
        {"2 " + testing::repeatedKey("<F7>", 12), 78, 393, "C =  30nF"},
        {testing::repeatedKey("<F6>", 70) + testing::repeatedKey("<Right>", 110), 5, 205,
         "XL=2∙π∙f∙L = 2∙π∙2.00kHz∙800mH =10.05kΩ"},
        {testing::repeatedKey("<F5>", 20), 78, 169, "L =  30mH"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runPage(c.keys);
        EXPECT_EQ(lastTextAt(run.trace, c.x, c.y), c.shown) << c.keys;
    }
}

TEST(SeriesCircuitsPage, FirstValueKeyOnlyRedraws) {
    EXPECT_EQ(lastTextAt(runTarnivelHeadless("6 <Up>").trace, 5, 159), "Uges= 100V");
    EXPECT_EQ(lastTextAt(runTarnivelHeadless("6 <Up> <Up>").trace, 5, 159), "Uges= 101V");
}

TEST(SeriesCircuitsPage, EachCircuitKeepsItsOwnValues) {
    // RC voltage up, RL unchanged on "1", the RC voltage still raised on "2".
    const ProgramRun run = runPage("2 <Up> <Up> 1 2");
    EXPECT_EQ(lastTextAt(run.trace, 5, 159), "Uges= 100V");
    EXPECT_EQ(lastTextAt(run.trace, 5, 383), "Uges= 102V");
    EXPECT_EQ(lastTextAt(run.trace, 357, 466), "C<>=F7/F8");
    // L lowered while RC is active shows in the RL half after "1".
    EXPECT_EQ(lastTextAt(runPage("2 <F5>").trace, 78, 169), "L = 200mH");
    EXPECT_EQ(lastTextAt(runPage("2 <F5> 1").trace, 78, 169), "L = 190mH");
}

TEST(SeriesCircuitsPage, SmallCapacitorAngleKeepsThePageRunning) {
    // R = 2000 Ohm, f = 2000 Hz, C = 800 nF: phi = -2.8 degrees, the Uges barb turns past 360.
    const ProgramRun run =
        runPage("2 " + testing::repeatedKey("<F4>", 100) + testing::repeatedKey("<Right>", 100) + testing::repeatedKey("<F8>", 68) + "x");
    EXPECT_EQ(lastTextAt(run.trace, 78, 403), "phi= -2.8°");
    EXPECT_EQ(occurrences(run.trace, kMenuTitle), 1);
}

TEST(SeriesCircuitsPage, LeavingThePage) {
    EXPECT_EQ(occurrences(runTarnivelHeadless("6 <Enter>").trace, kMenuTitle), 2);
    // Enter in the text overlay only closes it; the next Enter leaves.
    const ProgramRun overlay = runTarnivelHeadless("6 <F10> <Enter>");
    EXPECT_TRUE(overlay.contains("\"--> weiter mit RETURN <┘ \""));
    EXPECT_EQ(occurrences(overlay.trace, kMenuTitle), 1);
    EXPECT_EQ(occurrences(runTarnivelHeadless("6 <F10> <Enter> <Enter>").trace, kMenuTitle), 2);
}

// Pages 6 and 7: a key that comes while a pass draws or pauses leaves the page no more
// (only Enter does); at any pace it is the next key: "2" makes the second circuit the
// one the arrows change, and the value set before it stays on the first.
TEST(CircuitPages, AKeyTypedWhileThePageIsBusyIsTheNextKey) {
    for (const char* page : {"6", "7"}) {
        for (const char* wait : {"<wait:1>", "<wait:0.25>", "<wait:0.05>", "<wait:0>"}) {
            const std::string keys = std::string(page) + " x <Up> " + wait + " x " + wait + " 2" +
                                     " <wait:1> <Up> <wait:1> <Up> <wait:1> <Up>";
            const ProgramRun run = runTarnivelHeadless(keys);
            EXPECT_EQ(occurrences(run.trace, kMenuTitle), 1) << keys;
            EXPECT_TRUE(run.contains(page == std::string("6") ? "Uges= 101V" : "U = 101V;")) << keys;
            EXPECT_TRUE(run.contains("103V") && !run.contains("104V")) << keys;
        }
    }
}

TEST(SeriesCircuitsPage, TrianglesAtTheDefaults) {
    runTarnivelHeadless("6");
    // Upper half: current (31 px) just under the UR arrow (62 px), R arrow of 50 px.
    EXPECT_EQ(screen().at(175, 186), inkRed);
    EXPECT_EQ(screen().at(200, 185), inkBlue);
    EXPECT_EQ(screen().at(217, 150), inkBlue);  // UL, 78 px up from the tip of UR
    EXPECT_EQ(screen().at(345, 185), inkBrown);
    EXPECT_EQ(screen().at(370, 160), inkGreen);  // XL, 63 px up
    // Lower half: the capacitor's arrows point down.
    EXPECT_EQ(screen().at(215, 330), inkBlue);  // Uc, 80 px down from the tip of UR (60 px)
    EXPECT_EQ(screen().at(370, 310), inkGreen);  // XC, 66 px down from the tip of R
}

TEST(SeriesCircuitResult, ReactancesAndBands) {
    indL = 0.8f;
    capC = 1.2e-7f;
    EXPECT_NEAR(circuits::computeSeriesResult(CircuitKind::RL, {100, 100, 1000}).X, 502.7, 0.05);
    const float xl = circuits::computeSeriesResult(CircuitKind::RL, {100, 2000, 1000}).X;
    EXPECT_NEAR(xl, 10053, 0.5);
    EXPECT_EQ(formatNumber("##.##", xl / 1000), "10.05");
    struct Band {
        CircuitKind kind;
        float X;
        float ohmsPerPixel;
    };
    for (const Band& b : {Band{CircuitKind::RL, 2999, 20}, Band{CircuitKind::RL, 3000, 30},
                          Band{CircuitKind::RL, 12000, 80}, Band{CircuitKind::RC, 12000, 120},
                          Band{CircuitKind::RC, 30000, 300}}) {
        EXPECT_EQ(circuits::seriesOhmsPerPixel(b.kind, b.X), b.ohmsPerPixel) << b.X;
    }
}

TEST(InductanceCapacitanceKeys, StayInTheirLimits) {
    indL = 0.8f;
    inductanceUp();
    EXPECT_EQ(indL, kHighestInductanceH);
    capC = 3e-8f;
    capacitanceDown();
    EXPECT_EQ(capC, kLowestCapacitanceF);
}

}  // namespace
}  // namespace tarnivel::testing
