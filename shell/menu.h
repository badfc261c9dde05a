// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the hub every topic returns to.
#pragma once

namespace tarnivel {

// Draws the menu, waits for a choice and runs it, for ever: a topic or the colour
// selection comes back by throwing BackToMenu, and the menu is drawn again from
// nothing. Leaves only by ending the program (EndProgram) or restarting the start
// sequence.
[[noreturn]] void runMenuLoop();

}  // namespace tarnivel
