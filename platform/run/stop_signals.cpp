// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/stop_signals.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/run/stop_watchdog.h"

namespace tarnivel::stop_signals {

namespace {
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStop(int signal) {
    const int savedErrno = errno;
    stopSignal = signal;
    stop_watchdog::wake();
    errno = savedErrno;
}
}  // namespace

void install() {
    stop_watchdog::start();
    struct sigaction stop {};
    stop.sa_handler = noteStop;
    sigemptyset(&stop.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &stop, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int signal : {SIGPIPE, SIGXFSZ}) sigaction(signal, &ignore, nullptr);
}

bool requested() { return stopSignal != 0; }

}  // namespace tarnivel::stop_signals
