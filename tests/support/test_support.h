// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: a fresh page and run, the whole program headless, pixel
// checks that report the first difference, files and key scripts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/page/screen.h"
#include "tools/random_key_script.h"

namespace tarnivel::testing {

// A fresh page, pen, keys and a headless run with an optional key script.
void freshRun(const std::string& script = "");
void endRun();

// The number of pixels of the attribute in the rectangle (inclusive).
int countPixels(int attribute, int x1, int y1, int x2, int y2);

// The page background: attribute 0 where the page was cleared, and the attribute an
// erasing fill with colBackground leaves (its low four bits), which the scheme shows in
// the same colour.
bool isBackground(int attribute);

// How a topic's entry ended: it went back to the menu, or it waits for a key the script
// no longer has.
enum class TopicEnd { ScriptUsedUp, BackToMenu };
TopicEnd runTopicEntry(void (*entry)());

// The whole file, "" if it cannot be read.
std::string readFile(const std::filesystem::path& file);

class PageTest : public ::testing::Test {
protected:
    void SetUp() override { freshRun(); }
    void TearDown() override { endRun(); }
};

// A fresh page whose trace lines are collected in trace_.
class TracedPageTest : public PageTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::ostringstream trace_;
};

}  // namespace tarnivel::testing

namespace tarnivel::testing {

// The whole program, headless, with a key script, in a language ("de", "en"): its trace
// and exit status; the page stays on screen() afterwards for pixel checks.
struct ProgramRun {
    std::string trace;
    int exitStatus = 0;
    bool contains(const std::string& fragment) const { return trace.find(fragment) != std::string::npos; }
};
ProgramRun runTarnivelHeadless(const std::string& keys, const std::string& language = "de");

// The key the given number of times, each between blanks, so that it joins any script.
std::string repeatedKey(const std::string& key, int times);

// Seeded random walks of keys: from a pool, or of every kind a learner presses, with
// timed waits among them.
using tarnivel::randomKeyScript;
using tarnivel::randomKeyWalk;

// The page a state shows does not depend on the way there: the page after
// "entry history forcing" equals the page after "entry forcing" alone (forcing drives
// every value to a known state). On failure names the first differing pixel.
::testing::AssertionResult samePageWithAndWithoutHistory(const std::string& entry, const std::string& history,
                                                         const std::string& forcing);

// Key paths from the menu that open every page of every menu choice, in the menu's order.
extern const std::vector<std::string> kPagePaths;

}  // namespace tarnivel::testing
