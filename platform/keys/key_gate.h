// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// When a key pressed on a backend reaches the program. It reaches it only at a moment a
// key script can name, so that a recording of the run replays it exactly:
// - where the program waits for the learner (a plain key in the script), or
// - at the first poll point of a program tick, or the one right after a delivered key
//   (a key after <wait:S>).
// A key that no trap takes may also come later in that tick, up to the moment the
// program first looks at its keys, which is the same for the program. Until then it is
// held: held keys come one per poll point, as a script's keys do.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "platform/keys/keyboard.h"

namespace tarnivel {

class KeyGate {
public:
    // What a poll point is for the keys.
    enum class Moment {
        Tick,         // a tick of a delay: the program does not look at its keys
        Look,         // the program looks at its keys (a one-off check, or a wait that a waiting key answers)
        LearnerWait,  // the program waits for the learner and a key would answer the wait
    };
    using IsTrapped = std::function<bool(const Key&)>;

    // A key was pressed; beyond the key buffer (waiting and held keys together) it is lost.
    void pressed(const Key& key, std::size_t waitingKeys);
    // A poll point begins at this program tick.
    void beginPoll(long programTick);
    // The held key that comes at this poll point, if any (taken out of the gate).
    std::optional<Key> keyForPoll(Moment moment, const IsTrapped& trapped);
    // A key, held or scripted, came at this poll point.
    void deliveredAtPoll();
    // The program looks at its keys or changes how they are taken (a trap, the start of
    // a wait for a new press): the held key that must come first, if any.
    std::optional<Key> keyBeforeLook(const IsTrapped& trapped);
    bool holdsKeys() const { return !held_.empty(); }
    // The program discards its waiting keys: held keys that no trap takes go too.
    void discardUntrapped(const IsTrapped& trapped);

private:
    std::optional<Key> release(bool atItsScriptPlace);

    std::deque<Key> held_;
    long lastPollTick_ = -1;
    bool firstPollOfTick_ = false;   // this poll point is where a key after <wait:S> comes
    bool pollAfterDelivery_ = true;  // the next poll point may bring a key at once
    bool deliveredHere_ = false;
    bool unlookedSinceFirstPoll_ = false;  // nothing looked at the keys since this tick's first poll point
    bool missedALook_ = false;             // the held key could not come when the program looked
};

}  // namespace tarnivel
