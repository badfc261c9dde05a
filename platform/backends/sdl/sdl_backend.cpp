#include "platform/backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <iostream>

#include "platform/backends/sdl/square_wave.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace tarnivel {

namespace {

constexpr int kAudioRateHz = 44100;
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

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override {
        if (audio_) SDL_CloseAudioDevice(audio_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool open(const Options& options, std::string& error) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless to run without one";
            return false;
        }
        const int scale = options.scale > 0 ? options.scale : fittingScale();
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow("Tarnivel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPageWidth * scale,
                                   kPageHeight * scale, flags);
        if (!window_) {
            error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless to run without one";
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // sharp pixels
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, kPageWidth, kPageHeight);  // keeps the aspect when resized
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, kPageWidth,
                                     kPageHeight);
        if (!texture_) {
            error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
            return false;
        }
        SDL_StartTextInput();
        openAudio();
        start_ = Clock::now();
        return true;
    }

    double nowTicks() override {
        return std::chrono::duration<double>(Clock::now() - start_).count() * kTicksPerSecond;
    }

    void sleepUntil(double tick) override {
        showPendingFrame();
        if (!events_.empty()) return;
        double seconds = (tick - nowTicks()) / kTicksPerSecond;
        if (framePending_) seconds = std::min(seconds, secondsUntilNextFrame());
        if (seconds <= 0) return;
        if (std::isinf(seconds)) {
            SDL_WaitEvent(nullptr);
        } else {
            SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
        }
        pumpEvents();
    }

    bool takeEvent(InputEvent& event) override {
        pumpEvents();
        if (events_.empty()) return false;
        event = events_.front();
        events_.pop_front();
        return true;
    }

    void present(const Screen& page) override {
        for (int i = 0; i < kPageWidth * kPageHeight; ++i) {
            const Rgb c = attributeRgb(page, page.pixels[i]);
            frame_[i * 3] = c.r;
            frame_[i * 3 + 1] = c.g;
            frame_[i * 3 + 2] = c.b;
        }
        framePending_ = true;
        showPendingFrame();
    }

    void playTone(int frequencyHz, int ticks) override {
        if (!audio_) return;
        SDL_LockAudioDevice(audio_);
        wave_.queue(frequencyHz, ticks / kTicksPerSecond);
        SDL_UnlockAudioDevice(audio_);
    }

    void finish(bool letTonesSound) override {
        framePending_ = true;
        lastFrame_ = {};
        showPendingFrame();
        if (!audio_ || !letTonesSound) return;
        for (;;) {
            SDL_LockAudioDevice(audio_);
            const bool idle = wave_.idle();
            SDL_UnlockAudioDevice(audio_);
            if (idle) break;
            SDL_Delay(10);
        }
        SDL_Delay(50);  // the last buffer leaves the device
    }

private:
    static int fittingScale() {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
        // Leave room for the window's title bar and borders.
        const int scale = std::min(usable.w / kPageWidth, (usable.h - 40) / kPageHeight);
        return std::max(1, scale);
    }

    void openAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::cerr << "tarnivel: no sound (" << SDL_GetError() << "); running silently\n";
            return;
        }
        SDL_AudioSpec want{};
        want.freq = kAudioRateHz;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = [](void* self, Uint8* stream, int bytes) {
            static_cast<SdlBackend*>(self)->wave_.render(reinterpret_cast<std::int16_t*>(stream), bytes / 2);
        };
        want.userdata = this;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!audio_) {
            std::cerr << "tarnivel: no sound (" << SDL_GetError() << "); running silently\n";
            return;
        }
        SDL_PauseAudioDevice(audio_, 0);
    }

    double secondsUntilNextFrame() const {
        return kFrameSeconds - std::chrono::duration<double>(Clock::now() - lastFrame_).count();
    }

    void showPendingFrame() {
        if (!framePending_ || secondsUntilNextFrame() > 0) return;
        SDL_UpdateTexture(texture_, nullptr, frame_.data(), kPageWidth * 3);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        lastFrame_ = Clock::now();
        framePending_ = false;
    }

    void toggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        repaint();
    }

    void repaint() {
        framePending_ = true;
        lastFrame_ = {};
        showPendingFrame();
    }

    void pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: events_.push_back({InputEvent::Kind::Quit, {}}); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        repaint();
                    }
                    break;
                case SDL_KEYDOWN:
                    if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                        (e.key.keysym.mod & KMOD_ALT)) {
                        if (!e.key.repeat) toggleFullscreen();
                    } else if (auto key = keyOf(e.key.keysym)) {
                        events_.push_back({InputEvent::Kind::Key, *key});
                    }
                    break;
                case SDL_TEXTINPUT: typed(e.text.text); break;
                default: break;
            }
        }
    }

    // Characters as typed on the learner's layout; those outside code page 437 are ignored.
    void typed(const char* utf8) {
        if ((SDL_GetModState() & KMOD_LALT) != 0) return;  // Alt+key is no character; AltGr is
        std::string_view text(utf8);
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            const auto lead = static_cast<unsigned char>(text[i]);
            if (lead >= 0xF0) length = 4;
            else if (lead >= 0xE0) length = 3;
            else if (lead >= 0xC0) length = 2;
            try {
                const Cp437Text code = toCp437(text.substr(i, length));
                if (static_cast<unsigned char>(code[0]) >= 32) events_.push_back({InputEvent::Kind::Key, code});
            } catch (const std::invalid_argument&) {
            }
            i += length;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
    SquareWave wave_{kAudioRateHz};
    std::array<std::uint8_t, kPageWidth * kPageHeight * 3> frame_{};
    bool framePending_ = false;
    Clock::time_point lastFrame_{};
    Clock::time_point start_{};
    std::deque<InputEvent> events_;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(const Options& options, std::string& error) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->open(options, error)) return nullptr;
    return backend;
}

}  // namespace tarnivel
