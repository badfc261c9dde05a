// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed ahead at a learner's pace, in a window on a real clock: every key the
// program's buffer can hold is taken in order, and the recording of the run, like the
// link to its state, replays headless to the picture the window showed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "platform/backends/backend.h"
#include "platform/run/clock.h"
#include "platform/run/run_end.h"
#include "platform/text/cp437.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_recording.h"
#include "platform/keys/key_script.h"
#include "platform/outputs/png_writer.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"
#include "shell/startup.h"
#include "tests/support/scheduled_presses_window.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::occurrences;
using testing::readFile;

// A window whose clock runs while the page draws: each frame shown costs drawing time,
// and keys are pressed at fixed moments of that clock, whatever the program does.
class TypingWindow final : public testing::ScheduledPressesWindow {
public:
    TypingWindow(std::vector<Press> presses, double frameTicks, double endTick = kNoDeadline)
        : ScheduledPressesWindow(std::move(presses), endTick), frameTicks_(frameTicks) {}

    void scriptPlayed(bool keysLeftOut) override {
        playedAt_.push_back(now());
        keysLeftOut_.push_back(keysLeftOut);
    }
    const std::vector<double>& playedAt() const { return playedAt_; }
    const std::vector<bool>& keysLeftOut() const { return keysLeftOut_; }
    const Screen& shown() const { return shown_; }

private:
    double clockReadCost() override { return 0.0005; }
    double frameCost(const Screen& page) override {
        shown_ = page;
        return frameTicks_;
    }

    double frameTicks_;
    std::vector<double> playedAt_;
    std::vector<bool> keysLeftOut_;
    Screen shown_;
};

std::vector<Key> keysOf(const std::string& script) {
    std::vector<Key> keys;
    std::istringstream in(script);
    for (std::string token; in >> token;) {
        if (auto named = keys::fromScriptName(token)) {
            keys.push_back(*named);
        } else {
            for (char code : toCp437(token)) keys.push_back(Key(1, code));
        }
    }
    return keys;
}

struct WindowRun {
    std::vector<std::uint8_t> page;
    std::string recording;
    std::string link;
    std::vector<std::string> takenKeys;
};

constexpr double kFirstKeyTick = 20;
constexpr const char* kLongAfterTheLastKey = "<wait:200>";

WindowRun typeInAWindow(const std::string& script, double gapSeconds, double frameTicks) {
    std::vector<TypingWindow::Press> presses;
    double tick = kFirstKeyTick;
    for (const Key& key : keysOf(script)) {
        presses.push_back({tick, key});
        tick += gapSeconds * kTicksPerSecond;
    }
    TypingWindow window(presses, frameTicks);
    std::string error;
    auto ending = KeyScript::parse("<wait:" + std::to_string(tick / kTicksPerSecond + 200) + ">", error);
    WindowRun run;
    runtime::install(&window, &*ending);
    runtime::setEndsWithScript(true);
    key_queue::reset();
    key_recording::start([&](const std::string& line) {
        run.recording += line + "\n";
        return true;
    });
    try {
        runTarnivel();
    } catch (const ScriptFinished&) {
    } catch (const QuitRequested&) {
        ADD_FAILURE() << "the window waited for ever: " << script;
    }
    run.link = key_recording::scriptSinceMark();
    runtime::install(nullptr, nullptr);
    run.page = pageRgb(screen());
    return run;
}

std::vector<std::uint8_t> headlessPage(const std::string& script) {
    testing::freshRun(script);
    try {
        runTarnivel();
    } catch (const ScriptFinished&) {
    }
    std::vector<std::uint8_t> page = pageRgb(screen());
    testing::endRun();
    return page;
}

TEST(TypingPace, KeysTypedAheadReplayFromTheRecordingAndTheLink) {
    const std::vector<std::string> scripts = {
        "f s 8 <Up> <Right> <F5>",
        "3 a <F10> 5 0 <Enter> 9 0 <Enter> 3 0 <Enter> 1 2 0 <Enter>",
        "1 <Right> <Right> <Left>",
        "6 x 2 <F4> <F4> <Up>",
    };
    for (const std::string& script : scripts) {
        for (const double gap : {0.1, 0.15, 0.25, 0.4, 0.6}) {
            const WindowRun window = typeInAWindow(script, gap, 0.3);
            EXPECT_TRUE(headlessPage(window.recording + kLongAfterTheLastKey) == window.page)
                << script << " every " << gap << " s\nrecorded:\n" << window.recording;
            EXPECT_TRUE(headlessPage(window.link + " " + kLongAfterTheLastKey) == window.page)
                << script << " every " << gap << " s\nlink: " << window.link;
        }
    }
}

// Arrows typed while the menu still blinks after "1" wait in the buffer; the generator's
// traps take them when it starts to turn: none is lost.
TEST(TypingPace, ArrowsTypedAheadOfTheGeneratorAreTakenByItsTraps) {
    for (const double gap : {0.05, 0.1, 0.2, 0.3, 0.45, 0.6}) {
        const WindowRun window = typeInAWindow("1 <Right> <Right> <Left>", gap, 0.3);
        EXPECT_EQ(occurrences(window.recording, "<Right>"), 2) << "every " << gap << " s:\n" << window.recording;
        EXPECT_EQ(occurrences(window.recording, "<Left>"), 1) << "every " << gap << " s:\n" << window.recording;
        EXPECT_TRUE(headlessPage(window.recording + kLongAfterTheLastKey) == window.page) << window.recording;
    }
}

// The keys a run delivered, as the trace names them.
std::vector<std::string> deliveredKeys(const std::string& trace) {
    std::vector<std::string> keys;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find(" key "); at != std::string::npos) keys.push_back(line.substr(at + 5));
    }
    return keys;
}

// A script played in a window while the learner may press keys: what was delivered and
// when the window heard that the script was over.
struct Playback {
    std::vector<std::string> keys;
    std::vector<double> playedAt;
    std::vector<bool> keysLeftOut;  // at each time: the learner's key left some keys out
};

Playback playInAWindow(const std::string& keys, std::vector<TypingWindow::Press> presses, double endTick) {
    TypingWindow window(std::move(presses), 0.3, endTick);
    std::string error;
    auto script = KeyScript::parse(keys, error);
    EXPECT_TRUE(script) << error;
    std::ostringstream trace;
    trace::open(&trace);
    runtime::install(&window, &*script);
    runtime::setEndsWithScript(false);
    key_queue::reset();
    try {
        runTarnivel();
    } catch (const QuitRequested&) {
    }
    runtime::install(nullptr, nullptr);
    trace::open(nullptr);
    return {deliveredKeys(trace.str()), window.playedAt(), window.keysLeftOut()};
}

TEST(TypingPace, AKeyOfTheLearnersEndsThePlaybackOfAScript) {
    // The script would open page 9 a and, a second later, exercise 1; the learner's Enter
    // comes first: none of the script's keys after it.
    const Playback run = playInAWindow("9 a <wait:30> 1", {{40, keys::kEnter}}, 200);
    EXPECT_EQ(run.keys, (std::vector<std::string>{"9", "a", "<Enter>"}));
    ASSERT_EQ(run.playedAt.size(), 1u);
    EXPECT_NEAR(run.playedAt.front(), 40, 1);
    EXPECT_EQ(run.keysLeftOut, std::vector<bool>{true});
}

TEST(TypingPace, AScriptHasPlayedWhereTheProgramNextWaitsForTheLearnerOrItsLastWaitRunsOut) {
    // "9 a" has played when page 9 a waits for its key, long before the learner's x.
    const Playback keys = playInAWindow("9 a", {{400, "x"}}, 500);
    ASSERT_EQ(keys.playedAt.size(), 1u);
    EXPECT_LT(keys.playedAt.front(), 100);
    EXPECT_EQ(keys.keysLeftOut, std::vector<bool>{false});
    // A trailing wait leads into what the program does: played when it runs out.
    const Playback wait = playInAWindow("1 <wait:10>", {{1000, "x"}}, 1100);
    ASSERT_EQ(wait.playedAt.size(), 1u);
    EXPECT_GE(wait.playedAt.front(), ticksFor(10));
    EXPECT_LT(wait.playedAt.front(), 12 * kTicksPerSecond);
    EXPECT_EQ(wait.keysLeftOut, std::vector<bool>{false});
    // The learner's key in the trailing wait leaves no key out.
    const Playback early = playInAWindow("1 <wait:10>", {{100, "x"}}, 400);
    EXPECT_EQ(early.keysLeftOut, std::vector<bool>{false});
}

// The generator turns; the window is closed in the middle of the animation: the link at
// that moment leads as far into it, to the picture the window showed last.
TEST(TypingPace, ALinkMadeWhileAnAnimationRunsLeadsAsFarIntoIt) {
    const std::string base = ::testing::TempDir() + "typing_pace_" + std::to_string(getpid());
    for (const double closedAt : {150.0, 333.3, 600.0}) {
        TypingWindow window({{20, "1"}, {200, keys::kRight}}, 0.3, closedAt);
        runtime::install(&window, nullptr);
        runtime::setEndsWithScript(false);
        key_queue::reset();
        try {
            runTarnivel();
        } catch (const QuitRequested&) {
        }
        const std::string link = key_recording::scriptIntoWhatRuns();
        runtime::install(nullptr, nullptr);
        ASSERT_TRUE(writePng(base + "-window.png", window.shown()).empty());
        EXPECT_TRUE(link.ends_with(">") && link.rfind("<wait:") != std::string::npos) << link;
        testing::freshRun(link + " <shot:" + base + "-link.png>");
        try {
            runTarnivel();
        } catch (const ScriptFinished&) {
        }
        testing::endRun();
        EXPECT_TRUE(readFile(base + "-link.png") == readFile(base + "-window.png")) << "closed at " << closedAt << ": " << link;
    }
    std::remove((base + "-window.png").c_str());
    std::remove((base + "-link.png").c_str());
}

}  // namespace
}  // namespace tarnivel
