// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the key the learner chose in the prompt it answered.
#pragma once

#include <string>

#include "platform/keys/keyboard.h"

namespace tarnivel {

// The key as text when the font has a sign for it (slot 31, 32, 34 or 35, or 0 for the
// 8 x 16 cell font); empty for a key with nothing to show (Enter, Escape, an extended
// key, a character the font lacks).
std::string shownKey(const Key& key, int fontSlot);

// Prints the key at row, column in the 8 x 16 font in the current colour. A key with
// nothing to show leaves a blank cell, so the prompt sign is gone either way.
void echoKey(int row, int column, const Key& key);

// Draws the key with TextOut where it has a sign in the font; nothing otherwise.
void echoKeyInFont(double x, double y, int colour, int fontSlot, int spacing, const Key& key);

}  // namespace tarnivel
