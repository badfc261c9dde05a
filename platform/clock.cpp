/*
 * Turns seconds into program ticks and waits them out one by one, giving the runtime a poll point
 * at each tick boundary so that handlers run during a delay.
 */
#include "platform/clock.h"

#include <cmath>

#include "platform/runtime.h"

namespace tarnivel {

long currentTick() { return static_cast<long>(std::floor(runtime::nowTicks())); }

int ticksFor(double seconds) {
    const long ticks = std::lround(seconds * kTicksPerSecond);
    return ticks > 0 ? static_cast<int>(ticks) : 0;
}

void delaySeconds(double seconds) { delayTicks(ticksFor(seconds)); }

void delayTicks(int ticks) {
    const long start = currentTick();
    runtime::pollPoint(runtime::Wait::Step);  // even a zero-tick delay lets handlers run
    for (int i = 1; i <= ticks; ++i) {
        // Boundaries count from the starting tick, so time spent in handlers does not lengthen the
        // delay tick by tick.
        const double boundary = static_cast<double>(start + i);
        while (runtime::nowTicks() < boundary) {
            runtime::sleepUntil(boundary);
            if (runtime::scriptStepDue()) runtime::pollPoint(runtime::Wait::Step);  // a timed key comes at once
        }
        runtime::pollPoint(runtime::Wait::Step);
    }
}

}  // namespace tarnivel
