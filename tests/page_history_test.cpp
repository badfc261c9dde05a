// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A page shows the state, not the way there: on every interactive page of topics 3, 4,
// 5 and 8, seeded random walks of the page's keys followed by keys that drive every
// value past its limits give the same picture, pixel for pixel, as those keys alone.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel {

namespace {

using testing::randomKeyWalk;
using testing::repeatedKey;
using testing::runTarnivelHeadless;
using testing::samePageWithAndWithoutHistory;

std::vector<std::string> tokens(const std::string& keys) {
    std::istringstream in(keys);
    std::vector<std::string> all;
    for (std::string key; in >> key;) all.push_back(key);
    return all;
}

// Phases wrap round instead of stopping at a limit, so no key drives them to a known
// value: a history ends with the presses that turn them back to their start, counted
// from the walk. Each page says how its walk leaves its phases.
using PhaseReturn = std::function<std::string(const std::string& walk)>;

std::string noPhases(const std::string&) { return ""; }

// Left/Right turn the phase of the selected quantity ("u" or "i") by one degree within
// lowest ... lowest + 449 (topic 3 page a: -90 ... 359) or 0 ... 359; turning Left
// from any value reaches every value of 0 ... 359.
PhaseReturn selectedPhases(float startU, float startI, int lowest) {
    return [=](const std::string& walk) {
        float phase[2] = {startU, startI};
        int selected = 0;
        for (const std::string& key : tokens(walk)) {
            if (key == "u") selected = 0;
            if (key == "i") selected = 1;
            float& p = phase[selected];
            if (key == "<Left>") p = p + 1 > 359 ? 0 : p + 1;
            if (key == "<Right>") p = p - 1 < lowest ? p - 1 + 360 : p - 1;
        }
        std::string back;
        const float start[2] = {startU, startI};
        for (int q = 0; q < 2; ++q) {
            back += q == 0 ? "u " : "i ";
            for (float p = phase[q]; p != start[q]; p = p + 1 > 359 ? 0 : p + 1) back += "<Left> ";
        }
        return back;
    };
}

// Left/Right turn every phase of the page together, modulo 360.
std::string allPhasesTogether(const std::string& walk) {
    int turned = 0;
    for (const std::string& key : tokens(walk)) turned += (key == "<Left>") - (key == "<Right>");
    return repeatedKey("<Right>", ((turned % 360) + 360) % 360);
}

// Topic 3 page b: Right moves the time point by one degree within 0 ... 366.
std::string timePointBack(const std::string& walk) {
    int angle = 45;
    for (const std::string& key : tokens(walk)) {
        if (key == "<Right>") angle = angle + 1 > 366 ? 0 : angle + 1;
        if (key == "<Left>") angle = angle - 1 < 0 ? 366 : angle - 1;
    }
    return repeatedKey("<Right>", ((45 - angle) % 367 + 367) % 367);
}

struct HistoryCase {
    const char* page;
    std::string entry;
    std::vector<std::string> pool;
    PhaseReturn phasesBack;
    std::string forcing;
};

// Single keys and runs of them, so that a walk also reaches the far ends of a range.
std::vector<std::string> poolOf(const std::vector<std::string>& keys) {
    std::vector<std::string> pool = keys;
    for (const std::string& key : keys) pool.push_back(repeatedKey(key, 40));
    return pool;
}

const std::string kAmplitudesUp = "u " + repeatedKey("<Up>", 200) + "i " + repeatedKey("<Up>", 200);

std::vector<HistoryCase> historyCases() {
    const std::vector<std::string> signalKeys = {"u", "i", "<Up>", "<Down>", "<Left>", "<Right>", "<F5>", "<F6>"};
    return {
        {"3a", "3 a x", poolOf(signalKeys), selectedPhases(90, 0, -90), kAmplitudesUp + repeatedKey("<F5>", 60)},
        {"3b", "3 b x", poolOf({"u", "e", "<Up>", "<Down>", "<Left>", "<Right>"}), timePointBack,
         "e " + repeatedKey("<Up>", 120) + "u " + repeatedKey("<Up>", 120)},
        {"4", "4 x", poolOf(signalKeys), allPhasesTogether, kAmplitudesUp + repeatedKey("<F5>", 60)},
        // L and C follow from the reactance and the frequency; with U = I (1 kΩ) the
        // F keys bring them into their range and then onto the lower limit.
        {"5a", "5 a x", poolOf(signalKeys), noPhases, kAmplitudesUp + repeatedKey("<F6>", 100) + repeatedKey("<F5>", 800)},
        {"5b", "5 b x", poolOf({"u", "i", "<Up>", "<Down>", "<Left>", "<Right>", "<F7>", "<F8>"}), noPhases,
         kAmplitudesUp + repeatedKey("<F8>", 100) + repeatedKey("<F7>", 800)},
        {"5c", "5 c x", poolOf({"u", "i", "<Up>", "<Down>", "<Left>", "<Right>", "<F5>", "<F6>", "<F7>", "<F8>"}),
         noPhases, "u " + repeatedKey("<Up>", 300) + repeatedKey("<F5>", 80) + repeatedKey("<F7>", 80)},
        {"8", "8 x", poolOf(signalKeys), selectedPhases(60, 0, 0), kAmplitudesUp},
    };
}

// The texts of the last redraw, without their ticks.
std::string lastRedrawTexts(const std::string& trace) {
    std::istringstream in(testing::traceAfterLastKey(trace));
    std::string texts;
    for (std::string line; std::getline(in, line);) {
        const size_t text = line.find(" text ");
        if (text != std::string::npos) texts += line.substr(text) + "\n";
    }
    return texts;
}

TEST(PageHistory, EveryStateLooksTheSameWhateverKeysCameBefore) {
    for (const HistoryCase& c : historyCases()) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const std::string walk = randomKeyWalk(seed, 60, c.pool);
            const std::string history = walk + c.phasesBack(walk);
            const std::string alone = lastRedrawTexts(runTarnivelHeadless(c.entry + " " + c.forcing).trace);
            const std::string after = lastRedrawTexts(runTarnivelHeadless(c.entry + " " + history + c.forcing).trace);
            ASSERT_EQ(after, alone) << "page " << c.page << ", seed " << seed << ": the values differ";
            EXPECT_TRUE(samePageWithAndWithoutHistory(c.entry, history, c.forcing)) << "page " << c.page << ", seed " << seed;
        }
    }
}

// Two states that earlier redraws used to mark: page 5c's full-scale label "10.0" of
// 10 kHz reaches past the diagram's usual erase box, and page 8 draws the P and Q
// arrows of length 0 (I = 0) with heads that point the way the phases give.
TEST(PageHistory, WidestLabelsAndZeroLengthArrowsLookTheSameWhateverCameBefore) {
    struct Case {
        const char* page;
        std::string entry, history, forcing;
    };
    const Case cases[] = {
        {"5c after 10 kHz", "5 c x", repeatedKey("<F5>", 50) + repeatedKey("<F7>", 50),
         repeatedKey("<F6>", 100) + repeatedKey("<F8>", 100)},
        {"8, I = 0 before the phase", "8 x", "i " + repeatedKey("<Down>", 64) + "u ",
         "u " + repeatedKey("<Left>", 100) + "i " + repeatedKey("<Down>", 64)},
        // The history leaves I = 0 after phases below the axis and turns them back to the
        // start; the forcing makes them equal (no reactive power) and raises I again.
        {"8, equal phases, I raised", "8 x",
         "u " + repeatedKey("<Left>", 200) + "i " + repeatedKey("<Down>", 64) + "u " + repeatedKey("<Left>", 160),
         "u " + repeatedKey("<Right>", 60) + "i " + repeatedKey("<Up>", 80)},
    };
    for (const Case& c : cases) EXPECT_TRUE(samePageWithAndWithoutHistory(c.entry, c.history, c.forcing)) << c.page;
}

// The wavelength page has one key; its picture repeats every 72 steps once the label,
// marker and field positions have left their start values (40 steps), and other keys
// only draw it again. In the white-on-black scheme the background role is attribute 0,
// so that a text erased in it and a point erased to the background are alike.
TEST(PageHistory, WavelengthPageRepeatsAfterWholeCycles) {
    for (unsigned seed : {4u, 5u}) {
        const std::string walk = randomKeyWalk(seed, 100, {"<Right>", "x"});
        int steps = 0;
        for (const std::string& key : tokens(walk)) steps += key == "<Right>";
        const std::string history = walk + repeatedKey("<Right>", (72 - steps % 72) % 72);
        EXPECT_TRUE(samePageWithAndWithoutHistory("f w 3 c", history, repeatedKey("<Right>", 40))) << "seed " << seed;
    }
}

}  // namespace

}  // namespace tarnivel
