// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_queue.h"

#include <algorithm>
#include <deque>

#include "platform/keys/key_traps.h"
#include "platform/outputs/trace.h"

namespace tarnivel::key_queue {

namespace {

struct QueueState {
    std::deque<Key> waiting;
    std::deque<int> pendingPresses;
    bool pressed = false;
    bool inHandler = false;
};

QueueState& state() {
    static QueueState s;
    return s;
}

// Number 0 means that the key has no trap number.
bool takenByTrap(int number) { return number != 0 && keyTrapEnabled(number); }

}  // namespace

void deliver(const Key& key) {
    QueueState& s = state();
    trace::key(keys::scriptName(key));
    // Set before the key is sorted, so even a press dropped from a full buffer counts.
    s.pressed = true;
    const int number = keyNumberOf(key);
    if (takenByTrap(number)) {
        s.pendingPresses.push_back(number);
    } else if (s.waiting.size() < kKeyBufferSize) {
        s.waiting.push_back(key);
    }
}

bool trapWaitingKeys() {
    QueueState& s = state();
    bool trapped = false;
    while (!s.waiting.empty()) {
        const int number = keyNumberOf(s.waiting.front());
        // Stops at the first key that no trap takes, to keep the typing order: with F1, a, F2
        // waiting and both function keys trapped, F1 becomes pending while a and F2 stay.
        if (!takenByTrap(number)) break;
        s.pendingPresses.push_back(number);
        s.waiting.pop_front();
        trapped = true;
    }
    return trapped;
}

void runPendingHandlers() {
    QueueState& s = state();
    // A handler may itself reach a poll point and come back here; presses that arrive meanwhile
    // stay pending for the outer loop.
    if (s.inHandler) return;
    while (!s.pendingPresses.empty()) {
        const int number = s.pendingPresses.front();
        // Taken out before the handler runs, so the handler may add or forget presses without
        // upsetting this loop.
        s.pendingPresses.pop_front();
        // Held as a copy, so the function stays alive while it runs even if the handler changes
        // its own trap.
        const std::function<void()> handler = key_traps::handlerOf(number);
        if (!handler) continue;
        // The destructor clears the flag even when a handler leaves by an exception; otherwise no
        // handler would run again until a reset.
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } running(s.inHandler);
        handler();
    }
}

// Drops every pending press of this key and keeps the others in order.
void forgetPendingPresses(int keyNumber) { std::erase(state().pendingPresses, keyNumber); }

Key takeWaitingKey() {
    auto& waiting = state().waiting;
    if (waiting.empty()) return {};
    Key key = waiting.front();
    waiting.pop_front();
    return key;
}

void discardWaitingKeys() { state().waiting.clear(); }
bool hasWaitingKey() { return !state().waiting.empty(); }
std::size_t waitingKeyCount() { return state().waiting.size(); }
std::vector<Key> waitingKeys() { return {state().waiting.begin(), state().waiting.end()}; }
bool pressedSinceClear() { return state().pressed; }
void clearPressed() { state().pressed = false; }

void reset() {
    // Traps and their handlers are kept in key_traps, so they need a reset of their own.
    state() = QueueState{};
    key_traps::reset();
}

}  // namespace tarnivel::key_queue
