// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/idle_turns.h"

#include <cstdint>

#include "platform/keys/key_script.h"
#include "platform/outputs/trace.h"
#include "platform/page/screen.h"
#include "platform/run/clock.h"
#include "platform/run/runtime.h"

namespace tarnivel::runtime {

namespace {

// The last turn of a prompt cycle that no key interrupted.
struct IdleTurn {
    long tick = -1;  // -1: none yet
    std::uint64_t deliveries = 0;
    Screen page;
};

// Made at the first prompt cycle: made at compile time (its tick is not 0) it would take
// its page's 300 KB in the program file.
IdleTurn& lastTurn() {
    static IdleTurn* const t = new IdleTurn();
    return *t;
}

bool samePicture(const Screen& a, const Screen& b) {
    return a.pixels == b.pixels && a.backgroundColour == b.backgroundColour;
}

}  // namespace

void forgetIdleTurns() { lastTurn().tick = -1; }

void passIdleTurns() {
    IdleTurn& last = lastTurn();
    const KeyScript* script = runtime::script();
    const auto deadline = script ? script->nextDeadline() : std::nullopt;
    if (!backend().clockIsVirtual() || trace::enabled() || !deadline || script->nextStepIsUntimed()) {
        last.tick = -1;
        return;
    }
    long now = currentTick();
    const long turnTicks = now - last.tick;
    if (last.tick >= 0 && turnTicks > 0 && last.deliveries == keysDelivered() && samePicture(last.page, screen())) {
        // Leave at least one whole turn before the step, so that it comes in the same phase.
        const long skippedTurns = (*deadline - now) / turnTicks - 1;
        if (skippedTurns > 0) {
            now += skippedTurns * turnTicks;
            backend().sleepUntil(static_cast<double>(now));
            advanceProgramTick(skippedTurns * turnTicks);
        }
    } else {
        last.page = screen();
        last.deliveries = keysDelivered();
    }
    last.tick = now;
}

}  // namespace tarnivel::runtime
