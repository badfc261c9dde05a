// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A window that another client destroys (xdotool windowclose, xkill), or a display whose
// connection breaks (the X server gone), would make Xlib print its error report and end
// the process with status 1, or wait for ever for an answer that cannot come. Instead
// the loss is noted quietly, and the backend ends the run as if the learner had closed
// the window.
#pragma once

#include <SDL.h>

namespace tarnivel {

// Before SDL opens the display, and again once it has: Xlib's errors come here.
void watchForLostWindow();
// Once the window is open: which window and connection are ours.
void watchWindow(SDL_Window* window);
// The window or the connection to its display is gone.
bool windowLost();
// The connection itself is gone: SDL must not be asked anything more of the display,
// as it would wait for ever for it to answer.
bool displayConnectionLost();

// Whether the X display SDL is about to open answers a connection of its own now (only
// where SDL has its X11 driver and may take it): a display that answers here and that
// SDL then cannot open was lost in between.
bool displayAnswers();
// SDL found no display where one answered a moment before: lost, as a broken connection is.
void noteDisplayLost();

// Thrown out of the Xlib call that found the connection broken, while a
// ThrowOnBrokenConnection lives: Xlib would otherwise end the process, or wait for an
// event that cannot come.
struct DisplayConnectionBroken {};
class ThrowOnBrokenConnection {
public:
    ThrowOnBrokenConnection();
    ~ThrowOnBrokenConnection();
    ThrowOnBrokenConnection(const ThrowOnBrokenConnection&) = delete;
    ThrowOnBrokenConnection& operator=(const ThrowOnBrokenConnection&) = delete;
};

}  // namespace tarnivel
