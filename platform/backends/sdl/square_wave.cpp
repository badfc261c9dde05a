// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/square_wave.h"

#include <cmath>

namespace tarnivel {

namespace {
constexpr std::int16_t kAmplitude = 6000;  // a quiet speaker: a square wave is loud
}

void SquareWave::queue(int frequencyHz, double seconds) {
    // Rounds to whole samples: 0.25 s at 44100 per second gives 11025. A length that rounds to
    // zero or less queues nothing.
    const long samples = std::lround(seconds * sampleRateHz_);
    if (samples > 0) tones_.push_back({frequencyHz, samples});
}

void SquareWave::render(std::int16_t* samples, int count) {
    for (int i = 0; i < count; ++i) {
        if (tones_.empty()) {
            samples[i] = 0;
            continue;
        }
        Tone& tone = tones_.front();
        samples[i] = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
        // At 44100 samples per second, 441 Hz advances 0.01 per sample, so about 50 high, then 50
        // low. Phase and samplesLeft outlive the call, so a tone continues across buffers.
        phase_ += static_cast<double>(tone.frequencyHz) / sampleRateHz_;
        phase_ -= std::floor(phase_);
        if (--tone.samplesLeft <= 0) {
            // Invalidates the reference tone, so nothing may use it after this.
            tones_.pop_front();
            phase_ = 0;
        }
    }
}

}  // namespace tarnivel
