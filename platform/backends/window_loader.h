// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the window: the window backend is a module of its own, loaded only when a
// window is wanted, so that a headless run neither loads nor starts its libraries. The
// module carries its own copy of the platform code it uses, so the backend reaches the
// program's state (page, keys, trace) only through the Backend interface.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"

namespace tarnivel {

// The module's file name, and the function it exports to open the window (C linkage):
//   Backend* tarnivel_open_window(const Options* options, std::string* error)
// which returns nothing and a one-line reason when no window can be opened.
inline constexpr const char* kWindowModuleFile = "tarnivel_window.so";
inline constexpr const char* kOpenWindowFunction = "tarnivel_open_window";
using OpenWindowFunction = Backend* (*)(const Options* options, std::string* error);

// Loads the module from beside the program (or from LIBEXECDIR/tarnivel after an install)
// and opens the window; on failure returns nothing and a one-line reason.
std::unique_ptr<Backend> loadWindowBackend(const Options& options, std::string& error);

}  // namespace tarnivel
