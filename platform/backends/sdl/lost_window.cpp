// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/lost_window.h"

#include <SDL_syswm.h>

#include <string_view>

#if defined(TARNIVEL_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define TARNIVEL_WATCH_X11 1
#include <X11/Xlib.h>
#endif

namespace tarnivel {

namespace {
bool lost = false;
bool connectionLost = false;
int throwingScopes = 0;

void noteConnectionBroken() {
    lost = connectionLost = true;
    if (throwingScopes > 0) throw DisplayConnectionBroken{};
}
}  // namespace

ThrowOnBrokenConnection::ThrowOnBrokenConnection() { ++throwingScopes; }
ThrowOnBrokenConnection::~ThrowOnBrokenConnection() { --throwingScopes; }

#ifdef TARNIVEL_WATCH_X11

namespace {
Window ourWindow = 0;
XErrorHandler previousErrorHandler = nullptr;

// A request about our window after it was destroyed: the window is gone. Any other
// error goes where it went before.
int noteXError(Display* display, XErrorEvent* error) {
    const bool aboutOurWindow = ourWindow != 0 && error->resourceid == ourWindow;
    if (aboutOurWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        lost = true;
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

// The connection broke (the client was killed, the server is gone): Xlib calls both,
// and with this exit handler it goes on, making every later call on the connection a
// no-op, unless the call that found the break is thrown out of.
int quietIoError(Display*) {
    noteConnectionBroken();
    return 0;
}
void noteBrokenConnection(Display*, void*) { noteConnectionBroken(); }
}  // namespace

void watchForLostWindow() {
    static bool errorsWatched = false;
    if (!errorsWatched) previousErrorHandler = XSetErrorHandler(noteXError);
    errorsWatched = true;
    XSetIOErrorHandler(quietIoError);  // SDL may have put its own in place while it opened the display
}

void watchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    ourWindow = info.info.x11.window;
    XSetIOErrorExitHandler(info.info.x11.display, noteBrokenConnection, nullptr);
}

bool displayAnswers() {
    const char* name = SDL_getenv("DISPLAY");
    const char* drivers = SDL_getenv("SDL_VIDEODRIVER");
    if (!name || !*name || (drivers && std::string_view(drivers).find("x11") == std::string_view::npos)) return false;
    bool x11 = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) x11 = x11 || std::string_view(SDL_GetVideoDriver(i)) == "x11";
    if (!x11) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

#else

void watchForLostWindow() {}
void watchWindow(SDL_Window*) {}
bool displayAnswers() { return false; }

#endif

void noteDisplayLost() { lost = connectionLost = true; }
bool windowLost() { return lost; }
bool displayConnectionLost() { return connectionLost; }

}  // namespace tarnivel
