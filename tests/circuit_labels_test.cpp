// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor triangles of the series and parallel RL/RC pages show every label whole and
// every arrow with its head: a label that would reach past its region moves inside, an
// arrow that runs past it is cut there and keeps its head at the edge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/page/clip_region.h"
#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/page_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"
#include "topics/circuits/circuit_triangles.h"

namespace tarnivel::testing {

namespace {

// The circuit drawings carry some of the same names, but they are drawn only at entry.
bool isTriangleLabel(const TracedText& t) {
    static const std::set<std::string> names = {"Uges", "UR", "UL", "Uc", "I",  "R",  "XL", "XC", "Z",  "phi",
                                                "Iges", "IR", "IL", "Ic", "U",  "G",  "BL", "Bc", "YL", "Yc"};
    return t.font == kFontSmall && names.count(cp437ToUtf8(t.codes)) > 0;
}

// The first glyph pixel of the text that shows the page background (the triangles'
// regions are erased before they are drawn, so a pixel cut off by a region's edge stays
// background; one overdrawn by a later arrow or label still shows ink).
::testing::AssertionResult wholeOnThePage(const TracedText& t) {
    for (const PagePixel& p : inkPixels(t)) {
        if (isBackground(screen().at(p.x, p.y))) {
            return ::testing::AssertionFailure() << "\"" << cp437ToUtf8(t.codes) << "\" at (" << t.x << "," << t.y
                                                 << ") misses its pixel (" << p.x << "," << p.y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Runs of each value key, long enough to reach the far ends of the ranges, and the
// choice of the circuit.
std::vector<std::string> valueKeyPool() {
    std::vector<std::string> pool = {"1", "2"};
    for (const char* key : {"<Up>", "<Down>", "<Left>", "<Right>", "<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>"}) {
        for (int times : {1, 12, 50, 200}) pool.push_back(repeatedKey(key, times));
    }
    return pool;
}

// The number of labels the last pass drew, each checked to be whole.
int expectLabelsWhole(const std::string& keys) {
    int labels = 0;
    for (const TracedText& t : tracedTexts(traceAfterLastKey(runTarnivelHeadless(keys).trace))) {
        if (!isTriangleLabel(t)) continue;
        ++labels;
        EXPECT_TRUE(wholeOnThePage(t)) << keys;
    }
    return labels;
}

// Where labels used to be cut: at the value panel, at the formula panel, under the RC
// total voltage.
TEST(CircuitTriangleLabels, LabelsAtTheEdgesOfTheirRegionsAreWhole) {
    const std::string smallULargeR = repeatedKey("<Down>", 60) + repeatedKey("<F4>", 200);
    const std::string smallR = repeatedKey("<F3>", 30);
    const std::string cases[] = {
        "7 x " + repeatedKey("<Left>", 90),
        "7 x " + smallULargeR + repeatedKey("<Left>", 200) + repeatedKey("<F5>", 100),
        "7 x 2 " + smallULargeR + repeatedKey("<Right>", 200) + repeatedKey("<F8>", 100),
        "7 x " + smallR + repeatedKey("<Right>", 100) + repeatedKey("<F6>", 60),
        "7 x 2 " + smallR + repeatedKey("<Left>", 100) + repeatedKey("<F7>", 60),
        "6 x 2 " + repeatedKey("<Up>", 60) + repeatedKey("<F4>", 200) + repeatedKey("<Left>", 200) +
            repeatedKey("<F7>", 100),
    };
    for (const std::string& keys : cases) EXPECT_GT(expectLabelsWhole(keys), 0) << keys;
}

TEST(CircuitTriangleLabels, EveryLabelOfTheLastPassIsWholeOverSeededWalks) {
    const std::vector<std::string> pool = valueKeyPool();
    for (const char* entry : {"6 x", "7 x"}) {
        constexpr unsigned kWalks = 24;
        int labels = 0;
        for (unsigned seed = 1; seed <= kWalks; ++seed) {
            labels += expectLabelsWhole(std::string(entry) + ' ' + randomKeyWalk(seed, 12, pool));
        }
        EXPECT_GT(labels, static_cast<int>(kWalks) * 6) << entry << ": at least six labels a pass";
    }
}

using CircuitArrows = PageTest;

// An arrow from the middle of a 100 x 100 region, 100 pixels long, shows inside the
// region exactly what the same arrow shows with its tip on the region's edge.
TEST_F(CircuitArrows, CutAtItsRegionKeepsItsHeadOnTheEdge) {
    struct Case {
        float angle;
        int lengthToEdge;
        PenPosition tip;
    };
    const Case cases[] = {{0, 49, {250, 150}}, {90, 50, {150, 50}}, {180, 50, {50, 150}}, {270, 49, {150, 250}}};
    for (const Case& c : cases) {
        clearPage();
        {
            const ClipRegion region(100, 100, 199, 199);
            circuits::drawArrowFrom(150, 150, inkRed, c.angle, 100);
        }
        EXPECT_EQ(penPosition(), c.tip) << c.angle << ": the next arrow starts at the true tip";
        const Screen cut = screen();
        clearPage();
        circuits::drawArrowFrom(150, 150, inkRed, c.angle, static_cast<float>(c.lengthToEdge));
        for (int y = 100; y <= 199; ++y) {
            for (int x = 100; x <= 199; ++x) {
                ASSERT_EQ(cut.at(x, y), screen().at(x, y)) << "angle " << c.angle << " at (" << x << "," << y << ")";
            }
        }
    }
}

// The current triangle takes its band's scale (1000 px per A below 0.18 A); IR longer
// than its room is cut at x 299 with its head there.
TEST(ParallelCurrentTriangle, IrFollowsTheBandScale) {
    const auto rightmostRed = [](int y) {
        for (int x = 299; x >= 155; --x) {
            if (screen().at(x, y) == inkRed) return x;
        }
        return 0;
    };
    runTarnivelHeadless("7 x " + repeatedKey("<Up>", 31));  // IR = 131 mA, Iges = 167 mA
    EXPECT_EQ(rightmostRed(60), 155 + 131);
    runTarnivelHeadless("7 x 2 " + repeatedKey("<Up>", 31));  // RC: Iges = 164 mA
    EXPECT_EQ(rightmostRed(409), 155 + 131);
    // IR = 179 mA: 179 pixels from x 155.
    runTarnivelHeadless("7 x " + repeatedKey("<Up>", 60) + repeatedKey("<F3>", 16) + repeatedKey("<Right>", 100) +
                        repeatedKey("<F6>", 60));
    EXPECT_EQ(rightmostRed(60), 299);
    EXPECT_GT(countPixels(inkRed, 292, 57, 298, 58), 0) << "upper barb";
    EXPECT_GT(countPixels(inkRed, 292, 62, 298, 63), 0) << "lower barb";
}

}  // namespace

}  // namespace tarnivel::testing
