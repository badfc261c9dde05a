// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/clock.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/backend.h"
#include "platform/run/runtime.h"

namespace tarnivel {

namespace {
long programTicks = 0;
}  // namespace

long currentTick() { return static_cast<long>(std::floor(runtime::nowTicks())); }
long programTick() { return programTicks; }
void resetProgramTick() { programTicks = 0; }
void advanceProgramTick(long ticks) { programTicks += ticks; }

int ticksFor(double seconds) {
    const long ticks = std::lround(seconds * kTicksPerSecond);
    return ticks > 0 ? static_cast<int>(ticks) : 0;
}

void delaySeconds(double seconds) { delayTicks(ticksFor(seconds)); }

void delayTicks(int ticks) {
    const long start = currentTick();
    const long programStart = programTicks;
    // Program time counts the boundaries this delay has passed, each once however late
    // the window came to it; a delay inside a key handler has counted its own already.
    const auto countPassedBoundaries = [&](int upTo) {
        programTicks = std::max(programTicks, programStart + std::min<long>(upTo, currentTick() - start));
    };
    runtime::pollPoint(runtime::Wait::Tick);  // even a zero-tick delay lets handlers run
    // On a real clock the delay sleeps through to its end, and each boundary it passed
    // has its poll point when it wakes; whatever wakes it sooner (a key) brings back one
    // sleep per boundary, so that the key is taken at the next boundary, as ever.
    bool throughToEnd = !runtime::backend().clockIsVirtual();
    for (int i = 1; i <= ticks; ++i) {
        const double boundary = static_cast<double>(start + i);
        while (runtime::nowTicks() < boundary) {
            const double until = throughToEnd ? static_cast<double>(start + ticks) : boundary;
            runtime::sleepUntil(until);
            throughToEnd = throughToEnd && runtime::nowTicks() >= until;
            countPassedBoundaries(i);
            // A timed key comes at once; at the boundary itself it comes at the boundary's
            // poll point, the one a key pressed in a window comes at.
            if (runtime::nowTicks() < boundary && runtime::scriptStepDue()) runtime::pollPoint(runtime::Wait::Tick);
        }
        countPassedBoundaries(i);
        runtime::pollPoint(runtime::Wait::Tick);
    }
}

}  // namespace tarnivel
