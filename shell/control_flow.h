// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's non-local jumps, each thrown where it happens and caught once where
// control continues.
#pragma once

namespace tarnivel {

// Back to step 1 of the menu loop, which redraws the menu from nothing.
struct BackToMenu {};

// Start the program again from its start sequence (globals, scheme, text layer, menu).
struct RestartStartSequence {};

// The program ends: the window closes once the queued tones have sounded.
struct EndProgram {
    int exitStatus = 0;
};

}  // namespace tarnivel
