// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A stop signal ends the run at its next poll point; a display that stops answering (a
// frozen X server, one that accepts and never replies) can hold the program inside Xlib
// long before that, waiting for a reply that does not come. The watchdog, a thread of its
// own that sleeps until a stop signal comes, gives the program a moment to end by itself
// and then shuts the run's connections to X servers down: Xlib's wait ends as if the
// server had gone, and the run ends as it does on a lost display, every output written by
// the program itself in its usual order. Nothing else is touched from the watchdog's side.
#pragma once

namespace tarnivel::stop_watchdog {

// Starts the watchdog (once; with every signal blocked in its thread, so that the
// program's own calls are the ones a stop signal interrupts).
void start();
// From the signal handler: a stop signal came (async-signal-safe).
void wake();
// Shuts down every socket of the process that leads to an X server (a local display's
// socket, or TCP ports 6000-6063); returns how many.
int cutDisplayConnections();

}  // namespace tarnivel::stop_watchdog
