// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that ask a run to stop (SIGTERM, SIGINT, and SIGHUP from a closed
// terminal) end it as a closed window does: at the next poll point, with every output
// written whole. SIGPIPE and SIGXFSZ are ignored, so that the write they stand for
// fails and takes the path of every failed write (one line, status 1).
#pragma once

namespace tarnivel::stop_signals {

void install();
// A stop signal came.
bool requested();
// How long a wait for input may last at most, so that a stop is seen soon even where
// the wait cannot be woken by the signal itself.
constexpr double kLongestWaitSeconds = 0.25;

}  // namespace tarnivel::stop_signals
