// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The series and parallel RL/RC pages show a state the same way whatever keys led to it:
// no panel leaves marks of earlier values or draws past the box it erases.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel::testing {

namespace {

// Runs of one value key, so that a walk reaches the limits, the choice of the circuit,
// and the text overlay opened and closed.
std::vector<std::string> walkPool() {
    std::vector<std::string> pool = {"1", "2", "<F10> x"};
    for (const char* key : {"<Up>", "<Down>", "<Left>", "<Right>", "<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>"}) {
        pool.push_back(key);
        pool.push_back(repeatedKey(key, 12));
        pool.push_back(repeatedKey(key, 40));
    }
    return pool;
}

// Enough presses to carry each value from any point of its range past either limit.
struct Limits {
    bool highU, highF, highR, highLC;
};

std::string forcingOfCircuit(const Limits& to, const char* lcUp, const char* lcDown) {
    return repeatedKey(to.highU ? "<Up>" : "<Down>", 101) + repeatedKey(to.highF ? "<Right>" : "<Left>", 191) +
           repeatedKey(to.highR ? "<F4>" : "<F3>", 151) + repeatedKey(to.highLC ? lcUp : lcDown, 78);
}

// Both circuits to the limits, RL last, so that each half was last drawn in its state.
std::string forcing(const Limits& to) {
    return "2 " + forcingOfCircuit(to, "<F8>", "<F7>") + "1 " + forcingOfCircuit(to, "<F6>", "<F5>");
}

const Limits kForcings[] = {
    {false, false, false, false},
    {true, true, true, true},
    {true, true, false, true},    // the largest XL, the longest arrows upwards
    {true, false, false, false},  // the largest Xc, the longest arrows downwards
    {false, true, true, false},
};

// What the last pass drew: the trace after the last key, without the ticks.
std::string lastPassTexts(const std::string& trace) {
    std::istringstream lines(traceAfterLastKey(trace));
    std::string texts;
    for (std::string line; std::getline(lines, line);) texts += line.substr(line.find(' ')) + "\n";
    return texts;
}

void expectNoHistoryShows(const std::string& entry, unsigned firstSeed) {
    const std::vector<std::string> pool = walkPool();
    unsigned seed = firstSeed;
    for (const Limits& to : kForcings) {
        const std::string forcingKeys = forcing(to);
        const std::string expectedTexts = lastPassTexts(runTarnivelHeadless(entry + " " + forcingKeys).trace);
        for (int walk = 0; walk < 3; ++walk) {
            const std::string history = randomKeyWalk(++seed, 40, pool);
            const ProgramRun run = runTarnivelHeadless(entry + " " + history + " " + forcingKeys);
            ASSERT_EQ(lastPassTexts(run.trace), expectedTexts) << "history: " << history;
            EXPECT_TRUE(samePageWithAndWithoutHistory(entry, history, forcingKeys));
        }
    }
}

// "x" ends the first wait, after which the value keys act.
TEST(CircuitPagesHistory, SeriesPageShowsEachStateAsItsShortestPathDoes) { expectNoHistoryShows("6 x", 1100); }

TEST(CircuitPagesHistory, ParallelPageShowsEachStateAsItsShortestPathDoes) { expectNoHistoryShows("7 x", 1200); }

struct Box {
    const char* name;
    int x1, y1, x2, y2;
};

// The parts of a page that no value changes: after the keys they are as at entry.
::testing::AssertionResult keepsFixedParts(const std::string& entry, const std::string& keys,
                                           const std::vector<Box>& fixedParts) {
    runTarnivelHeadless(entry);
    const Screen atEntry = screen();
    runTarnivelHeadless(entry + " " + keys);
    for (const Box& b : fixedParts) {
        for (int y = b.y1; y <= b.y2; ++y) {
            for (int x = b.x1; x <= b.x2; ++x) {
                if (screen().at(x, y) != atEntry.at(x, y)) {
                    return ::testing::AssertionFailure() << b.name << " changed at (" << x << "," << y << ") after "
                                                         << keys;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// From the defaults to the far ends of the ranges: the longest arrows up and down, the
// widest numbers, the smallest UR.
const std::vector<std::string> kExtremePaths = {
    "<Up> " + repeatedKey("<Up>", 50) + repeatedKey("<F3>", 50) + repeatedKey("<Right>", 100) + repeatedKey("<Down>", 20),
    repeatedKey("<F6>", 70) + repeatedKey("<Right>", 110) + repeatedKey("<F3>", 60) + repeatedKey("<Up>", 60),
    "2 " + repeatedKey("<F7>", 10) + repeatedKey("<Left>", 100) + repeatedKey("<F3>", 60) + repeatedKey("<Up>", 60),
    "2 " + repeatedKey("<Up>", 60) + repeatedKey("<F3>", 60) + repeatedKey("<F8>", 30) + repeatedKey("<Left>", 20),
    "2 " + repeatedKey("<F7>", 10) + repeatedKey("<Right>", 110) + repeatedKey("<F4>", 110),
};

// With UR small the upper "Uges" label stands left of the triangles' box, beside the
// frequency row of the value panel; the panel no longer erases it.
TEST(SeriesCircuitsPageRegions, UpperTotalVoltageLabelStaysWholeBesideTheValuePanel) {
    runTarnivelHeadless("6 x " + repeatedKey("<F3>", 60) + repeatedKey("<F6>", 60) + repeatedKey("<Right>", 100) +
                        repeatedKey("<Down>", 60));
    EXPECT_GT(countPixels(inkLightBlue, 127, 149, 140, 158), 10);
}

// Headings, separators, formula panels, circuits and the frame, which no value changes.
TEST(CircuitPagesRegions, LongArrowsAndWideNumbersStayInTheirPanels) {
    struct Page {
        const char* entry;
        std::vector<Box> fixedParts;
    };
    const Page pages[] = {
        {"6 x",
         {{"title bar and upper headings", 0, 0, 442, 41},
          {"lower headings", 127, 241, 440, 269},
          {"upper separator", 285, 204, 285, 237},
          {"lower separator", 287, 427, 287, 462},
          {"upper formula panel", 443, 17, 638, 203},
          {"upper formula boxes beside the calculations", 476, 204, 638, 239},
          {"lower formula panel", 441, 241, 638, 426},
          {"lower formula boxes beside the calculations", 476, 427, 638, 462},
          {"frame", 0, 463, 639, 463},
          {"upper circuit", 0, 17, 126, 148},
          {"lower circuit", 0, 241, 129, 372}}},
        {"7 x",
         {{"title bar and upper headings", 0, 0, 440, 41},
          {"lower headings", 127, 241, 440, 269},
          {"upper formula panel", 441, 17, 638, 239},
          {"lower formula panel", 441, 241, 638, 462},
          {"frame", 0, 463, 639, 463},
          {"upper circuit", 0, 17, 126, 139},
          {"lower circuit", 0, 241, 129, 364}}},
    };
    for (const Page& page : pages) {
        for (const std::string& keys : kExtremePaths) EXPECT_TRUE(keepsFixedParts(page.entry, keys, page.fixedParts));
    }
}

TEST(SeriesCircuitsPageRegions, NoMarksOfEarlierValuesStay) {
    struct Case {
        const char* fault;
        std::string history, forcing;
    };
    const std::string allLow = forcing(kForcings[0]), allHigh = forcing(kForcings[1]);
    const Case cases[] = {
        {"arrow tips on the headings", kExtremePaths[0], allLow},
        {"Uges label left of the lower triangles", kExtremePaths[2], allHigh},
        {"arrows below the lower triangles", kExtremePaths[2], allHigh},
        {"phi line across the separator", kExtremePaths[2] + repeatedKey("<Right>", 110), allHigh},
        {"lower calculation lines under the text", "<F10> x", ""},
    };
    for (const Case& c : cases) EXPECT_TRUE(samePageWithAndWithoutHistory("6 x", c.history, c.forcing)) << c.fault;
}

// The value panels are drawn after the triangles: a label that ran into a panel would
// be partly erased and overprinted by its texts.
TEST(ParallelCircuitsPageRegions, TotalCurrentLabelKeepsClearOfTheValuePanels) {
    const std::string largeCurrents = repeatedKey("<Up>", 60) + repeatedKey("<F3>", 60) + repeatedKey("<Left>", 100);
    runTarnivelHeadless("7 x " + largeCurrents + repeatedKey("<F5>", 20) + "2 " + largeCurrents + repeatedKey("<F8>", 80));
    EXPECT_EQ(countPixels(inkRed, 127, 140, 146, 235), 0);
    EXPECT_EQ(countPixels(inkRed, 130, 365, 146, 462), 0);
}

// A large current mostly through R, in the upper part of its band (Iges = 179 mA).
TEST(ParallelCircuitsPageRegions, CurrentTriangleStaysLeftOfTheAdmittanceTriangle) {
    const std::string largeCurrentThroughR = repeatedKey("<Up>", 60) + repeatedKey("<F3>", 16);
    runTarnivelHeadless("7 x " + largeCurrentThroughR + repeatedKey("<Right>", 100) + repeatedKey("<F6>", 60) + "2 " +
                        largeCurrentThroughR + repeatedKey("<Left>", 100) + repeatedKey("<F7>", 60));
    for (int originY : {60, 409}) {
        EXPECT_EQ(countPixels(inkRed, 300, originY - 20, 440, originY + 20), 0) << originY;
        EXPECT_GT(countPixels(inkRed, 240, originY - 3, 299, originY + 3), 0) << originY;  // IR, up to the edge
    }
}

TEST(ParallelCircuitsPageRegions, NoMarksOfEarlierValuesStay) {
    const std::string allLow = forcing(kForcings[0]), allHigh = forcing(kForcings[1]);
    const std::string largeCurrents = repeatedKey("<Up>", 60) + repeatedKey("<F3>", 60) + repeatedKey("<Left>", 100);
    struct Case {
        const char* fault;
        std::string history, forcing;
    };
    const Case cases[] = {
        {"BL label over the formula panel", repeatedKey("<F4>", 60) + repeatedKey("<Right>", 100), allHigh},
        {"top of the RC current triangle on its heading", "2 " + largeCurrents + repeatedKey("<F8>", 80), allLow},
        {"Iges label over the value panel", largeCurrents + repeatedKey("<F5>", 20), allHigh},
    };
    for (const Case& c : cases) EXPECT_TRUE(samePageWithAndWithoutHistory("7 x", c.history, c.forcing)) << c.fault;
}

}  // namespace

}  // namespace tarnivel::testing
