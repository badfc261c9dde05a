// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker: queued tones as a square wave. The audio device is open only while
// tones sound, so a silent program costs no CPU for audio.
#pragma once

#include <SDL.h>

#include <chrono>

#include "platform/backends/sdl/square_wave.h"

namespace tarnivel {

class SdlSpeaker {
public:
    SdlSpeaker() = default;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker();

    // Looks for an audio device; with none, says so once and stays silent.
    void start();
    void play(int frequencyHz, double seconds);
    // Called before the program sleeps: closes the device once it has been silent a
    // while. Returns the seconds until it wants to be called again (infinity: never).
    double rest();
    // Waits until the queued tones have sounded.
    void drain();

private:
    bool open();
    void close();
    bool silent();

    static constexpr int kRateHz = 44100;
    SquareWave wave_{kRateHz};
    SDL_AudioDeviceID device_ = 0;
    bool available_ = false;
    std::chrono::steady_clock::time_point silentSince_{};
    bool wasSilent_ = false;
};

}  // namespace tarnivel
