// The page in the window: a software surface scaled by a whole factor (aspect kept
// when the window is resized), of which only the rows that changed are sent again.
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
    static int fittingScale();

    SDL_Window* window_ = nullptr;
    SDL_Surface* page_ = nullptr;  // 640 x 480 in the window's pixel format
    std::array<std::uint8_t, kPageWidth * kPageHeight> latest_{};
    std::array<std::uint8_t, kPageWidth * kPageHeight> shown_{};
    int latestBackground_ = 0;
    int shownBackground_ = -1;  // nothing shown yet
    bool pending_ = false;
    bool everything_ = true;
};

}  // namespace tarnivel
