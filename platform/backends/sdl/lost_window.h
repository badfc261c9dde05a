// SPDX-License-Identifier: GPL-3.0-or-later
// A window that another client destroys (xdotool windowclose, xkill) would make Xlib
// print its error report and end the process with status 1. Instead the loss is noted
// quietly, and the backend ends the run as if the learner had closed the window.
#pragma once

#include <SDL.h>

namespace tarnivel {

// Before SDL opens the display: Xlib's errors about the window come here.
void watchForLostWindow();
// Once the window is open: which window and connection are ours.
void watchWindow(SDL_Window* window);
// The window or the connection to its display is gone.
bool windowLost();
// The connection itself is gone: SDL must not be asked to take the window down, as it
// would wait for ever for the display to answer.
bool displayConnectionLost();

}  // namespace tarnivel
