// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"
#include "topics/circuits/circuit_values.h"
#include "topics/circuits/parallel_triangles.h"

namespace tarnivel::testing {
namespace {

using circuits::CircuitKind;

bool shows(const ProgramRun& run, const std::string& text) { return run.contains("\"" + text + "\""); }

// "x" ends the first wait, after which the value keys act.
ProgramRun runPage(const std::string& keys) { return runTarnivelHeadless("7 x " + keys); }

TEST(ParallelCircuitsPage, EntryShowsBothHalvesComputedFromTheDefaults) {
    const ProgramRun run = runTarnivelHeadless("7");
    EXPECT_EQ(run.exitStatus, 0);
    for (const char* text : {
             // lower half, RC
             "f = 1.00kHz;", "C = 120nF", "U = 100V;", "Iges= 125mA", "R = 1.00kΩ;", "G =1.000mS", "Xc= 1.33kΩ;",
             "Bc= 0.754mS", "Zc= 0.80kΩ;", "Yc= 1.252mS", "phi= - 37.0°",
             // upper half, RL, after the first pass
             "L = 200mH", "Iges= 128mA", "XL= 1.26kΩ;", "BL= 0.796mS", "ZL= 0.78kΩ;", "YL= 1.278mS", "phi= +38.5°",
             " U  <>=", "L<>=F5/F6",
         }) {
        EXPECT_TRUE(shows(run, text)) << text;
    }
}

TEST(ParallelCircuitsPage, ValueKeysStopAtTheirLimits) {
    struct Case {
        std::string keys;
        std::string atLimit;
        std::string beyond;
    };
    const Case cases[] = {
        {testing::repeatedKey("<Up>", 60), "U = 150V;", "U = 151V;"},
        {testing::repeatedKey("<Down>", 60), "U =  50V;", "U =  49V;"},
        {"2 " + testing::repeatedKey("<F3>", 60), "R = 0.50kΩ;", "R = 0.49kΩ;"},
        {"2 " + testing::repeatedKey("<F7>", 12), "C =  30nF", "C =  20nF"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runPage(c.keys);
        EXPECT_TRUE(shows(run, c.atLimit)) << c.keys;
        EXPECT_FALSE(shows(run, c.beyond)) << c.keys;
    }
}

TEST(ParallelCircuitsPage, LargestCurrentFitsItsField) {
    // U = 150 V, R = 500 Ohm, f = 100 Hz, L = 0.03 H.
    const ProgramRun run =
        runPage(testing::repeatedKey("<Up>", 50) + testing::repeatedKey("<F3>", 50) + testing::repeatedKey("<Left>", 90) + testing::repeatedKey("<F5>", 17) + "<Up>");
    EXPECT_TRUE(shows(run, "Iges=7963mA"));
    EXPECT_EQ(occurrences(run.trace, kMenuTitle), 1);
}

TEST(ParallelCircuitsPage, StartsFromTheDefaultsAfterTheSeriesPage) {
    const ProgramRun run = runTarnivelHeadless("6 x <Up> <Up> <F5> <Enter> 7");
    EXPECT_TRUE(shows(run, "Uges= 102V"));
    // The parallel page's own texts: U and the current that L gives.
    EXPECT_TRUE(shows(run, "U = 100V;"));
    EXPECT_FALSE(shows(run, "U = 102V;"));
    EXPECT_TRUE(shows(run, "Iges= 128mA"));
}

// The end of the RC panel's "mS" lines lies beyond x 140, where the triangles erase.
int lowerPanelEndPixels() { return countPixels(inkDarkGrey, 141, 403, 150, 425); }

TEST(ParallelCircuitsPage, LowerHalfIsCompleteAtEntryAndAfterTheText) {
    runTarnivelHeadless("7");
    const int atEntry = lowerPanelEndPixels();
    EXPECT_GT(atEntry, 0);
    const ProgramRun overlay = runTarnivelHeadless("7 <F10> <Enter>");
    EXPECT_TRUE(overlay.contains("x=230 y=452 font=32 colour=" + std::to_string(inkYellow) +
                                 " spacing=1 \"--> weiter mit RETURN <┘ \""));
    EXPECT_TRUE(shows(overlay, "dem Strom Iges nacheilt, also bei RC."));
    EXPECT_EQ(lowerPanelEndPixels(), atEntry);
    EXPECT_EQ(countPixels(inkWhite, 441, 241, 442, 462), 0);  // the text reaches past x 440
    EXPECT_EQ(occurrences(overlay.trace, kMenuTitle), 1);
}

TEST(ParallelCircuitsPage, LeavingThePage) {
    EXPECT_EQ(occurrences(runTarnivelHeadless("7 <Enter>").trace, kMenuTitle), 2);
    EXPECT_EQ(occurrences(runTarnivelHeadless("7 <F10> <Enter> <Enter>").trace, kMenuTitle), 2);
}

TEST(ParallelCircuitsPage, TrianglesAtTheDefaults) {
    runTarnivelHeadless("7");
    // Upper half: IR 100 px, IL 80 px down from its tip; G 80 px, BL 64 px down.
    EXPECT_EQ(screen().at(205, 60), inkRed);
    EXPECT_EQ(screen().at(255, 110), inkRed);
    EXPECT_EQ(screen().at(360, 60), inkBrown);
    EXPECT_EQ(screen().at(400, 100), inkGreen);
    // Lower half: the capacitor's current and susceptance point up.
    EXPECT_EQ(screen().at(255, 360), inkRed);
}

TEST(ParallelTriangleScales, BandsOfCurrentAndAdmittance) {
    EXPECT_EQ(circuits::parallelPixelsPerAmpere(CircuitKind::RL, 0.17f), 1000);
    EXPECT_EQ(circuits::parallelPixelsPerAmpere(CircuitKind::RC, 0.17f), 500);
    EXPECT_EQ(circuits::parallelPixelsPerAmpere(CircuitKind::RL, 8.0f), 15.625f);
    EXPECT_EQ(circuits::parallelPixelsPerSiemens(0.0015f), 80000);
    EXPECT_EQ(circuits::parallelPixelsPerSiemens(0.0016f), 40000);
    EXPECT_EQ(circuits::parallelPixelsPerSiemens(0.05f), 2500);
}

}  // namespace
}  // namespace tarnivel::testing
