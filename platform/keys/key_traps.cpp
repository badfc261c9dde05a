// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys/key_traps.h"

#include <map>

#include "platform/keys/key_queue.h"
#include "platform/run/runtime.h"

namespace tarnivel {

int keyNumberOf(const Key& key) {
    if (key.size() != 2 || key[0] != '\0') return 0;
    const auto scan = static_cast<unsigned char>(key[1]);
    // F1 to F10 map by their offset, F3 to 1 + 2 = 3. F11 and F12 need cases of their own, as
    // their numbers, 30 and 31, do not follow on.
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

std::map<int, Trap>& traps() {
    static std::map<int, Trap> t;
    return t;
}

}  // namespace

// Creates a missing entry with its trap off, so handler and trap can be set in either order.
void setKeyHandler(int keyNumber, std::function<void()> handler) { traps()[keyNumber].handler = std::move(handler); }

void enableKeyTrap(int keyNumber) {
    runtime::beforeKeysChange();
    traps()[keyNumber].enabled = true;
}

void disableKeyTrap(int keyNumber) {
    runtime::beforeKeysChange();
    traps()[keyNumber].enabled = false;
    // Switching the trap off only affects later presses; those already pending have to be removed
    // separately.
    key_queue::forgetPendingPresses(keyNumber);
}

bool keyTrapEnabled(int keyNumber) {
    auto it = traps().find(keyNumber);
    // Uses find, since operator[] would add an entry for each number asked about.
    return it != traps().end() && it->second.enabled;
}

namespace key_traps {
// Returns a copy, which stays callable even if the handler replaces itself or the traps are reset
// while it runs.
std::function<void()> handlerOf(int keyNumber) {
    auto it = traps().find(keyNumber);
    return it != traps().end() ? it->second.handler : std::function<void()>{};
}
void reset() { traps().clear(); }
}  // namespace key_traps

}  // namespace tarnivel
