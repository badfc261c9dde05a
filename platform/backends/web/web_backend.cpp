// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backends/web/web_display.h"
#include "platform/backends/web/web_page.h"
#include "platform/backends/web/web_page_text.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/page_announcer.h"

namespace tarnivel {

namespace {

constexpr double kMillisecondsPerTick = 1000.0 / kTicksPerSecond;
// A stretch of work without a wait gives the tab back this often, so the browser
// shows frames and takes keys meanwhile.
constexpr double kLongestBusyMilliseconds = 1000.0 / 60.0;
constexpr int kLongestKeyName = 16;
// The page's text is built once the browser has had a frame's time to paint the key's
// picture, so that it never holds the picture back.
constexpr double kFrameMilliseconds = 1000.0 / 60.0;

// The program's key for a key the page queued: a script name ("<F5>", "<Up>") or one
// typed character; nothing for a character outside code page 437.
std::optional<Key> keyOfPageName(std::string_view name) {
    if (name.size() > 1 && name.front() == '<') return keys::fromScriptName(name);
    try {
        const Cp437Text code = toCp437(name);
        if (code.size() == 1 && static_cast<unsigned char>(code[0]) >= 32) return code;
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

class WebBackend final : public Backend {
public:
    WebBackend() {
        tarnivel_web_open();
        tellPageTextToBrowser();
        start_ = emscripten_get_now();
        lastYield_ = start_;
    }

    double nowTicks() override { return (emscripten_get_now() - start_) / kMillisecondsPerTick; }

    void sleepUntil(double tick) override {
        display_.show();
        if (page_announcer::pending()) {
            yieldFor(std::clamp((tick - nowTicks()) * kMillisecondsPerTick, 0.0, kFrameMilliseconds));
            page_announcer::tellPending();
        }
        const double milliseconds = (tick - nowTicks()) * kMillisecondsPerTick;
        if (milliseconds <= 0) return;
        yieldFor(milliseconds);
    }

    bool takeEvent(InputEvent& event) override {
        if (emscripten_get_now() - lastYield_ > kLongestBusyMilliseconds) {
            display_.show();
            yieldFor(0);
        }
        char name[kLongestKeyName + 1];
        while (tarnivel_web_take_key(name, sizeof name) > 0) {
            if (auto key = keyOfPageName(name)) {
                event = {InputEvent::Kind::Key, *key};
                return true;
            }
        }
        return false;
    }

    void present(const Screen& page) override { display_.setPage(page); }

    void playTone(int frequencyHz, int ticks) override { tarnivel_web_tone(frequencyHz, ticks / kTicksPerSecond); }

    // Queued tones go on sounding in the page; there is nothing to wait for.
    void finish(bool) override { display_.show(); }

    void setTitle(const std::string& title) override { tarnivel_web_title(title.c_str()); }

private:
    void yieldFor(double milliseconds) {
        tarnivel_web_wait(milliseconds);
        lastYield_ = emscripten_get_now();
    }

    WebDisplay display_;
    double start_ = 0;
    double lastYield_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeWebBackend(const Options&, std::string&) { return std::make_unique<WebBackend>(); }

}  // namespace tarnivel
