// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/run/stop_watchdog.h"

namespace tarnivel::stop_signals {

namespace {
volatile std::sig_atomic_t stopSignal = 0;
// The pipe whose reading end wakes a wait: the handler writes a byte into it.
int wakeRead = -1, wakeWrite = -1;

extern "C" void noteStop(int signal) {
    const int savedErrno = errno;
    stopSignal = signal;
    if (wakeWrite >= 0) {
        const ssize_t written = write(wakeWrite, "", 1);  // a full pipe wakes a wait already
        static_cast<void>(written);
    }
    stop_watchdog::wake();
    errno = savedErrno;
}
}  // namespace

void install() {
    stop_watchdog::start();
    if (wakeRead < 0) {
        int ends[2];
        if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
            wakeRead = ends[0];
            wakeWrite = ends[1];
        }
    }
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

int wakeDescriptor() { return wakeRead; }

}  // namespace tarnivel::stop_signals
