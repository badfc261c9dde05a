// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one-line messages on standard error. What they quote comes from the
// outside (a script, a file name, an option), so control characters and bytes that are
// no UTF-8 are shown escaped (\x1B), never sent to the terminal as they are.
#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// The text with every control character and every byte that is no UTF-8 character
// written as \xNN.
std::string printable(std::string_view text);

// Writes "tarnivel: MESSAGE" as one line on standard error.
void reportError(std::string_view message);

}  // namespace tarnivel
