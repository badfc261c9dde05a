// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs a run writes (--png, --trace, --record and the script's shots) must be
// different files: two of them under one name would silently lose one.
#pragma once

#include <string>

#include "platform/run/command_line.h"

namespace tarnivel {

class KeyScript;

// The one-line reason why two outputs name the same file, empty when none do. Shots may
// share a name among themselves: each one replaces the one before, as the script asks.
std::string sharedOutputPath(const Options& options, const KeyScript* script);

}  // namespace tarnivel
