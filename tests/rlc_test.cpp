// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel::testing {
namespace {

// The page's row centres and the centre of its phasor circles.
constexpr int kRowR = 100;
constexpr int kRowL = 243;
constexpr int kRowC = 386;
constexpr int kCentreX = 65;

// The page entered from the menu; "x" (no meaning here) ends the first wait, after
// which the page keys act.
ProgramRun runPage(const std::string& keys) { return runTarnivelHeadless("4 x " + keys); }

// How far a phasor of the colour reaches from the circle centre of a row in one of the
// four axis directions: the distance of its farthest pixel on that axis (the angle arcs
// cross the phasors, so a count of pixels would not do).
enum class Towards { Right, Up, Left, Down };
int reach(int colour, int row, Towards towards) {
    int farthest = 0;
    for (int d = 1; d <= 61; ++d) {
        const int x = kCentreX + (towards == Towards::Right ? d : towards == Towards::Left ? -d : 0);
        const int y = row + (towards == Towards::Down ? d : towards == Towards::Up ? -d : 0);
        if (screen().at(x, y) == colour) farthest = d;
    }
    return farthest;
}

TEST(RlcPage, FirstDisplayShowsTheTextsAndTheTimeLabels) {
    const ProgramRun run = runTarnivelHeadless("4");
    EXPECT_EQ(run.exitStatus, 0);
    for (const char* line : {
             "x=10 y=2 font=31 colour=" /* title */,
             "\">>>>   Strom und Spannung bei Widerstand - Spule - Kondensator im Wechselstromkreis   <<<<\"",
             "x=465 y=146 font=35 colour=" /* R */, "\"IR sind in Phase.  phi(R) = 0\"",
             "x=465 y=301 font=35", "\"um 90°   voraus.  phi(L) = +90\"",
             "x=559 y=444 font=35", "\"phi(C) = -90\"",
             "x=265 y=102 font=32", "\"T∙3/4\"",
             "x=490 y=466 font=31", "\"<┘=Menü\"",
         }) {
        EXPECT_TRUE(run.contains(line)) << line;
    }
    EXPECT_FALSE(run.contains("Eingabe= F10"));
    EXPECT_FALSE(run.contains("Merke:"));
}

// R: both phasors to the right, I (40) over U (60). L: U up, I right, the arc from I to U
// in the upper right quarter. C: U down, I right, the arc in the lower right quarter.
TEST(RlcPage, FirstDisplayShowsThePhaseRelations) {
    runTarnivelHeadless("4");
    EXPECT_EQ(screen().at(kCentreX + 30, kRowR), inkRed);
    EXPECT_EQ(reach(inkBlue, kRowR, Towards::Right), 60);
    EXPECT_EQ(reach(inkBlue, kRowL, Towards::Up), 60);
    EXPECT_EQ(reach(inkRed, kRowL, Towards::Right), 40);
    EXPECT_EQ(reach(inkBlue, kRowC, Towards::Down), 60);
    EXPECT_EQ(reach(inkRed, kRowC, Towards::Right), 40);
    EXPECT_GT(countPixels(inkDarkGrey, kCentreX + 8, kRowL - 19, kCentreX + 19, kRowL - 8), 0);
    EXPECT_GT(countPixels(inkDarkGrey, kCentreX + 8, kRowC + 8, kCentreX + 19, kRowC + 19), 0);
    EXPECT_EQ(countPixels(inkDarkGrey, kCentreX + 8, kRowC - 19, kCentreX + 19, kRowC - 8), 0);
}

// The amplitudes start at their maximum; Down with I selected shortens all three
// current phasors and curves and leaves the voltages alone.
TEST(RlcPage, TheAmplitudeKeysChangeAllThreeCurrentsOrVoltages) {
    runPage("<Up>");
    EXPECT_EQ(reach(inkBlue, kRowL, Towards::Up), 60);
    EXPECT_EQ(countPixels(inkBlue, 145, kRowR - 61, 460, kRowR - 61), 0);

    runPage("i " + repeatedKey("<Down>", 10));
    EXPECT_EQ(reach(inkRed, kRowL, Towards::Right), 30);
    EXPECT_EQ(reach(inkRed, kRowC, Towards::Right), 30);
    EXPECT_EQ(screen().at(kCentreX + 35, kRowR), inkBlue);  // U shows beyond the shorter I
    EXPECT_EQ(reach(inkBlue, kRowC, Towards::Down), 60);
    // The current curve of R peaks at 30 pixels now, the voltage curve still at 60.
    EXPECT_EQ(countPixels(inkRed, 145, kRowR - 59, 460, kRowR - 31), 0);
    EXPECT_GT(countPixels(inkRed, 145, kRowR - 30, 460, kRowR - 30), 0);
    EXPECT_GT(countPixels(inkBlue, 145, kRowR - 60, 460, kRowR - 60), 0);
}

// All six phasors turn together, so U and I keep their relation in every row; Right
// from 0 gives 359 and Left from 359 gives 0, so a full turn either way shows the
// first display again.
TEST(RlcPage, TurningKeepsThePhaseRelationsAndWrapsAround) {
    runTarnivelHeadless("4");
    const Screen firstDisplay = screen();
    for (const std::string key : {"<Left>", "<Right>"}) {
        runPage(repeatedKey(key, 360));
        EXPECT_TRUE(screen().pixels == firstDisplay.pixels) << key;
    }
    // The first press of a page key only ends the first wait.
    runTarnivelHeadless("4 <Right>");
    EXPECT_TRUE(screen().pixels == firstDisplay.pixels);

    struct Case {
        const char* name;
        std::string keys;
        Towards uR, uL, uC, current;
    };
    const Case cases[] = {
        {"90 x Right", repeatedKey("<Right>", 90), Towards::Down, Towards::Right, Towards::Left, Towards::Down},
        {"90 x Left", repeatedKey("<Left>", 90), Towards::Up, Towards::Left, Towards::Right, Towards::Up},
        {"180 x Right, 90 x Left", repeatedKey("<Right>", 180) + repeatedKey("<Left>", 90), Towards::Down, Towards::Right, Towards::Left, Towards::Down},
    };
    for (const Case& c : cases) {
        runPage(c.keys);
        EXPECT_EQ(reach(inkBlue, kRowR, c.uR), 60) << c.name;
        EXPECT_EQ(reach(inkBlue, kRowL, c.uL), 60) << c.name;
        EXPECT_EQ(reach(inkBlue, kRowC, c.uC), 60) << c.name;
        for (int row : {kRowR, kRowL, kRowC}) EXPECT_EQ(reach(inkRed, row, c.current), 40) << c.name;
    }
}

// The time labels belong to the reference frequency only.
TEST(RlcPage, TheTimeLabelsShowOnlyAtTheReferenceFrequency) {
    const int shown = occurrences(runPage("").trace, "\"T/4\"");
    EXPECT_EQ(occurrences(runPage("<F6>").trace, "\"T/4\""), shown);
    EXPECT_EQ(occurrences(runPage("<F6> <F5>").trace, "\"T/4\""), shown + 1);
    // Seven presses of F5 reach the lowest factor 0.3; more leave it there.
    runPage(repeatedKey("<F5>", 7));
    const Screen lowest = screen();
    runPage(repeatedKey("<F5>", 9));
    EXPECT_TRUE(screen().pixels == lowest.pixels);
}

// A higher frequency changes the curves only, not the phasors.
TEST(RlcPage, TheFrequencyKeysChangeTheCurvesOnly) {
    runTarnivelHeadless("4");
    const Screen reference = screen();
    runPage("<F6>");
    auto differs = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (screen().at(x, y) != reference.at(x, y)) return true;
        return false;
    };
    EXPECT_FALSE(differs(1, 35, 126, 462));
    EXPECT_TRUE(differs(145, 35, 460, 462));
}

TEST(RlcPage, EnterShowsTheRuleAndTheNextKeyGoesBackToTheMenu) {
    ProgramRun run = runTarnivelHeadless("4 <Enter>");
    EXPECT_TRUE(run.contains("x=20 y=449 font=35 colour=" + std::to_string(inkYellow) +
                             " spacing=0 \"Merke: Die Phasenlage gibt immer die Phase der Spannung U bezogen auf den Strom I an.\""));
    EXPECT_EQ(countPixels(colFooterText, 1, 464, 221, 478), 0);  // the legend is gone
    EXPECT_EQ(occurrences(run.trace, kMenuTitle), 1);  // still on the page

    run = runTarnivelHeadless("4 <Enter> x");
    EXPECT_EQ(occurrences(run.trace, kMenuTitle), 2);
    EXPECT_EQ(run.exitStatus, 0);
}

}  // namespace
}  // namespace tarnivel::testing
