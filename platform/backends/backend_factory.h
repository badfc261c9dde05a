// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Backends by name: the program offers the ones it was built with, the command line
// names one, and the run makes it here. The headless backend is offered always.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"

namespace tarnivel {

inline constexpr std::string_view kHeadlessBackend = "headless";  // virtual clock, nothing shown
inline constexpr std::string_view kWindowBackend = "window";      // the SDL window, a loaded module
inline constexpr std::string_view kWebBackend = "web";            // the canvas of a browser tab

// Makes a backend for the run; on failure returns nothing and a one-line reason.
using BackendFactory = std::function<std::unique_ptr<Backend>(const Options&, std::string& error)>;

struct NamedBackend {
    std::string_view name;
    BackendFactory make;
};
using BackendOffer = std::vector<NamedBackend>;

// Makes the backend of that name, from the offered ones or headless; a name not on
// offer, or a backend that cannot start, returns nothing and a one-line reason.
std::unique_ptr<Backend> makeBackend(std::string_view name, const BackendOffer& offered, const Options& options,
                                     std::string& error);

}  // namespace tarnivel
