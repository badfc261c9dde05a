// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <langinfo.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <deque>
#include <optional>
#include <iostream>

#include "platform/backends/sdl/input_wait.h"
#include "platform/backends/sdl/lost_window.h"
#include "platform/backends/sdl/sdl_display.h"
#include "platform/backends/sdl/sdl_speaker.h"
#include "platform/run/clock.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"
#include "platform/keys/keyboard.h"

namespace tarnivel {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;  // show a changed page at most this often

using Clock = std::chrono::steady_clock;

// Scan-code keys of the keyboard, as the program reads them.
std::optional<Key> keyOf(const SDL_Keysym& sym) {
    switch (sym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keys::kEnter;
        case SDLK_ESCAPE: return keys::kEscape;
        case SDLK_BACKSPACE: return keys::kBackspace;
        case SDLK_UP: return keys::kUp;
        case SDLK_DOWN: return keys::kDown;
        case SDLK_LEFT: return keys::kLeft;
        case SDLK_RIGHT: return keys::kRight;
        default: break;
    }
    if (sym.sym >= SDLK_F1 && sym.sym <= SDLK_F12) return keys::function(sym.sym - SDLK_F1 + 1);
    return std::nullopt;
}

// SDL gives window titles to X11 in the character set of the C library's locale; a
// UTF-8 one (the learner's, else C.UTF-8) keeps "ä" and "–" in the title.
void useUtf8Characters() {
    if (!std::setlocale(LC_CTYPE, "") || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

// Alt+G, the key the printing hints name, and PrintScreen save the page as a picture.
bool isPictureKey(const SDL_Keysym& sym) {
    return (sym.sym == SDLK_g && (sym.mod & KMOD_ALT)) || sym.sym == SDLK_PRINTSCREEN;
}

// Without XDG_RUNTIME_DIR no Wayland compositor can be found, and looking for one makes
// libwayland print a line of its own: SDL tries its other drivers only, in its order.
void leaveOutUnreachableWayland() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    const char* waylandDisplay = SDL_getenv("WAYLAND_DISPLAY");
    if ((runtimeDir && *runtimeDir) || (waylandDisplay && waylandDisplay[0] == '/')) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override {
        speaker_.reset();
        if (displayConnectionLost()) {
            // The process ends; the display has nothing more to say, and Xlib may still
            // hold the connection the break was thrown out of.
            if (display_) display_->forgetWindow();
            display_.reset();
            return;
        }
        if (handCursor_) SDL_FreeCursor(handCursor_);
        if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
        display_.reset();
        SDL_Quit();
    }

    // A display lost while the window opens still gives a backend: the run starts and
    // ends at its first poll point, as if the learner had closed the window.
    bool open(const Options& options, std::string& error) {
        useUtf8Characters();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the run's own handlers end it in order
        watchForLostWindow();
        leaveOutUnreachableWayland();
        speaker_ = std::make_unique<SdlSpeaker>();
        try {
            const ThrowOnBrokenConnection throwing;
            const bool displayAnswered = displayAnswers();
            const bool initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
            if (initialised) watchForLostWindow();
            if (!initialised || !onARealDisplay()) {
                if (displayAnswered) {
                    noteDisplayLost();
                    throw DisplayConnectionBroken{};
                }
                error = initialised ? "no display to open a window on; use --headless to run without one"
                                    : std::string("cannot open a window (") + SDL_GetError() +
                                          "); use --headless to run without one";
                return false;
            }
            display_ = std::make_unique<SdlDisplay>();
            if (!display_->open(options, error)) return false;
            watchWindow(display_->window());
            inputWait_.watchDisplay(display_->window());
            SDL_StartTextInput();
        } catch (const DisplayConnectionBroken&) {
        }
        start_ = Clock::now();  // tick 0: the window is there (or known to be lost)
        return true;
    }

    double nowTicks() override {
        return std::chrono::duration<double>(Clock::now() - start_).count() * kTicksPerSecond;
    }

    // Input, a stop signal, the tick, the next frame or the speaker's next look ends the wait.
    void sleepUntil(double tick) override {
        withDisplay([&] {
            showPendingFrame();
            double seconds = std::min((tick - nowTicks()) / kTicksPerSecond, speaker().rest());
            if (display_->pending()) seconds = std::min(seconds, secondsUntilNextFrame());
            if (held_) seconds = std::min(seconds, std::chrono::duration<double>(held_->next - Clock::now()).count());
            if (seconds <= 0) return;
            inputWait_.wait(seconds);
            pumpEvents();
        });
    }

    void wakeOnStop(int descriptor) override { inputWait_.watchStops(descriptor); }

    bool takeEvent(InputEvent& event) override {
        withDisplay([&] { pumpEvents(); });
        if (windowLost() && (events_.empty() || events_.back().kind != InputEvent::Kind::Quit)) {
            events_.push_back({InputEvent::Kind::Quit, {}});
        }
        if (events_.empty()) return false;
        event = events_.front();
        events_.pop_front();
        return true;
    }

    void present(const Screen& page) override {
        withDisplay([&] {
            display_->setPage(page);
            showPendingFrame();
            hoverWhereTheMouseIs();
        });
    }

    void playTone(int frequencyHz, int ticks) override { speaker().play(frequencyHz, ticks / kTicksPerSecond); }

    void setTitle(const std::string& title) override {
        withDisplay([&] { display_->setTitle(title); });
    }

    void finish(bool letTonesSound) override {
        withDisplay([&] { display_->show(); });
        if (letTonesSound && speakerStarted_) speaker_->drain();
    }

private:
    // Runs what asks SDL about the display, while there is one: a connection found
    // broken on the way is thrown out of, and nothing is asked of it again.
    template <typename Call>
    void withDisplay(Call&& call) {
        if (!display_ || displayConnectionLost()) return;
        try {
            const ThrowOnBrokenConnection throwing;
            call();
        } catch (const DisplayConnectionBroken&) {
        }
    }

    // With no display SDL falls back to drawing nowhere; that is no window for a learner,
    // unless someone asked for such a driver by name.
    static bool onARealDisplay() {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const bool drawsNowhere = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        return !drawsNowhere || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    }

    // The audio device is looked for once the first page waits or a tone comes, so that
    // the window shows its first page without waiting for the sound system.
    SdlSpeaker& speaker() {
        if (!speakerStarted_) {
            speakerStarted_ = true;
            speaker_->start();
        }
        return *speaker_;
    }

    double secondsUntilNextFrame() const {
        return kFrameSeconds - std::chrono::duration<double>(Clock::now() - lastFrame_).count();
    }

    void showPendingFrame() {
        if (!display_->pending() || secondsUntilNextFrame() > 0) return;
        display_->show();
        lastFrame_ = Clock::now();
    }

    void pumpEvents() {
        if (windowLost()) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: events_.push_back({InputEvent::Kind::Quit, {}}); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        display_->invalidate();
                        display_->show();
                    }
                    break;
                case SDL_KEYDOWN:
                    windowKeyPressed_ = false;
                    if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                        (e.key.keysym.mod & KMOD_ALT)) {
                        if (!e.key.repeat) display_->toggleFullscreen();
                    } else if (isPictureKey(e.key.keysym)) {
                        windowKeyPressed_ = true;
                        if (!e.key.repeat) events_.push_back({InputEvent::Kind::SavePicture, {}});
                    } else if (auto key = keyOf(e.key.keysym)) {
                        events_.push_back({InputEvent::Kind::Key, *key});
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                        pressAt(display_->pagePointAt(e.button.x, e.button.y));
                    }
                    break;
                case SDL_FINGERDOWN: pressAt(display_->pagePointAtShare(e.tfinger.x, e.tfinger.y)); break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID) held_.reset();
                    break;
                case SDL_FINGERUP: held_.reset(); break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID) hoverAt(display_->pagePointAt(e.motion.x, e.motion.y));
                    break;
                case SDL_TEXTINPUT:
                    if (!windowKeyPressed_) typed(e.text.text);  // the picture key types no "g"
                    windowKeyPressed_ = false;
                    break;
                default: break;
            }
        }
        repeatHeldPress();
    }

    // A press of the mouse or a finger on the page goes to the core as its page pixel,
    // again and again while it is held.
    void pressAt(std::optional<PagePoint> point) {
        held_.reset();
        if (!point) return;
        events_.push_back(pointerEvent(InputEvent::Kind::Press, *point));
        held_ = Held{*point, Clock::now() + secondsOnClock(kPointerRepeatDelaySeconds)};
    }

    void repeatHeldPress() {
        if (!held_ || Clock::now() < held_->next) return;
        events_.push_back(pointerEvent(InputEvent::Kind::HeldPress, held_->point));
        held_->next = Clock::now() + secondsOnClock(kPointerRepeatIntervalSeconds);
    }

    // The page changed under a mouse that stands still: its cursor is looked at again.
    void hoverWhereTheMouseIs() {
        if (SDL_GetMouseFocus() != display_->window()) return;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        hoverAt(display_->pagePointAt(x, y));
    }

    // Off the page (on the bars) the pointer is over no key.
    void hoverAt(std::optional<PagePoint> point) {
        if (point) {
            if (!events_.empty() && events_.back().kind == InputEvent::Kind::Hover) events_.pop_back();  // the latest counts
            events_.push_back(pointerEvent(InputEvent::Kind::Hover, *point));
        } else {
            pointerOverKey(false);
        }
    }

    static InputEvent pointerEvent(InputEvent::Kind kind, PagePoint point) { return {kind, {}, point.x, point.y}; }
    static Clock::duration secondsOnClock(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

public:
    bool hasPointer() const override { return true; }

    // A hand over a place that presses a key, else the arrow.
    void pointerOverKey(bool pressable) override {
        withDisplay([&] {
            if (!handCursor_) {
                handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
                arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
            }
            SDL_Cursor* wanted = pressable ? handCursor_ : arrowCursor_;
            if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
        });
    }

private:
    // Characters as typed on the learner's layout; those outside code page 437 are ignored.
    void typed(const char* utf8) {
        if ((SDL_GetModState() & KMOD_LALT) != 0) return;  // Alt+key is no character; AltGr is
        std::string_view text(utf8);
        for (std::size_t i = 0; i < text.size();) {
            const auto code = cp437Code(decodeUtf8(text, i));
            if (code && *code >= 32) events_.push_back({InputEvent::Kind::Key, Key(1, static_cast<char>(*code))});
        }
    }

    std::unique_ptr<SdlDisplay> display_;
    std::unique_ptr<SdlSpeaker> speaker_;
    bool speakerStarted_ = false;
    Clock::time_point lastFrame_{};
    Clock::time_point start_{};
    std::deque<InputEvent> events_;
    InputWait inputWait_;
    bool windowKeyPressed_ = false;  // the last key was the window's own: its text is dropped
    struct Held {
        PagePoint point;
        Clock::time_point next;  // when it is pressed again
    };
    std::optional<Held> held_;   // the pointer's press, not let go
    SDL_Cursor* handCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(const Options& options, std::string& error) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->open(options, error)) return nullptr;
    return backend;
}

}  // namespace tarnivel
