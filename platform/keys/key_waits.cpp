// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_waits.h"

#include "platform/keys/key_queue.h"
#include "platform/run/idle_turns.h"
#include "platform/run/runtime.h"

namespace tarnivel {

Key readKey() {
    runtime::pollPoint(runtime::Wait::Step);
    return key_queue::takeWaitingKey();
}

bool keyWaiting() {
    runtime::pollPoint(runtime::Wait::Step);
    return key_queue::hasWaitingKey();
}

// The poll comes first, so that keys it brings in are discarded too.
void discardWaitingKeys() {
    runtime::pollPoint(runtime::Wait::Step);
    runtime::discardPressedKeys();
    key_queue::discardWaitingKeys();
}

Key promptReadKey() {
    runtime::pollPoint(runtime::Wait::ForKey);
    // One pass without a loop: the prompt cycle around this call does the repeating.
    if (!key_queue::hasWaitingKey()) {
        runtime::endIfScriptDone();
        runtime::passIdleTurns();
    }
    return key_queue::takeWaitingKey();
}

void awaitKeyWaiting() {
    for (;;) {
        runtime::pollPoint(runtime::Wait::ForKey);
        // Looked at before idling, so a key that is already there ends the wait without a sleep.
        if (key_queue::hasWaitingKey()) return;
        runtime::idle();
    }
}

Key awaitKey() {
    awaitKeyWaiting();
    return key_queue::takeWaitingKey();
}

void waitForKey() {
    runtime::beforeKeysChange();
    key_queue::clearPressed();
    for (;;) {
        runtime::pollPoint(runtime::Wait::ForNewPress);
        // Tests the press flag and not the queue: an older waiting key does not end the wait,
        // while a trapped press does, though it never joins the queue.
        if (key_queue::pressedSinceClear()) return;
        runtime::idle();
    }
}

}  // namespace tarnivel
