// The core's side of the keyboard: where input from a backend or a script arrives.
#pragma once

#include "platform/keyboard.h"

namespace tarnivel::key_queue {

// A key press arrives: traced, then either a pending handler call (trapped key) or a
// waiting key.
void deliver(const Key& key);
// Runs the handlers of pending trapped presses, one call per press, never nested.
void runPendingHandlers();
bool hasWaitingKey();
// Set by every press; cleared when a wait for a new press begins.
bool pressedSinceClear();
void clearPressed();
// Forgets keys, traps, handlers and pending presses (a new run, or a test).
void reset();

}  // namespace tarnivel::key_queue
