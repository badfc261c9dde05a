// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the program under a backend chosen by the command line.
#pragma once

#include <functional>

#include "platform/backends/backend_factory.h"
#include "platform/run/command_line.h"

namespace tarnivel {

// Runs the program (which returns its exit status) with the backend the options name
// (made from those on offer, or headless) and the options' script, trace and PNG
// output. Returns the process exit status: 2 for a bad script or trace
// file, 1 when the PNG, a shot or the trace file could not be written whole, the
// program's own status otherwise; a closed window or a used-up script is 0.
int runProgram(const Options& options, const BackendOffer& backends, const std::function<int()>& program);

}  // namespace tarnivel
