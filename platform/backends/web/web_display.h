// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the canvas: the rows that changed since the last frame are turned into
// RGBA and put onto the canvas; the browser scales the canvas.
#pragma once

#include <array>
#include <cstdint>

#include "platform/page/screen.h"

namespace tarnivel {

class WebDisplay {
public:
    // Takes the new page; it is shown by the next show().
    void setPage(const Screen& page);
    bool pending() const { return pending_; }
    void show();

private:
    std::array<std::uint8_t, kPageWidth * kPageHeight> latest_{};
    std::array<std::uint8_t, kPageWidth * kPageHeight> shown_{};
    std::array<std::uint32_t, kPageWidth * kPageHeight> rgba_{};
    int latestBackground_ = 0;
    int shownBackground_ = -1;  // nothing shown yet
    bool pending_ = false;
};

}  // namespace tarnivel
