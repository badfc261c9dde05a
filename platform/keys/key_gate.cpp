// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_gate.h"

#include <algorithm>

#include "platform/keys/key_queue.h"

namespace tarnivel {

void KeyGate::pressed(const Key& key, std::size_t waitingKeys) {
    if (waitingKeys + held_.size() < key_queue::kKeyBufferSize) held_.push_back(key);
}

void KeyGate::beginPoll(long programTick) {
    // The poll point after a key at its script place counts as a first one even within the same
    // tick, which lets held keys follow one another.
    firstPollOfTick_ = programTick > lastPollTick_ || pollAfterDelivery_;
    lastPollTick_ = programTick;
    pollAfterDelivery_ = false;
    deliveredHere_ = false;
    if (firstPollOfTick_) unlookedSinceFirstPoll_ = true;
}

std::optional<Key> KeyGate::keyForPoll(Moment moment, const IsTrapped& trapped) {
    std::optional<Key> key;
    // At most one key comes per poll point, be it held or scripted.
    if (!deliveredHere_ && !held_.empty()) {
        if (moment == Moment::LearnerWait) {
            key = release(true);
        } else if (trapped(held_.front())) {
            // A trapped key's handler runs where it comes: only its script place will do.
            if (firstPollOfTick_) key = release(true);
        } else if (moment == Moment::Look) {
            // Before the tick's first look the key may still come at a later poll point; release
            // is then told that this is not its script place.
            if (unlookedSinceFirstPoll_) key = release(firstPollOfTick_);
            else missedALook_ = true;
        } else if (firstPollOfTick_ && missedALook_) {
            // A key that missed a look no longer waits for the next one: it comes at the next
            // first poll point, even in the middle of a delay.
            key = release(true);
        }
    }
    // A look closes the tick's window whether or not it brought a key.
    if (moment != Moment::Tick) unlookedSinceFirstPoll_ = false;
    return key;
}

void KeyGate::deliveredAtPoll() {
    deliveredHere_ = true;
    pollAfterDelivery_ = true;
    unlookedSinceFirstPoll_ = false;
}

std::optional<Key> KeyGate::keyBeforeLook(const IsTrapped& trapped) {
    std::optional<Key> key;
    if (!held_.empty()) {
        // A trapped key is kept back here, as its handler would run at a place no script can name.
        if (unlookedSinceFirstPoll_ && !trapped(held_.front())) key = release(false);
        else missedALook_ = true;
    }
    unlookedSinceFirstPoll_ = false;
    return key;
}

void KeyGate::discardUntrapped(const IsTrapped& trapped) {
    std::erase_if(held_, [&](const Key& key) { return !trapped(key); });
    // The flag speaks of a held key, so it must not outlive the last one.
    if (held_.empty()) missedALook_ = false;
}

std::optional<Key> KeyGate::release(bool atItsScriptPlace) {
    Key key = held_.front();
    held_.pop_front();
    deliveredHere_ = true;
    pollAfterDelivery_ = atItsScriptPlace;
    unlookedSinceFirstPoll_ = false;
    missedALook_ = false;
    return key;
}

}  // namespace tarnivel
