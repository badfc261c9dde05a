// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The run: which backend serves the core, the key script, and the poll point where
// input is taken in, frames are shown and key handlers run.
#pragma once

#include <cstdint>

#include "platform/backends/backend.h"

namespace tarnivel {

class KeyScript;

namespace runtime {

// What the program is doing at a poll point, which decides whether a scripted key
// may arrive and whether the window may sleep until input.
enum class Wait {
    Tick,          // a tick of a delay: the program does not look at its keys
    Step,          // a one-off look at the keys between steps
    ForKey,        // waiting for the learner; a key already waiting answers the wait
    ForNewPress,   // waiting for a new press (waitForKey): a waiting key does not count
};

// Installs the backend (and optional script) for the run; both must outlive it.
void install(Backend* backend, KeyScript* script);
Backend& backend();

double nowTicks();
// Takes in script keys and backend input, shows the frame if it changed, runs the
// pending key handlers. Throws QuitRequested when the window is closed and
// ScriptFinished when a scripted run waits for the learner with no keys left.
void pollPoint(Wait wait);
// The program is about to change how keys are taken (a trap, the start of a wait for a
// new press): a key pressed before comes first, as it would have at the last poll point.
void beforeKeysChange();
// The program tick at whose first poll point a replay finds the page shown now.
long tickOfTheShownPage();
// Keys pressed that have not reached the program yet.
bool keysHeldBack();
// The waiting keys are discarded: so are pressed keys that have not come yet.
void discardPressedKeys();
// Sleeps until the tick or input; a scripted step that falls due earlier shortens the
// sleep, and one that is due already ends it at once.
void sleepUntil(double tick);
// A timed scripted step is due: the next poll point takes it.
bool scriptStepDue();
// The program waits for the learner and nothing has come: sleep until input or the
// script's next timed key; a scripted run that has used up its script ends here.
void idle();
// Ends a scripted run whose script is used up (throws ScriptFinished), else nothing.
void endIfScriptDone();
// The run's key script (nothing if it has none).
const KeyScript* script();
// How many keys have been delivered so far in this run.
std::uint64_t keysDelivered();
// Whether the run ends when its script is used up (headless), or the learner goes on.
void setEndsWithScript(bool ends);

}  // namespace runtime
}  // namespace tarnivel
