// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker: a square wave, like a PC speaker's.
#pragma once

namespace tarnivel {

inline constexpr int kLowestToneHz = 37;

// 800 Hz for about a quarter second, then a pause of 8 ticks; waits for both.
void beep();
// Queues a tone and returns at once; queued tones sound one after another.
// Frequencies below 37 Hz are raised to 37.
void playTone(int frequencyHz, int ticks);

}  // namespace tarnivel
