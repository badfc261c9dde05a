// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/stop_watchdog.h"

#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <semaphore.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <csignal>
#include <ctime>
#include <string_view>
#endif

namespace tarnivel::stop_watchdog {

#ifdef __EMSCRIPTEN__

// A browser tab has no stop signals and no X server.
void start() {}
void wake() {}
int cutDisplayConnections() { return 0; }

#else

namespace {

// The program's own end after a stop takes a few milliseconds; a wait inside Xlib is
// cut after this, and again as long as the process lives (a connection opened after the
// cut may wait as well), so that the run is over well within a second.
constexpr long kFirstCutAfterNs = 250'000'000;
constexpr long kCutAgainAfterNs = 100'000'000;

sem_t stopCame;
volatile std::sig_atomic_t watching = 0;

void sleepNs(long ns) {
    timespec rest{0, ns};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

// X11 sockets: "/tmp/.X11-unix/X0", also in the abstract namespace, or TCP 6000 + n.
bool leadsToXServer(int fd) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;
    if (peer.ss_family == AF_UNIX) {
        const auto& unixPeer = reinterpret_cast<const sockaddr_un&>(peer);
        const std::size_t pathBytes = size > offsetof(sockaddr_un, sun_path) ? size - offsetof(sockaddr_un, sun_path) : 0;
        const std::string_view path(unixPeer.sun_path, std::min(pathBytes, sizeof unixPeer.sun_path));
        return path.find("/.X11-unix/X") != std::string_view::npos;
    }
    int port = 0;
    if (peer.ss_family == AF_INET) port = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
    if (peer.ss_family == AF_INET6) port = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
    return port >= 6000 && port <= 6063;
}

[[noreturn]] void* watch(void*) {
    while (sem_wait(&stopCame) != 0) {
    }
    sleepNs(kFirstCutAfterNs);
    for (;;) {
        cutDisplayConnections();
        sleepNs(kCutAgainAfterNs);
    }
}

}  // namespace

void start() {
    static bool started = false;
    if (started) return;
    if (sem_init(&stopCame, 0, 0) != 0) return;
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    pthread_t thread;
    started = pthread_create(&thread, nullptr, watch, nullptr) == 0;
    if (started) pthread_detach(thread);
    watching = started;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void wake() {
    if (watching) sem_post(&stopCame);
}

int cutDisplayConnections() {
    rlimit limit{};
    const rlim_t highest = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? std::min<rlim_t>(limit.rlim_cur, 65536) : 1024;
    int cut = 0;
    for (int fd = 0; fd < static_cast<int>(highest); ++fd) {
        if (leadsToXServer(fd) && ::shutdown(fd, SHUT_RDWR) == 0) ++cut;
    }
    return cut;
}

#endif

}  // namespace tarnivel::stop_watchdog
