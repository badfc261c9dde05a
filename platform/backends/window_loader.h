// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the window: the window backend is a module of its own, loaded only when a
// window is wanted, so that a headless run neither loads nor starts its libraries. The
// module carries its own copy of the platform code it uses, so the backend reaches the
// program's state (page, keys, trace) only through the Backend interface.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"

namespace tarnivel {

// The module's file name, and the function it exports to open the window (C linkage):
//   Backend* tarnivel_open_window(const Options* options, std::string* error)
// which returns nothing and a one-line reason when no window can be opened.
inline constexpr const char* kWindowModuleFile = "tarnivel_window.so";
inline constexpr const char* kOpenWindowFunction = "tarnivel_open_window";
using OpenWindowFunction = Backend* (*)(const Options* options, std::string* error);

// Where the module may lie, in the order looked at: beside the program as built, then
// where an install puts it relative to the program, whatever the prefix, then the
// installed folder the build names. Without the program's folder (no /proc to read it
// from) only the installed folder: never a path relative to the current folder.
std::vector<std::filesystem::path> windowModuleCandidates(const std::optional<std::filesystem::path>& programFolder);

// Loads the module from the first of its candidates that is there and opens the window;
// on failure returns nothing and a one-line reason.
std::unique_ptr<Backend> loadWindowBackend(const Options& options, std::string& error);

}  // namespace tarnivel
