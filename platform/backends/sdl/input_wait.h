// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's wait for input: the display connection and the stop signals' descriptor
// polled together, so that a key, a window event or a stop signal ends it, and nothing
// else wakes the program while a page waits. On a video driver whose connection is not
// known here (not X11), SDL's own wait, which no signal ends, in slices of
// realTimeWaitSeconds.
#pragma once

#include <SDL.h>

namespace tarnivel {

class InputWait {
public:
    // The window's display connection, once the window is open.
    void watchDisplay(SDL_Window* window);
    // The descriptor that a stop signal makes readable.
    void watchStops(int descriptor) { stops_ = descriptor; }
    // Until input arrives, a stop signal comes or the seconds (may be infinite) pass.
    void wait(double seconds);

private:
    void* display_ = nullptr;  // the X11 display
    int stops_ = -1;
};

}  // namespace tarnivel
