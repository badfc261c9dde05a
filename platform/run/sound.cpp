// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/sound.h"

#include <algorithm>

#include "platform/run/clock.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"

namespace tarnivel {

namespace {
constexpr int kBeepHz = 800;
constexpr int kBeepToneTicks = 5;   // 0.27 s, about a quarter second
constexpr int kBeepPauseTicks = 8;  // 0.44 s
}  // namespace

void beep() {
    trace::beep();
    runtime::backend().playTone(kBeepHz, kBeepToneTicks);
    delayTicks(kBeepToneTicks + kBeepPauseTicks);
}

void playTone(int frequencyHz, int ticks) {
    frequencyHz = std::max(frequencyHz, kLowestToneHz);
    ticks = std::max(ticks, 0);
    trace::tone(frequencyHz, ticks);
    runtime::backend().playTone(frequencyHz, ticks);
}

}  // namespace tarnivel
