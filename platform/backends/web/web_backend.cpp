// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backends/web/web_display.h"
#include "platform/backends/web/web_page.h"
#include "platform/backends/web/web_page_text.h"
#include "platform/run/clock.h"
#include "platform/text/cp437.h"
#include "platform/keys/keyboard.h"
#include "platform/access/page_announcer.h"

namespace tarnivel {

namespace {

constexpr double kMillisecondsPerTick = 1000.0 / kTicksPerSecond;
// A stretch of work without a wait gives the tab back this often, so the browser
// shows frames and takes keys meanwhile.
constexpr double kLongestBusyMilliseconds = 1000.0 / 60.0;
constexpr int kLongestKeyName = 24;  // "<hover:639,479>" and the like
// The page's text is built once the browser has had a frame's time to paint the key's
// picture, so that it never holds the picture back.
constexpr double kFrameMilliseconds = 1000.0 / 60.0;
constexpr const char* kLinkEndedNote =
    "Der Rest des Links wurde nicht abgespielt: Ihre Taste hat ihn beendet.";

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

// A pointer's event the page queued: "<press:X,Y>", "<held:X,Y>" or "<hover:X,Y>".
std::optional<InputEvent> pointerEventOfPageName(std::string_view name) {
    static constexpr std::pair<std::string_view, InputEvent::Kind> kinds[] = {
        {"<press:", InputEvent::Kind::Press}, {"<held:", InputEvent::Kind::HeldPress}, {"<hover:", InputEvent::Kind::Hover}};
    for (const auto& [prefix, kind] : kinds) {
        if (!name.starts_with(prefix) || !name.ends_with('>')) continue;
        InputEvent event{kind, {}, 0, 0};
        if (std::sscanf(std::string(name.substr(prefix.size())).c_str(), "%d,%d", &event.x, &event.y) != 2) return std::nullopt;
        return event;
    }
    return std::nullopt;
}

std::function<TouchKeyNames(const std::string&)>& touchKeysOfTitle() {
    static std::function<TouchKeyNames(const std::string&)> keysOf;
    return keysOf;
}

void showTouchKeysOf(const std::string& title) {
    if (!touchKeysOfTitle()) return;
    const TouchKeyNames names = touchKeysOfTitle()(title);
    tarnivel_web_page_keys(names.page.c_str(), names.others.c_str());
}

// The tab's title, with the keys the page offers under it.
void showTitle(const std::string& title) {
    showTouchKeysOf(title);
    tarnivel_web_title(title.c_str());
}

// A link's keys play at once, on a virtual clock as in a headless run, with nothing
// shown until they have played; then the clock goes on in real time from the tick the
// keys reached, so that an animation the link leads into goes on from there.
class WebBackend final : public Backend {
public:
    explicit WebBackend(bool playScriptAtOnce) : atOnce_(playScriptAtOnce) {
        tarnivel_web_open();
        showTouchKeysOf("");
        tellPageTextToBrowser();
        start_ = emscripten_get_now();
        lastYield_ = start_;
    }

    double nowTicks() override {
        return atOnce_ ? virtualTicks_ : (emscripten_get_now() - start_) / kMillisecondsPerTick;
    }

    void sleepUntil(double tick) override {
        if (atOnce_ && std::isfinite(tick)) {
            virtualTicks_ = std::max(virtualTicks_, std::ceil(tick));
            yieldWhenBusy();
            return;
        }
        if (atOnce_) scriptPlayed(false);  // nothing more to play: the learner's turn
        display_.show();
        if (const long quietEnds = page_announcer::quietEnds(); quietEnds >= 0 && quietEnds < tick) {
            yieldFor(std::max(0.0, (quietEnds - nowTicks()) * kMillisecondsPerTick));
            page_announcer::quietPassed(quietEnds);  // slept until then
        }
        if (page_announcer::pending()) {
            yieldFor(std::clamp((tick - nowTicks()) * kMillisecondsPerTick, 0.0, kFrameMilliseconds));
            page_announcer::tellPending();
        }
        const double milliseconds = (tick - nowTicks()) * kMillisecondsPerTick;
        if (milliseconds <= 0) return;
        yieldFor(milliseconds);
    }

    // A link the learner's key ended says so in the line under the page.
    void scriptPlayed(bool keysLeftOut) override {
        if (keysLeftOut) tarnivel_web_note(kLinkEndedNote);
        if (!atOnce_) return;
        atOnce_ = false;
        start_ = emscripten_get_now() - virtualTicks_ * kMillisecondsPerTick;
        tarnivel_web_played();
        if (unshownTitle_) showTitle(*unshownTitle_);
        if (unshown_) display_.setPage(*unshown_);
        display_.show();
    }

    bool clockIsVirtual() const override { return atOnce_; }

    bool hasPointer() const override { return true; }
    void pointerOverKey(bool over) override { tarnivel_web_pointer_over_key(over ? 1 : 0); }

    bool takeEvent(InputEvent& event) override {
        yieldWhenBusy();
        char name[kLongestKeyName + 1];
        while (tarnivel_web_take_key(name, sizeof name) > 0) {
            if (auto pointer = pointerEventOfPageName(name)) {
                if (atOnce_) continue;  // while a link plays, the page is not shown yet
                event = *pointer;
                return true;
            }
            if (auto key = keyOfPageName(name)) {
                event = {InputEvent::Kind::Key, *key};
                return true;
            }
        }
        return false;
    }

    // While a link plays, only the last page counts: it is taken when the keys have played.
    void present(const Screen& page) override {
        if (atOnce_) {
            unshown_ = &page;
        } else {
            display_.setPage(page);
        }
    }

    // While a link plays, its tones are skipped: they belong to the way there.
    void playTone(int frequencyHz, int ticks) override {
        if (!atOnce_) tarnivel_web_tone(frequencyHz, ticks / kTicksPerSecond);
    }

    // Queued tones go on sounding in the page; there is nothing to wait for.
    void finish(bool) override {
        scriptPlayed(false);
        display_.show();
    }

    // While a link plays, the tab is named once it has played, after the page it reached.
    void setTitle(const std::string& title) override {
        if (atOnce_) {
            unshownTitle_ = title;
        } else {
            showTitle(title);
        }
    }

private:
    // A stretch of work gives the tab back now and then (without showing the page while
    // a link plays), so that the browser takes keys meanwhile.
    void yieldWhenBusy() {
        if (emscripten_get_now() - lastYield_ <= kLongestBusyMilliseconds) return;
        if (!atOnce_) display_.show();
        yieldFor(0);
    }

    void yieldFor(double milliseconds) {
        tarnivel_web_wait(milliseconds);
        lastYield_ = emscripten_get_now();
    }

    WebDisplay display_;
    bool atOnce_;
    const Screen* unshown_ = nullptr;  // the page as a link's keys left it
    std::optional<std::string> unshownTitle_;
    double virtualTicks_ = 0;
    double start_ = 0;
    double lastYield_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeWebBackend(const Options& options, std::string&) {
    return std::make_unique<WebBackend>(options.keys.has_value());
}

void setTouchKeysOfTitle(std::function<TouchKeyNames(const std::string& title)> keysOf) {
    touchKeysOfTitle() = std::move(keysOf);
}

}  // namespace tarnivel
