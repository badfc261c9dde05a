// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window backend: the page in a window, the keyboard, and tones as a square wave.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"

namespace tarnivel {

// Opens the window (scale and full screen from the options); with no display, returns
// nothing and a one-line reason that points to --headless.
std::unique_ptr<Backend> makeSdlBackend(const Options& options, std::string& error);

}  // namespace tarnivel
