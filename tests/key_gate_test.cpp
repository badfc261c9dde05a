// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pressed keys reach the program only where a key script could bring them, so that a
// recording replays exactly.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/keys/key_gate.h"
#include "platform/keys/key_queue.h"

namespace tarnivel {
namespace {

// Steps: "+k" presses key k (">" is a trapped key); "tN", "lN", "wN" are poll points at
// program tick N (a tick of a delay, a look at the keys, a learner wait); "b" is a
// change of how keys are taken (a trap, a wait for a new press); "d" discards waiting
// keys. "=k" after a poll point or "b" is the key that comes there ("=-": none).
std::string runGate(const std::string& steps) {
    KeyGate gate;
    const KeyGate::IsTrapped trapped = [](const Key& key) { return key == ">"; };
    std::istringstream in(steps);
    std::string shown;
    for (std::string step; in >> step;) {
        const std::string what = step.substr(0, step.find('='));
        std::optional<Key> key;
        if (what[0] == '+') {
            gate.pressed(what.substr(1), 0);
        } else if (what == "b") {
            key = gate.keyBeforeLook(trapped);
        } else if (what == "d") {
            gate.discardUntrapped(trapped);
        } else {
            gate.beginPoll(std::stol(what.substr(1)));
            const auto moment = what[0] == 't'   ? KeyGate::Moment::Tick
                                : what[0] == 'l' ? KeyGate::Moment::Look
                                                 : KeyGate::Moment::LearnerWait;
            key = gate.keyForPoll(moment, trapped);
        }
        shown += what;
        if (step.find('=') != std::string::npos) shown.append("=").append(key.value_or("-"));
        shown += " ";
    }
    return shown;
}

TEST(KeyGate, PressedKeysComeWhereAScriptWouldBringThem) {
    for (const char* steps : {
             "+a t1=- t2=- w2=a ",        // held through a delay, plain at the learner wait
             "+a t1=- l1=a ",             // at the first look of its tick: the same as at its first poll point
             "t1=- l1=- +a l1=- t2=a ",   // pressed after a look: not at a later look of that tick
             "t1=- +> l1=- t2=> ",        // a trapped key only at the first poll point of a tick
             "+a +b w1=a l1=b ",          // two in one tick: the second at the poll point right after
             "t1=- +a +b l1=a l1=- t2=b ",  // came later than its place: the next one waits for a tick
             "t1=- +a b=a l1=- ",         // comes before the keys change, as it would have at t1
             "t1=- l1=- +a b=- t2=a ",    // too late for that: at the next tick
             "+a +> +b d t1=> w1=- ",     // discarding drops the keys no trap takes
         }) {
        EXPECT_EQ(runGate(steps), steps);
    }
}

TEST(KeyGate, KeysBeyondTheKeyBufferAreLost) {
    KeyGate gate;
    for (std::size_t i = 0; i < key_queue::kKeyBufferSize + 3; ++i) gate.pressed("a", 2);
    std::size_t delivered = 0;
    for (long tick = 1;; ++tick) {
        gate.beginPoll(tick);
        if (!gate.keyForPoll(KeyGate::Moment::LearnerWait, [](const Key&) { return false; })) break;
        ++delivered;
    }
    EXPECT_EQ(delivered, key_queue::kKeyBufferSize - 2);
}

}  // namespace
}  // namespace tarnivel
