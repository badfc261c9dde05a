// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Key traps: a press of a trapped key never reaches readKey; its handler runs once per
// press at the next poll point.
#pragma once

#include <functional>

#include "platform/keys/key_names.h"

namespace tarnivel {

// Key numbers of the traps.
enum KeyNumber : int {
    KeyF1 = 1, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10,
    KeyCursorUp = 11, KeyCursorLeft = 12, KeyCursorRight = 13, KeyCursorDown = 14,
    KeyF11 = 30, KeyF12 = 31,
};
// The key number of a key, or 0 if it has none.
int keyNumberOf(const Key& key);

void setKeyHandler(int keyNumber, std::function<void()> handler);
void enableKeyTrap(int keyNumber);
void disableKeyTrap(int keyNumber);  // also forgets a pending press
bool keyTrapEnabled(int keyNumber);

namespace key_traps {
// The handler of a key number (empty if none is set).
std::function<void()> handlerOf(int keyNumber);
// Forgets every trap and handler.
void reset();
}  // namespace key_traps

}  // namespace tarnivel
