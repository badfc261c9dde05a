// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen with and without a window manager. Under X11 a window is made full screen
// by asking the window manager; with none running (a kiosk, a bare X session) nobody
// answers, and the window would keep its size while SDL draws for the whole screen.
// Then the window itself is laid over the whole screen, without borders.
#pragma once

#include <SDL.h>

namespace tarnivel {

class FullScreen {
public:
    bool active(SDL_Window* window) const;
    void set(SDL_Window* window, bool on);

private:
    bool ownCover_ = false;  // the window covers the screen by its own geometry
    SDL_Rect windowed_{};    // where it was before
};

// A window manager that puts windows in full screen runs (assumed where it cannot be told).
bool windowManagerTakesFullScreen(SDL_Window* window);

}  // namespace tarnivel
