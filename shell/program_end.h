// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Programmende: the question whether the learner really wants to leave.
#pragma once

namespace tarnivel {

// Menu Enter: asks in the lower information area; "j", "J" or Enter end the program
// with the closing tones, "n" or "N" go back to the menu, any other key ends it at
// once. Ends by throwing EndProgram or BackToMenu.
[[noreturn]] void runProgramEnd();

}  // namespace tarnivel
