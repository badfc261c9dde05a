// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number the learner types.
#pragma once

#include <string_view>

namespace tarnivel {

// Shows the prompt at the text cursor, echoes the typed line (Backspace edits) and
// returns its value at Enter; an empty line is 0. A decimal comma counts as a point.
// Text that is not a number is answered with a beep and the line is asked for again,
// the prompt staying where it is. The line takes at most fieldCells characters (and
// never more than 12 or than the row has room for); further keys are ignored, so that
// nothing beside the field is overwritten.
double inputNumber(std::string_view prompt, int fieldCells = 12);

// The value of a typed line, if it is a number ("12", "-3,5", "0.25", "1e3").
bool parseTypedNumber(std::string_view typed, double& value);

}  // namespace tarnivel
