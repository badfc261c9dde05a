// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the window's own surface, scaled by a whole factor (aspect kept when the
// window is resized); only the rows that changed are converted and sent again. The
// window stays hidden until the first page is shown in it.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/command_line.h"
#include "platform/screen.h"

namespace tarnivel {

class SdlDisplay {
public:
    SdlDisplay() = default;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay();

    bool open(const Options& options, std::string& error);
    // Takes the new page; it is shown by the next show().
    void setPage(const Screen& page);
    bool pending() const { return pending_; }
    // Sends the changed rows to the window.
    void show();
    // The window was exposed or resized: everything again.
    void invalidate();
    void toggleFullscreen();
    void setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
    SDL_Window* window() const { return window_; }
    // The connection to the display is gone: the window is not taken down at the end.
    void forgetWindow() { window_ = nullptr; }

private:
    // Where the scaled page lies in the window (it may reach past a small window).
    struct PageArea {
        int left = 0, top = 0, width = kPageWidth, height = kPageHeight;
        int factor = 1;  // the whole scale factor; 0 when the page is shrunk
    };
    static int fittingScale();
    static PageArea pageArea(int windowWidth, int windowHeight);
    void fillMargins(SDL_Surface* window, const PageArea& area);
    SDL_Rect drawRows(SDL_Surface* window, const PageArea& area, int top, int bottom);

    SDL_Window* window_ = nullptr;
    std::array<std::uint8_t, kPageWidth * kPageHeight> latest_{};
    std::array<std::uint8_t, kPageWidth * kPageHeight> shown_{};
    int latestBackground_ = 0;
    int shownBackground_ = -1;  // nothing shown yet
    bool pending_ = false;
    bool everything_ = true;
};

}  // namespace tarnivel
