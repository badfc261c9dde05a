// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Farbauswahl: the colour scheme chosen from the menu's lower information area.
#pragma once

#include <string>

namespace tarnivel {

// Menu "f": shows the five schemes, applies the chosen one (any other key keeps the
// colours) and goes back to the menu, which redraws itself in the new colours.
[[noreturn]] void runColourSelection();

// The menu keys, as a key script, that choose the scheme in force from the start-up
// scheme ("f s"; nothing for the start-up scheme itself).
std::string keysChoosingSchemeInForce();

}  // namespace tarnivel
