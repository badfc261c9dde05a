// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the program takes, written as a key script that replays the run: a key taken
// where the program waits for the learner is written plain; any other key after
// <wait:S>, the program time since the key before, so that it comes at the same tick.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/keys/keyboard.h"

namespace tarnivel::key_recording {

// Receives one line of script for each key taken, in order; returns false when it could
// not write it.
using LineSink = std::function<bool(const std::string& line)>;

// A new run: nothing recorded yet, program time 0. The sink may be empty (the keys are
// then kept only for scriptSinceMark).
void start(LineSink sink);
// A key reached the program at program tick `tick`; atLearnerWait: where the program
// waits for the learner, so that a plain key comes there; aloneInTheBuffer: no trap took
// it and no other key was waiting.
void delivered(const Key& key, bool atLearnerWait, long tick, bool aloneInTheBuffer);
// The program waited for the learner and no key came (at the program tick now; keys
// typed ahead may be waiting).
void learnerWaitPassed();
// A wait for the learner that a waiting key answers finds the one key delivered since
// the last look: typed ahead of the first such wait since the key before, it is written
// plain, as a plain key comes there in a replay.
void readAtPrompt(long tick);
// The program looked at its keys or ran a key's handler: the keys delivered so far were
// taken and are written. Keys never taken by the end of the run are left out.
void taken();

// Keys the script cannot name are written as the nearest key it can ("<scan:71> as <Up>").
const std::vector<std::string>& inexactKeys();
// The sink failed to write a line.
bool writeFailed();

// A place the learner can return to, and the script that leads there from the start
// (for a link to the state on screen: the path, then the keys taken since). A path that
// differs from the one before ends with the keys taken last (or is empty: the start), so
// a replay comes to the mark as long after its last key as this run did; a timed first
// key since the mark then comes as long after the mark as it came here. Where keys were
// typed ahead of the return, the mark before stays.
void mark(const std::string& pathToHere);
std::string scriptSinceMark();
// The same, for a program that runs on: where it has not waited for the learner since
// the last key (an animation that key set going), the script ends with the program time
// since that key, so that it leads as far into what runs as this run has come.
std::string scriptIntoWhatRuns();

// The script token for a key, and whether it names exactly that key.
std::string tokenFor(const Key& key, bool& exact);
// "<wait:S>" for whole ticks, with the fewest decimals that give back the same ticks.
std::string waitToken(long ticks);

}  // namespace tarnivel::key_recording
