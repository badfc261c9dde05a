// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Eingabe= F10 on the amplitude-frequency-phase page: a second voltage U2 and current I2,
// typed by the learner, drawn into the lower half to compare with the upper pair.
#pragma once

namespace tarnivel::quantities {

// The dialog, run as the F10 handler. Leaves to the menu when U2 is 0 or left empty.
void runSecondSignalInput();

// The starting values the dialog shows; the page sets them to 0 before each wait.
void resetSecondSignalDisplay();

}  // namespace tarnivel::quantities
