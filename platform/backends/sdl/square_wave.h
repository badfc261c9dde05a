// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The tone queue of the speaker, rendered as a square wave into audio samples.
#pragma once

#include <cstdint>
#include <deque>

namespace tarnivel {

class SquareWave {
public:
    explicit SquareWave(int sampleRateHz) : sampleRateHz_(sampleRateHz) {}

    void queue(int frequencyHz, double seconds);
    // Fills the buffer: the queued tones one after another, silence when none is left.
    void render(std::int16_t* samples, int count);
    bool idle() const { return tones_.empty(); }

private:
    struct Tone {
        int frequencyHz;
        long samplesLeft;
    };
    int sampleRateHz_;
    std::deque<Tone> tones_;
    double phase_ = 0;  // position in the current period, 0..1
};

}  // namespace tarnivel
