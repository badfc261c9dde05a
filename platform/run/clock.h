// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick clock: one clock for the whole run, like a PC's timer. Tick k falls at
// start + k / 18.2065 s, whatever the drawing costs.
#pragma once

namespace tarnivel {

// The PC timer: 1193182 Hz / 65536 = 18.2065 ticks per second.
inline constexpr double kTicksPerSecond = 18.2065;

// Whole ticks since start-up.
long currentTick();
// The ticks the program has waited in delays since start-up: program time, the same
// in the window as headless whatever the drawing costs. A key script's waits count it.
long programTick();
void resetProgramTick();
// Turns of a prompt cycle that passed at once on a virtual clock count as waited.
void advanceProgramTick(long ticks);
// round(seconds x 18.2065), never negative.
int ticksFor(double seconds);
// Waits that many tick boundaries; every tick is a poll point (key handlers run there).
// Keys do not end it.
void delaySeconds(double seconds);
void delayTicks(int ticks);

}  // namespace tarnivel
