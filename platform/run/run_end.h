// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends of a run that leave whatever the program is doing, caught once in main.
#pragma once

namespace tarnivel {

// The window was closed or the system asked the program to quit: end now, status 0.
struct QuitRequested {};

// A scripted run has used up its keys while the program waits for the learner.
struct ScriptFinished {};

}  // namespace tarnivel
