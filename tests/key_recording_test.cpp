// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// --record: the keys a run takes, written as a key script, replay the run headless to
// the same picture and the same keys, whether a script or a learner pressed them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "platform/run/app.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/run/clock.h"
#include "platform/run/run_end.h"
#include "platform/text/cp437.h"
#include "platform/keys/key_gate.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_recording.h"
#include "platform/keys/key_script.h"
#include "platform/outputs/png_writer.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"
#include "shell/startup.h"
#include "tests/support/scheduled_presses_window.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::readFile;

// The key lines of a trace, with or without their ticks.
std::vector<std::string> keyLines(const std::string& trace, bool withTicks) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(" key ");
        if (at != std::string::npos) lines.push_back(withTicks ? line : line.substr(at + 1));
    }
    return lines;
}

struct RecordedRun {
    int exitStatus = 0;
    std::string recording;
    std::string png;
    std::string trace;
};

RecordedRun runRecordedHeadless(const std::string& keys) {
    // One file per test and process: CTest runs the tests side by side, and two builds'
    // suites may run at once.
    const std::string base = ::testing::TempDir() + "key_recording_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             std::to_string(getpid());
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = keys;
    options.recordFile = base + ".keys";
    options.pngFile = base + ".png";
    std::ostringstream trace;
    trace::open(&trace);
    RecordedRun run;
    run.exitStatus = runProgram(options, {}, runTarnivel);
    run.recording = readFile(*options.recordFile);
    run.png = readFile(*options.pngFile);
    run.trace = trace.str();
    std::error_code ignored;
    std::filesystem::remove(*options.recordFile, ignored);
    std::filesystem::remove(*options.pngFile, ignored);
    return run;
}

// The run ends with a key: a trailing wait would keep it running past the last key.
std::string endingWithAKey(std::string script) {
    while (!script.empty() && (script.back() == ' ' || script.ends_with(">"))) {
        const auto start = script.find_last_of(' ', script.size() - 2);
        const std::string last = script.substr(start == std::string::npos ? 0 : start + 1);
        if (!last.starts_with("<wait:") && last != " ") break;
        script.erase(start == std::string::npos ? 0 : start);
    }
    return script;
}

TEST(KeyRecording, ScriptedRunsOnEveryPageReplayFromTheirRecording) {
    unsigned seed = 700;
    for (const std::string& page : testing::kPagePaths) {
        for (int round = 0; round < 2; ++round) {
            const std::string script = endingWithAKey(page + " x " + testing::randomKeyScript(++seed, 60));
            const RecordedRun original = runRecordedHeadless(script);
            const RecordedRun replay = runRecordedHeadless(original.recording);
            EXPECT_EQ(replay.exitStatus, original.exitStatus) << script;
            EXPECT_TRUE(replay.png == original.png) << "pictures differ for " << script;
            EXPECT_EQ(keyLines(replay.trace, false), keyLines(original.trace, false)) << script;
            // The recording of the replay is the recording itself, tick for tick.
            const RecordedRun again = runRecordedHeadless(replay.recording);
            EXPECT_EQ(again.recording, replay.recording) << script;
            EXPECT_EQ(keyLines(again.trace, true), keyLines(replay.trace, true)) << script;
        }
    }
}

// Keys with waits of a tick or a few between them, so that they come while a key's
// animation runs, at the prompts after it, and after a wait for the learner has passed
// in the same tick (there the Down typed during the menu's blink is taken before the Up).
TEST(KeyRecording, ScriptsWithShortWaitsReplayFromTheirRecordingToTheSamePicture) {
    std::vector<std::string> scripts = {"4 <wait:0.05> x <wait:0.05> <Down> x <wait:0.1> <Up>"};
    std::vector<std::string> pool = {"x", "a", "u", "f", "2", "<Enter>", "<Esc>", "<Up>", "<Down>", "<Left>", "<Right>"};
    for (const char* wait : {"<wait:0.05>", "<wait:0.1>", "<wait:0.15>", "<wait:0.3>", "<wait:0.6>"}) {
        pool.insert(pool.end(), 2, wait);
    }
    unsigned seed = 3000;
    for (const std::string& page : testing::kPagePaths) {
        for (int round = 0; round < 10; ++round) {
            scripts.push_back(endingWithAKey(page + " " + testing::randomKeyWalk(++seed, 30, pool)));
        }
    }
    for (const std::string& script : scripts) {
        const RecordedRun original = runRecordedHeadless(script);
        const RecordedRun replay = runRecordedHeadless(original.recording);
        EXPECT_TRUE(replay.png == original.png) << "pictures differ for " << script << "\nrecorded:\n" << original.recording;
        EXPECT_EQ(replay.recording, original.recording) << script;
    }
}

TEST(KeyRecording, KeysAtALearnerWaitArePlainAndOthersComeAfterTheirProgramTime) {
    // The menu waits for "1"; the generator turns for a while, so the <Right>s arrive
    // during its delays, 1 s of program time after the "1", the second in the same tick.
    const RecordedRun run = runRecordedHeadless("1 <wait:1> <Right> <wait:0> <Right>");
    EXPECT_EQ(run.recording, "1\n<wait:1> <Right>\n<wait:0> <Right>\n");
}

// A window in a test, on a slow machine: showing a frame moves its clock on by up to
// more than a tick, so that delays start late as in a real window, and a key pressed
// at a given moment reaches the program at any later poll point, by chance.
class PressingBackend final : public testing::ScheduledPressesWindow {
public:
    PressingBackend(std::vector<Press> presses, unsigned seed, double endTick = kNoDeadline)
        : ScheduledPressesWindow(std::move(presses), endTick), random_(seed) {}

private:
    double clockReadCost() override { return drawingCost(0.004); }
    double frameCost(const Screen&) override { return drawingCost(1.2); }
    bool pressReachesThisPoll() override { return random_() % 2 == 0; }
    double drawingCost(double most) { return std::uniform_real_distribution<double>(0, most)(random_); }

    std::mt19937 random_;
};

TEST(KeyRecording, AKeyPressedWhileThePageIsBusyIsNoNewPressForTheWaitAfter) {
    PressingBackend window({{5, "a"}, {40, "b"}}, 1, 1000);
    runtime::install(&window, nullptr);
    runtime::setEndsWithScript(false);
    key_queue::reset();
    delaySeconds(1);
    waitForKey();
    EXPECT_EQ(currentTick(), 40);
    EXPECT_EQ(readKey(), "a");
    EXPECT_TRUE(keyWaiting());
    runtime::install(nullptr, nullptr);
}

// The keys of a script pressed at its waits, with short random gaps between keys
// (sometimes none: several keys in one tick).
std::vector<PressingBackend::Press> pressesOf(const std::string& script, unsigned seed) {
    std::mt19937 random(seed);
    const double gaps[] = {0, 0, 0.5, 1.5, 4, 12, 40, 150};
    std::vector<PressingBackend::Press> presses;
    double tick = 10;
    std::istringstream in(script);
    for (std::string token; in >> token;) {
        if (token.starts_with("<wait:")) {
            tick += std::stod(token.substr(6)) * kTicksPerSecond;
        } else if (auto named = keys::fromScriptName(token)) {
            presses.push_back({tick, *named});
        } else {
            for (char code : toCp437(token)) presses.push_back({tick, Key(1, code)});
        }
        tick += gaps[random() % std::size(gaps)];
    }
    return presses;
}

constexpr const char* kLongAfterTheLastKey = "<wait:200>";

TEST(KeyRecording, KeysPressedInAWindowAtAnyMomentReplayHeadlessToTheSamePicture) {
    unsigned seed = 900;
    for (int round = 0; round < 3; ++round) for (const std::string& page : testing::kPagePaths) {
        const std::string keys = page + " x " + testing::randomKeyScript(++seed, 40);
        std::vector<PressingBackend::Press> presses = pressesOf(keys, seed);
        PressingBackend window(presses, seed);
        std::string error;
        auto ending = KeyScript::parse("<wait:" + std::to_string(presses.back().tick / kTicksPerSecond + 200) + ">", error);
        std::vector<std::string> recorded;
        std::ostringstream windowTrace;
        trace::open(&windowTrace);
        runtime::install(&window, &*ending);
        runtime::setEndsWithScript(true);
        key_queue::reset();
        key_recording::start([&](const std::string& line) {
            recorded.push_back(line);
            return true;
        });
        try {
            runTarnivel();
        } catch (const ScriptFinished&) {
        } catch (const QuitRequested&) {
            ADD_FAILURE() << "the window waited for ever: " << keys;
        }
        runtime::install(nullptr, nullptr);
        trace::open(nullptr);
        const std::vector<std::uint8_t> windowPage = pageRgb(screen());

        std::string script;
        for (const std::string& line : recorded) script += line + "\n";
        const RecordedRun replay = runRecordedHeadless(script + kLongAfterTheLastKey);
        EXPECT_TRUE(pageRgb(screen()) == windowPage) << "pictures differ for " << keys << "\nrecorded:\n" << script;
        // The window's last keys may have come when nothing took them any more.
        std::vector<std::string> windowKeys = keyLines(windowTrace.str(), false);
        ASSERT_LE(recorded.size(), windowKeys.size()) << keys;
        windowKeys.resize(recorded.size());
        EXPECT_EQ(keyLines(replay.trace, false), windowKeys) << keys;
        // The replay writes plain what it reads at a wait for the learner, and its own
        // recording leads to the same picture again, tick for tick.
        const RecordedRun again = runRecordedHeadless(replay.recording + kLongAfterTheLastKey);
        EXPECT_TRUE(pageRgb(screen()) == windowPage) << "the replay's recording differs for " << keys;
        EXPECT_EQ(again.recording, replay.recording) << keys;
    }
}

TEST(KeyRecording, AKeyTheScriptCannotNameIsWrittenAsTheNearestAndNoted) {
    struct Case {
        Key key;
        const char* token;
        bool exact;
    };
    for (const Case& c : {Case{"3", "3", true}, {"<", "<Lt>", true}, {" ", "<Space>", true}, {"\x84", "ä", true},
                          {keys::function(11), "<F11>", true}, {keys::extended(71), "<Up>", false},
                          {keys::extended(81), "<Down>", false}, {"\t", "<Backspace>", false}}) {
        bool exact = false;
        EXPECT_EQ(key_recording::tokenFor(c.key, exact), c.token) << keys::scriptName(c.key);
        EXPECT_EQ(exact, c.exact) << c.token;
    }
    // Home pressed at the menu: written as <Up>, and the run ends with one line saying so.
    Options options;
    options.recordFile = ::testing::TempDir() + "key_recording_test_inexact_" + std::to_string(getpid()) + ".keys";
    std::ostringstream errors;
    auto* oldErrors = std::cerr.rdbuf(errors.rdbuf());
    const auto window = [](const Options&, std::string&) -> std::unique_ptr<Backend> {
        return std::make_unique<PressingBackend>(std::vector<PressingBackend::Press>{{5, keys::extended(71)}, {30, "3"}}, 1, 200);
    };
    const int status = runProgram(options, {{kWindowBackend, window}}, runTarnivel);
    std::cerr.rdbuf(oldErrors);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(*options.recordFile), "<Up>\n3\n");
    std::error_code ignored;
    std::filesystem::remove(*options.recordFile, ignored);
    EXPECT_EQ(errors.str(), "tarnivel: the key recording names keys it has no token for by the nearest: <scan:71> as <Up>\n");
}

TEST(KeyRecording, WaitsNameWholeTicksWithTheFewestDecimals) {
    EXPECT_EQ(key_recording::waitToken(0), "<wait:0>");
    EXPECT_EQ(key_recording::waitToken(18), "<wait:1>");
    EXPECT_EQ(key_recording::waitToken(1), "<wait:0.05>");
    for (long ticks = 0; ticks < 5000; ++ticks) {
        std::string error;
        auto script = KeyScript::parse(key_recording::waitToken(ticks) + " x", error);
        ASSERT_TRUE(script) << error;
        EXPECT_EQ(script->nextDeadline(), ticks);
    }
}

TEST(KeyRecording, TheScriptSinceAMarkLeadsBackThereAndOn) {
    key_recording::start({});
    key_recording::delivered("f", true, 0, true);
    key_recording::delivered("s", true, 0, true);
    key_recording::taken();
    key_recording::mark("f s");
    key_recording::delivered("3", true, 4, true);
    key_recording::delivered(keys::kUp, false, 40, false);
    key_recording::taken();
    EXPECT_EQ(key_recording::scriptSinceMark(), "f s 3 <wait:2> <Up>");
}

// The page at the end of a headless run of the script, and the link to it.
struct LinkedState {
    std::vector<std::uint8_t> page;
    std::string link;
};

LinkedState runForLink(const std::string& keys) {
    testing::freshRun(keys);
    try {
        runTarnivel();
    } catch (const ScriptFinished&) {
    }
    LinkedState state{pageRgb(screen()), key_recording::scriptSinceMark()};
    testing::endRun();
    return state;
}

TEST(KeyRecording, TheLinkIsTheKeysSinceTheMenuAfterTheKeysOfWhatItKeeps) {
    struct Case {
        const char* keys;
        const char* link;
    };
    for (const Case& c : {
             Case{"9 a", "9 a"},
             {"f s 9 a", "f s 9 a"},
             {"f <Enter> 9 a", "f <Enter> 9 a"},
             {"f s f x 9 a", "f s 9 a"},        // an answer that is no scheme keeps the scheme
             {"f s f c 9 a", "9 a"},            // the scheme at start-up needs no keys
             {"f w 9 <Enter> 6", "f w 6"},      // the topic before is gone
             {"f s 5 <Esc> x 9 a", "9 a"},     // so is the scheme after a restart
             {"f s 7 <Enter> 9 a", "f s 9 a"},  // the menu frees the keys a circuit page trapped
         }) {
        EXPECT_EQ(runForLink(c.keys).link, c.link) << c.keys;
    }
}

// Whatever the learner did before, the link opens the page on screen. Timed keys at the
// menu come as long after its return as they did (F1 and F2 while its prompt blinks).
TEST(KeyRecording, TheLinkOpensThePageOnScreen) {
    std::vector<std::string> scripts = {"f s <wait:1> <F1>", "f s 9 <Enter> <wait:0.6> <F2>", "f w 3 x f c <wait:0.3> <F1>",
                                        "1 <wait:50> x x f <Enter> <wait:2> <F1>", "7 <Enter> f s <F3> 9 a",
                                        // a key typed ahead of the return to the menu, read at its prompt
                                        "a <Up> s <F2> <F1> <F3> <F9> <wait:2> i f <Left> <wait:0> p <Lt> g 0"};
    unsigned seed = 1600;
    for (const std::string& page : testing::kPagePaths) {
        for (int round = 0; round < 3; ++round) {
            scripts.push_back(endingWithAKey(page + " x " + testing::randomKeyScript(++seed, 80)));
        }
    }
    int linksFromTheMenu = 0;
    for (const std::string& script : scripts) {
        const LinkedState original = runForLink(script);
        const LinkedState replay = runForLink(original.link);
        EXPECT_TRUE(replay.page == original.page) << "pictures differ for " << script << "\nlink: " << original.link;
        EXPECT_EQ(replay.link, original.link) << script;
        linksFromTheMenu += !script.starts_with(original.link);
    }
    EXPECT_GT(linksFromTheMenu, static_cast<int>(scripts.size()) / 2);  // most runs came back to the menu
}

}  // namespace
}  // namespace tarnivel
