// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The one failure message of the program: the text layer could not be set up.
#pragma once

namespace tarnivel {

// Beeps, prints the two error lines at rows 1 and 2 in the 8 x 16 font, waits for a
// key and ends the program with exit status 1 (throws EndProgram).
[[noreturn]] void reportTextLayerFailure();

}  // namespace tarnivel
