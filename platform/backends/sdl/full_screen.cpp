// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/full_screen.h"

#include <SDL_syswm.h>

#if defined(TARNIVEL_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define TARNIVEL_ASK_X11 1
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tarnivel {

#ifdef TARNIVEL_ASK_X11

// A window manager that follows the common desktop conventions (and so knows full
// screen) names its own window in the root window's _NET_SUPPORTING_WM_CHECK.
bool windowManagerTakesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller has, so it is filled
    // in before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True asks only for an existing atom: None means that no client has ever named this property
    // on the server, so no manager can have set it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value);
    // Success alone proves little: a missing property also succeeds, with type None and no items,
    // so the type and the single item are checked too.
    const bool announced = status == Success && type == XA_WINDOW && count == 1;
    if (value) XFree(value);
    return announced;
}

#else

bool windowManagerTakesFullScreen(SDL_Window*) { return true; }

#endif

bool FullScreen::active(SDL_Window* window) const {
    // The desktop flag has two bits, 0x1001, and shares 0x0001 with SDL_WINDOW_FULLSCREEN, so the
    // masked value is compared whole; a plain non-zero test would also accept that other mode.
    return ownCover_ || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void FullScreen::set(SDL_Window* window, bool on) {
    // Past this line the call is a real change, so a repeated request to turn it on cannot
    // overwrite windowed_ with the covering geometry.
    if (on == active(window)) return;
    if (!on && !ownCover_) {
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    if (on && windowManagerTakesFullScreen(window)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    if (on) {
        SDL_Rect screen;
        // On failure nothing has been touched yet: the window stays as it was and ownCover_ stays
        // false.
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
        // Place and size are read before the borders go and the window moves, as the way back
        // depends on them.
        SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
        ownCover_ = true;
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
        ownCover_ = false;
    }
}

}  // namespace tarnivel
