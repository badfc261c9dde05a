// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that ask a run to stop (SIGTERM, SIGINT, and SIGHUP from a closed
// terminal) end it as a closed window does: at the next poll point, with every output
// written whole. SIGPIPE and SIGXFSZ are ignored, so that the write they stand for
// fails and takes the path of every failed write (one line, status 1). A display that
// holds the program meanwhile is cut off by the stop watchdog (stop_watchdog.h).
#pragma once

namespace tarnivel::stop_signals {

// In place before anything else happens (the script is read and parsed after it): a
// stop that comes that early ends the run at its first poll point. Installing again
// keeps a stop that came.
void install();
// A stop signal came.
bool requested();
// A descriptor that becomes readable when a stop signal comes, and stays so: a wait
// that polls descriptors polls it too, and the signal ends the wait at once (the
// backends are given it, Backend::wakeOnStop).
int wakeDescriptor();

}  // namespace tarnivel::stop_signals
