// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed ahead at a learner's pace, in a window on a real clock: every key the
// program's buffer can hold is taken in order, and the recording of the run, like the
// link to its state, replays headless to the picture the window showed.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/cp437.h"
#include "platform/key_queue.h"
#include "platform/key_recording.h"
#include "platform/key_script.h"
#include "platform/png_writer.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "shell/startup.h"
#include "test_support.h"

namespace tarnivel {
namespace {

// A window whose clock runs while the page draws: each frame shown costs drawing time,
// and keys are pressed at fixed moments of that clock, whatever the program does.
class TypingWindow final : public Backend {
public:
    struct Press {
        double tick;
        Key key;
    };
    TypingWindow(std::vector<Press> presses, double frameTicks) : presses_(std::move(presses)), frameTicks_(frameTicks) {}

    double nowTicks() override { return now_ += 0.0005; }
    void sleepUntil(double tick) override {
        const double wake = next_ < presses_.size() ? std::min(tick, presses_[next_].tick) : tick;
        if (std::isinf(wake)) throw QuitRequested{};
        now_ = std::max(now_, wake);
    }
    bool takeEvent(InputEvent& event) override {
        if (next_ >= presses_.size() || presses_[next_].tick > now_) return false;
        event = {InputEvent::Kind::Key, presses_[next_++].key};
        return true;
    }
    void present(const Screen&) override { now_ += frameTicks_; }
    void playTone(int, int) override {}
    void finish(bool) override {}
    bool allPressed() const { return next_ == presses_.size(); }

private:
    std::vector<Press> presses_;
    std::size_t next_ = 0;
    double frameTicks_;
    double now_ = 0;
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

}  // namespace
}  // namespace tarnivel
