// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The calls that look at the keys or wait for the learner. Each is a poll point.
#pragma once

#include "platform/keys/key_names.h"

namespace tarnivel {

// One-off checks: they take only what is already there.
Key readKey();     // "" if no key is waiting
bool keyWaiting();
void discardWaitingKeys();

// Waits for the learner (the window sleeps, a script delivers its next key here):
// readKey at the start of a prompt cycle that goes on until a key comes.
Key promptReadKey();
// Sleeps until a key comes and returns it (a readKey loop that polls until a key comes).
Key awaitKey();
// Sleeps until a key is waiting; the key stays waiting.
void awaitKeyWaiting();
// Waits for a press made after the call begins (a key already waiting does not count);
// the key stays waiting, a trapped key ends the wait too and its handler runs.
void waitForKey();

}  // namespace tarnivel
