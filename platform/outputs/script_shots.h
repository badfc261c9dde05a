// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The key script's shots (<shot:FILE>): the screen as PNG at that moment of the run.
#pragma once

#include <string>

namespace tarnivel::script_shots {

// Writes the screen to the file; a failure gives its one line on standard error.
void write(const std::string& file);
// A shot of this run could not be written.
bool failed();
// A new run: no shot has failed.
void reset();

}  // namespace tarnivel::script_shots
