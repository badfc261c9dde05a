// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a run's key script comes from: --keys on the command line, or --keys-file for
// scripts longer than one argument may be (a long recording), "-" for standard input.
#pragma once

#include <optional>
#include <string>

#include "platform/run/command_line.h"

namespace tarnivel {

// The script's text, or nothing when the options give none. On a file that cannot be
// read to its end, returns false and a one-line reason.
[[nodiscard]] bool readScriptText(const Options& options, std::optional<std::string>& text, std::string& error);

}  // namespace tarnivel
