// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/headless/headless_backend.h"

#include <cmath>

#include "platform/run/run_end.h"

namespace tarnivel {

void HeadlessBackend::sleepUntil(double tick) {
    // runProgram catches this and goes on to its closing steps.
    if (std::isinf(tick)) throw ScriptFinished{};
    // The clock never goes back and stays on whole ticks: a deadline of 10.2 sets it to 11.
    if (tick > ticks_) ticks_ = std::ceil(tick);
}

std::unique_ptr<Backend> makeHeadlessBackend(const Options&, std::string&) { return std::make_unique<HeadlessBackend>(); }

}  // namespace tarnivel
