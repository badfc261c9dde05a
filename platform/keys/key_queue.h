// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The key queue: where input from a backend or a script arrives, as waiting keys and
// pending presses of trapped keys.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/keys/key_names.h"

namespace tarnivel::key_queue {

inline constexpr std::size_t kKeyBufferSize = 15;  // as many as the PC's keyboard buffer holds: later keys are dropped

// A key press arrives: traced, then either a pending handler call (trapped key) or a
// waiting key.
void deliver(const Key& key);
// Keys typed ahead of a trap that is on now: from the front of the buffer, in order, a
// key that a trap takes becomes a pending handler call; true if one did.
bool trapWaitingKeys();
// Runs the handlers of pending trapped presses, one call per press, never nested.
void runPendingHandlers();
// A trap is off: its presses not handled yet are forgotten.
void forgetPendingPresses(int keyNumber);
// The oldest waiting key, taken from the queue ("" if none).
Key takeWaitingKey();
void discardWaitingKeys();
bool hasWaitingKey();
std::size_t waitingKeyCount();
std::vector<Key> waitingKeys();  // oldest first
// Set by every press; cleared when a wait for a new press begins.
bool pressedSinceClear();
void clearPressed();
// Forgets keys, traps, handlers and pending presses (a new run, or a test).
void reset();

}  // namespace tarnivel::key_queue
