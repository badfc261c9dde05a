// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program: global values, default colour scheme, text layer, page,
// then the menu loop, which only leaves by ending the program.
#pragma once

namespace tarnivel {

// Runs the program from its start sequence until it ends; returns the exit status.
int runTarnivel();

}  // namespace tarnivel
