// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the window's own surface, as large as the window allows with its aspect:
// by a whole factor where one fits exactly, else scaled sharply (page_scaling.h). Only
// the rows that changed are converted and sent again. The window stays hidden until
// the first page is shown in it.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/changed_rows.h"
#include "platform/backends/sdl/full_screen.h"
#include "platform/run/command_line.h"
#include "platform/backends/page_scaling.h"
#include "platform/page/screen.h"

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
    // The page pixel at a point of the window, if the page is there (not on the bars).
    std::optional<PagePoint> pagePointAt(int windowX, int windowY) const;
    // The same for a touch: a point in 0..1 of the window's width and height.
    std::optional<PagePoint> pagePointAtShare(float x, float y) const;
    // The connection to the display is gone: the window is not taken down at the end.
    void forgetWindow() { window_ = nullptr; }

private:
    static int fittingScale();
    void fillMargins(SDL_Surface* window, const PageArea& area);
    SDL_Rect drawRows(SDL_Surface* window, const PageArea& area, RowSpan rows, ColumnRange columns);
    void prepareSteps(const PageArea& area);
    const std::uint32_t* scaledRow(int pageRow, const std::array<std::uint32_t, 16>& colours);
    SDL_Rect drawChangedSharply(SDL_Surface* window, const PageArea& area, RowSpan rows,
                                const std::array<std::uint32_t, 16>& colours);
    void writeRow(SDL_Surface* window, const ScaleStep& row, const std::array<std::uint32_t, 16>& colours,
                  Uint8* target);

    SDL_Window* window_ = nullptr;
    std::array<std::uint8_t, kPageWidth * kPageHeight> latest_{};
    std::array<std::uint8_t, kPageWidth * kPageHeight> shown_{};
    int latestBackground_ = 0;
    int shownBackground_ = -1;  // nothing shown yet
    bool pending_ = false;
    bool everything_ = true;
    FullScreen fullScreen_;
    // How the window's columns and rows show the page, for the page area they were made for.
    std::vector<ScaleStep> columnSteps_, rowSteps_;
    std::vector<ColumnSpan> columnSpans_;  // empty unless the page is enlarged
    std::vector<int> nearestColumns_;
    int stepsWidth_ = 0, stepsHeight_ = 0;
    // Every page row scaled to the window's width, as the window shows it; the pass in
    // which each was last made; the window columns first to last of the frame being
    // drawn (page columns from and to).
    std::unique_ptr<std::uint32_t[]> scaledPage_;
    std::vector<std::uint32_t> scaledInPass_;
    std::uint32_t pass_ = 0;
    int firstX_ = 0, lastX_ = -1, fromColumn_ = 0, toColumn_ = -1;
    // The window columns of each page row that a key's change scaled again, and the
    // changed runs of one row.
    std::array<std::vector<ColumnRange>, kPageHeight> rowChanges_;
    std::vector<ColumnRange> runs_;
};

}  // namespace tarnivel
