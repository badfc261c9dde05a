// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/keyboard.h"

#include <array>
#include <deque>
#include <map>

#include "platform/text/cp437.h"
#include "platform/keys/key_queue.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"

namespace tarnivel {

namespace keys {

// Built from a list of two characters, since a string literal with a leading zero byte would read
// as empty.
Key extended(unsigned char scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }

// Expects 1 to 12: any number outside 1 to 11 gives F12.
Key function(int n) {
    if (n >= 1 && n <= 10) return extended(static_cast<unsigned char>(ScanF1 + n - 1));
    return extended(n == 11 ? ScanF11 : ScanF12);
}

namespace {
// Built on first use and read in both directions, by scriptName and fromScriptName, so the two
// agree on every named key.
const std::map<std::string, Key>& namedKeys() {
    static const auto table = [] {
        std::map<std::string, Key> t{
            {"<Enter>", kEnter}, {"<Esc>", kEscape}, {"<Space>", kSpace}, {"<Backspace>", kBackspace},
            {"<Up>", kUp},       {"<Down>", kDown},  {"<Left>", kLeft},   {"<Right>", kRight},
            {"<Lt>", "<"},
        };
        for (int n = 1; n <= 12; ++n) t["<F" + std::to_string(n) + ">"] = function(n);
        return t;
    }();
    return table;
}
}  // namespace

std::string scriptName(const Key& key) {
    // Names go before plain characters: a bare "<" in a script would be refused as a bad token,
    // and a bare space would only separate tokens.
    for (const auto& [name, k] : namedKeys()) {
        if (k == key) return name;
    }
    if (key.size() == 1) return cp437ToUtf8(key);
    // An empty key gives "<scan:0>". The table has no scan names, so fromScriptName does not read
    // these back.
    return "<scan:" + std::to_string(key.size() > 1 ? static_cast<unsigned char>(key[1]) : 0) + ">";
}

std::optional<Key> fromScriptName(std::string_view name) {
    if (auto it = namedKeys().find(std::string(name)); it != namedKeys().end()) return it->second;
    return std::nullopt;
}

}  // namespace keys

int keyNumberOf(const Key& key) {
    if (key.size() != 2 || key[0] != '\0') return 0;
    // Unsigned, so that scan codes above 127 compare correctly where char is signed.
    const auto scan = static_cast<unsigned char>(key[1]);
    if (scan >= keys::ScanF1 && scan <= keys::ScanF10) return KeyF1 + (scan - keys::ScanF1);
    switch (scan) {
        case keys::ScanUp: return KeyCursorUp;
        case keys::ScanLeft: return KeyCursorLeft;
        case keys::ScanRight: return KeyCursorRight;
        case keys::ScanDown: return KeyCursorDown;
        case keys::ScanF11: return KeyF11;
        case keys::ScanF12: return KeyF12;
        default: return 0;
    }
}

namespace {

struct Trap {
    std::function<void()> handler;
    bool enabled = false;
};

// A delivered key goes into waiting or pendingPresses, never both. trapWaitingKeys can later move
// it from the first to the second.
struct KeyboardState {
    std::deque<Key> waiting;
    std::map<int, Trap> traps;
    std::deque<int> pendingPresses;
    // Set by every delivery, even of a key that is trapped or finds the buffer full.
    bool pressed = false;
    bool inHandler = false;
};

KeyboardState& state() {
    static KeyboardState s;
    return s;
}

}  // namespace

namespace key_queue {

void deliver(const Key& key) {
    KeyboardState& s = state();
    trace::key(keys::scriptName(key));
    s.pressed = true;
    const int number = keyNumberOf(key);
    // Trapped presses take no room in the key buffer, so they are kept even when it is full. Any
    // other key is then dropped, though it has been traced and counts as a press.
    if (number != 0 && s.traps[number].enabled) {
        s.pendingPresses.push_back(number);
    } else if (s.waiting.size() < key_queue::kKeyBufferSize) {
        s.waiting.push_back(key);
    }
}

bool trapWaitingKeys() {
    KeyboardState& s = state();
    bool trapped = false;
    while (!s.waiting.empty()) {
        const int number = keyNumberOf(s.waiting.front());
        // Stops at the first key without an active trap, so no press overtakes a key typed before
        // it: with Up trapped, the queue Up, a, Up gives up only its first key.
        if (number == 0 || !s.traps[number].enabled) break;
        s.pendingPresses.push_back(number);
        s.waiting.pop_front();
        trapped = true;
    }
    return trapped;
}

void runPendingHandlers() {
    KeyboardState& s = state();
    // A handler may reach a poll point itself. Presses that come meanwhile stay pending, and the
    // loop of the outer call runs them once the handler returns.
    if (s.inHandler) return;
    while (!s.pendingPresses.empty()) {
        const int number = s.pendingPresses.front();
        s.pendingPresses.pop_front();
        // A copy, so that the handler can set a new one for its own key while it runs. A press
        // without a handler is used up with no effect.
        const std::function<void()> handler = s.traps[number].handler;
        if (!handler) continue;
        // Clears the flag in its destructor, so that a handler left by an exception does not block
        // all later ones.
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } running(s.inHandler);
        handler();
    }
}

bool hasWaitingKey() { return !state().waiting.empty(); }
std::size_t waitingKeyCount() { return state().waiting.size(); }
std::vector<Key> waitingKeys() { return {state().waiting.begin(), state().waiting.end()}; }
bool pressedSinceClear() { return state().pressed; }
void clearPressed() { state().pressed = false; }
// Drops the traps and their handlers along with the keys.
void reset() { state() = KeyboardState{}; }

}  // namespace key_queue

namespace {
Key popWaiting() {
    auto& waiting = state().waiting;
    // An empty key stands for no key; front() on an empty queue would be undefined.
    if (waiting.empty()) return {};
    Key key = waiting.front();
    waiting.pop_front();
    return key;
}
}  // namespace

Key readKey() {
    runtime::pollPoint(runtime::Wait::Step);
    return popWaiting();
}

bool keyWaiting() {
    runtime::pollPoint(runtime::Wait::Step);
    return key_queue::hasWaitingKey();
}

void discardWaitingKeys() {
    runtime::pollPoint(runtime::Wait::Step);
    runtime::discardPressedKeys();
    state().waiting.clear();
}

Key promptReadKey() {
    runtime::pollPoint(runtime::Wait::ForKey);
    // Only an empty queue lets the script end the run or idle turns pass. The pop afterwards may
    // still find nothing, and the caller then gets an empty key.
    if (!key_queue::hasWaitingKey()) {
        runtime::endIfScriptDone();
        runtime::passIdleTurns();
    }
    return popWaiting();
}

void awaitKeyWaiting() {
    for (;;) {
        runtime::pollPoint(runtime::Wait::ForKey);
        if (key_queue::hasWaitingKey()) return;
        runtime::idle();
    }
}

Key awaitKey() {
    awaitKeyWaiting();
    return popWaiting();
}

void waitForKey() {
    runtime::beforeKeysChange();
    // Cleared before the first poll, so a press delivered by that poll already counts.
    key_queue::clearPressed();
    for (;;) {
        runtime::pollPoint(runtime::Wait::ForNewPress);
        if (key_queue::pressedSinceClear()) return;
        runtime::idle();
    }
}

void setKeyHandler(int keyNumber, std::function<void()> handler) { state().traps[keyNumber].handler = std::move(handler); }

void enableKeyTrap(int keyNumber) {
    runtime::beforeKeysChange();
    state().traps[keyNumber].enabled = true;
}

void disableKeyTrap(int keyNumber) {
    runtime::beforeKeysChange();
    KeyboardState& s = state();
    s.traps[keyNumber].enabled = false;
    // Removes every pending press of this number and keeps the others in order. Otherwise
    // runPendingHandlers would still run them, as it does not look at enabled.
    std::erase(s.pendingPresses, keyNumber);
}

bool keyTrapEnabled(int keyNumber) {
    auto it = state().traps.find(keyNumber);
    return it != state().traps.end() && it->second.enabled;
}

}  // namespace tarnivel
