// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/input_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/backends/backend.h"

#if defined(TARNIVEL_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define TARNIVEL_POLL_X11 1
#include <X11/Xlib.h>
#endif

namespace tarnivel {

namespace {
int milliseconds(double seconds) {
    // Both poll and SDL_WaitEventTimeout take -1 as no time limit.
    if (std::isinf(seconds)) return -1;
    // Rounded up and at least 1, so that a short wait does not become a zero timeout that returns
    // at once: 0.0004 s gives 1 ms, 0.0205 s gives 21 ms.
    return static_cast<int>(std::clamp(std::ceil(seconds * 1000), 1.0, static_cast<double>(INT_MAX)));
}
}  // namespace

void InputWait::watchDisplay(SDL_Window* window) {
#ifdef TARNIVEL_POLL_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) display_ = info.info.x11.display;
#else
    static_cast<void>(window);
#endif
}

void InputWait::wait(double seconds) {
#ifdef TARNIVEL_POLL_X11
    if (display_) {
        auto* display = static_cast<Display*>(display_);
        // Events that SDL or Xlib read already (while a frame was sent) wake nothing more.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XEventsQueued(display, QueuedAlready) > 0) return;
        // poll does not send Xlib's buffered requests, so they go out first; otherwise the wait
        // could be for events whose requests never left.
        XFlush(display);
        pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {stops_, POLLIN, 0}};
        // Without a stop descriptor only the first entry is passed. The result is unused, since
        // the caller is told nothing of what ended the wait.
        poll(watched, stops_ >= 0 ? 2 : 1, milliseconds(seconds));
        return;
    }
#endif
    SDL_WaitEventTimeout(nullptr, milliseconds(realTimeWaitSeconds(seconds)));
}

}  // namespace tarnivel
