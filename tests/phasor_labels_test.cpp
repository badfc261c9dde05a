// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of the phasor diagrams can be read in every state: its ink is whole and
// at least a pixel clear of all other ink (arrows, lines, the grid, the frame, the other
// labels). Seeded walks of each phasor page's value keys, and the states where labels
// used to stand on arrowheads, lines or each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/page/screen.h"
#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "shell/colours.h"
#include "tests/support/page_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel::testing {

namespace {

struct PhasorPage {
    const char* entry;                 // the keys that open the page
    std::set<std::string> labels;      // the names its diagrams carry, font 32
    int x1, y1, x2, y2;                // where the diagrams lie
    std::vector<std::string> keys;     // its value keys
};

const std::vector<std::string> kAmplitudeFrequencyKeys = {"u", "i", "<Up>", "<Down>", "<Left>", "<Right>"};

std::vector<std::string> with(std::vector<std::string> keys, std::initializer_list<const char*> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

const std::vector<PhasorPage>& phasorPages() {
    static const std::vector<PhasorPage> pages = {
        {"5 a x", {"IL", "UL", "XL"}, 3, 17, 96, 221, with(kAmplitudeFrequencyKeys, {"<F5>", "<F6>"})},
        {"5 b x", {"Ic", "Uc", "Xc"}, 3, 17, 96, 221, with(kAmplitudeFrequencyKeys, {"<F7>", "<F8>"})},
        {"5 c x", {"XL", "Xc", "XLc", "→ f/kHz", " 1.0", " 2.0", " 5.0", "10.0"}, 340, 17, 464, 462,
         with(kAmplitudeFrequencyKeys, {"<F5>", "<F6>", "<F7>", "<F8>"})},
        {"6 x",
         {"Uges", "UR", "UL", "Uc", "I", "R", "XL", "XC", "Z", "phi"},
         127, 42, 442, 426,
         with({"1", "2", "<Up>", "<Down>", "<Left>", "<Right>"}, {"<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>"})},
        {"7 x",
         {"Iges", "IR", "IL", "Ic", "U", "G", "BL", "Bc", "YL", "Yc"},
         127, 42, 440, 462,
         with({"1", "2", "<Up>", "<Down>", "<Left>", "<Right>"}, {"<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>"})},
    };
    return pages;
}

bool isLabelOf(const PhasorPage& page, const TracedText& t) {
    return t.font == kFontSmall && page.labels.count(cp437ToUtf8(t.codes)) > 0 && t.x >= page.x1 - 8 &&
           t.x <= page.x2 && t.y >= page.y1 - 8 && t.y <= page.y2;
}

// The first fault of the label on the page: a pixel of its ink that does not show its
// colour, or a pixel of other ink beside it. "phi" is joined to its arc by a leader
// line of its own colour.
std::string labelFault(const TracedText& t) {
    const std::vector<PagePixel> ink = inkPixels(t);
    std::set<std::pair<int, int>> own;
    for (const PagePixel& p : ink) own.insert({p.x, p.y});
    const std::string name = cp437ToUtf8(t.codes);
    const auto where = [&](int x, int y) {
        return "\"" + name + "\" at (" + std::to_string(t.x) + "," + std::to_string(t.y) + "): pixel (" +
               std::to_string(x) + "," + std::to_string(y) + ")";
    };
    for (const PagePixel& p : ink) {
        if (p.x < 1 || p.y < 1 || p.x >= kPageWidth - 1 || p.y >= kPageHeight - 1) return where(p.x, p.y) + " at the edge";
        if (screen().at(p.x, p.y) != (t.colour & 15)) return where(p.x, p.y) + " is not the label's";
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x + dx, y = p.y + dy;
                const int shown = screen().at(x, y);
                if (own.count({x, y}) || isBackground(shown)) continue;
                if (name == "phi" && shown == (t.colour & 15)) continue;
                return where(x, y) + " beside it is ink " + std::to_string(shown);
            }
    }
    return "";
}

// The first pixel of other ink in the box of the label's ink grown by `clear` pixels:
// nothing runs through a label or stands close beside it.
std::string boxFault(const TracedText& t, int clear) {
    const std::vector<PagePixel> ink = inkPixels(t);
    int left = kPageWidth, top = kPageHeight, right = -1, bottom = -1;
    for (const PagePixel& p : ink) {
        left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    }
    std::set<std::pair<int, int>> own;
    for (const PagePixel& p : ink) own.insert({p.x, p.y});
    for (int y = std::max(top - clear, 0); y <= std::min(bottom + clear, kPageHeight - 1); ++y)
        for (int x = std::max(left - clear, 0); x <= std::min(right + clear, kPageWidth - 1); ++x)
            if (!own.count({x, y}) && !isBackground(screen().at(x, y)))
                return "\"" + cp437ToUtf8(t.codes) + "\": pixel (" + std::to_string(x) + "," + std::to_string(y) +
                       ") is ink " + std::to_string(screen().at(x, y));
    return "";
}

// The labels of the page's diagrams after the last key, each checked; their number.
int expectLabelsClear(const PhasorPage& page, const std::string& keys) {
    int labels = 0;
    for (const TracedText& t : tracedTexts(traceAfterLastKey(runTarnivelHeadless(keys).trace))) {
        if (!isLabelOf(page, t)) continue;
        ++labels;
        const std::string fault = labelFault(t);
        EXPECT_EQ(fault, "") << keys;
    }
    return labels;
}

const PhasorPage& page(const char* entry) {
    for (const PhasorPage& p : phasorPages())
        if (std::string(p.entry) == entry) return p;
    throw std::invalid_argument(entry);
}

// Where labels stood on arrowheads, lines and each other.
TEST(PhasorLabels, ClearOfOtherInkWhereTheyUsedToTouchIt) {
    struct Case {
        const char* entry;
        std::vector<std::pair<const char*, int>> keys;
    };
    const Case cases[] = {
        {"7 x", {{"<Left>", 90}}},
        {"7 x", {{"<Down>", 60}, {"<F4>", 200}, {"<Left>", 200}, {"<F5>", 100}}},
        {"7 x", {{"<F3>", 30}, {"<Right>", 100}, {"<F6>", 60}}},
        {"7 x", {{"<F3>", 40}, {"<Right>", 100}, {"<F6>", 60}}},
        {"7 x", {{"<F4>", 21}}},
        {"7 x", {{"<F6>", 18}}},
        {"7 x", {{"2", 1}, {"<F3>", 30}, {"<Left>", 100}, {"<F7>", 60}}},
        {"6 x", {{"<F3>", 51}}},
        {"6 x", {{"<Up>", 100}, {"<F3>", 200}, {"<Right>", 200}, {"<F6>", 100}}},
        {"6 x", {{"2", 1}, {"<Up>", 100}, {"<F3>", 200}, {"<Left>", 200}, {"<F7>", 100}}},
        {"6 x", {{"<F5>", 18}}},
        {"5 a x", {}},
        {"5 c x", {{"<F5>", 50}, {"<F7>", 50}}},
        {"5 c x", {{"<Right>", 61}}},  // the cursor under the frequency caption
    };
    for (const Case& c : cases) {
        std::string keys = c.entry;
        for (const auto& [key, times] : c.keys) keys += " " + repeatedKey(key, times);
        EXPECT_GT(expectLabelsClear(page(c.entry), keys), 0) << keys;
    }
}

// The sketches of the exercises: no arrow through U1's label, and phi clear of the
// result's first line by more than the gap between two lines of text.
TEST(PhasorLabels, ExerciseLabelsClearOfOtherInk) {
    struct Case {
        const char* keys;
        const char* label;
        int clear;
    };
    for (const Case& c : {Case{"9 a 2", "U1= Uges", 1}, Case{"9 a", "U1= Uges", 1}, Case{"9 b 2", "phi", 4}}) {
        int found = 0;
        for (const TracedText& t : tracedTexts(traceAfterLastKey(runTarnivelHeadless(c.keys).trace))) {
            if (cp437ToUtf8(t.codes) != c.label) continue;
            ++found;
            EXPECT_EQ(boxFault(t, c.clear), "") << c.keys;
        }
        EXPECT_GT(found, 0) << c.keys;
    }
}

TEST(PhasorLabels, ClearOfOtherInkOverSeededWalksOfTheValueKeys) {
    for (const PhasorPage& p : phasorPages()) {
        std::vector<std::string> pool;
        for (const std::string& key : p.keys)
            for (int times : {1, 12, 50, 200}) pool.push_back(key.size() == 1 ? key : repeatedKey(key, times));
        constexpr unsigned kWalks = 20;
        int labels = 0;
        for (unsigned seed = 1; seed <= kWalks; ++seed) labels += expectLabelsClear(p, p.entry + (" " + randomKeyWalk(seed, 10, pool)));
        EXPECT_GE(labels, static_cast<int>(kWalks) * 3) << p.entry;
    }
}

}  // namespace

}  // namespace tarnivel::testing
