// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/sdl_speaker.h"

#include <iostream>
#include <limits>

#include "platform/run/quiet_standard_error.h"

namespace tarnivel {

namespace {
constexpr auto kCloseAfterSilence = std::chrono::seconds(2);
constexpr int kBufferSamples = 512;  // 12 ms: a tone starts without a noticeable delay
}  // namespace

SdlSpeaker::~SdlSpeaker() { close(); }

// While the sound libraries look for a device they write their own complaints (ALSA
// eight lines when there is no card); the learner gets the one line below instead.
void SdlSpeaker::start() {
    const bool initialised = [] {
        const QuietStandardError quiet;
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }();
    available_ = initialised && open();
    if (!available_) {
        std::cerr << "tarnivel: no sound (" << SDL_GetError() << "); running silently\n";
        // Shut down, so that none of its threads (such as one looking for new devices)
        // wakes the program while it waits for a key.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    close();
}

bool SdlSpeaker::open() {
    const QuietStandardError quiet;
    SDL_AudioSpec want{};
    want.freq = kRateHz;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = [](void* self, Uint8* stream, int bytes) {
        static_cast<SdlSpeaker*>(self)->wave_.render(reinterpret_cast<std::int16_t*>(stream), bytes / 2);
    };
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
}

void SdlSpeaker::close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

bool SdlSpeaker::silent() {
    if (!device_) return true;
    SDL_LockAudioDevice(device_);
    const bool idle = wave_.idle();
    SDL_UnlockAudioDevice(device_);
    return idle;
}

void SdlSpeaker::play(int frequencyHz, double seconds) {
    if (!available_) return;
    if (!device_ && !open()) return;
    SDL_LockAudioDevice(device_);
    wave_.queue(frequencyHz, seconds);
    SDL_UnlockAudioDevice(device_);
    wasSilent_ = false;
}

double SdlSpeaker::rest() {
    constexpr double kCheckWhilePlayingSeconds = 0.25;
    if (!device_) return std::numeric_limits<double>::infinity();
    if (!silent()) return kCheckWhilePlayingSeconds;
    const auto now = std::chrono::steady_clock::now();
    if (!wasSilent_) {
        wasSilent_ = true;
        silentSince_ = now;
    }
    const auto left = kCloseAfterSilence - (now - silentSince_);
    if (left <= std::chrono::steady_clock::duration::zero()) {
        close();
        return std::numeric_limits<double>::infinity();
    }
    return std::chrono::duration<double>(left).count();
}

void SdlSpeaker::drain() {
    while (!silent()) SDL_Delay(10);
    if (device_) SDL_Delay(50);  // the last buffer leaves the device
}

}  // namespace tarnivel
