// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/web/web_display.h"

#include "platform/backends/changed_rows.h"
#include "platform/backends/web/web_page.h"

namespace tarnivel {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Canvas pixels are bytes R, G, B, A in memory: little-endian words A B G R.
std::uint32_t canvasPixel(const Rgb& c) {
    return kOpaque | (std::uint32_t{c.b} << 16) | (std::uint32_t{c.g} << 8) | c.r;
}

}  // namespace

void WebDisplay::setPage(const Screen& page) {
    latest_ = page.pixels;
    latestBackground_ = page.backgroundColour;
    pending_ = true;
}

void WebDisplay::show() {
    if (!pending_) return;
    pending_ = false;

    // The rows that differ from what the canvas shows; a new background colour changes
    // every pixel of attribute 0, so then all of them.
    RowSpan rows;
    if (latestBackground_ == shownBackground_) {
        const auto changed = changedRows(latest_, shown_);
        if (!changed) return;
        rows = *changed;
    }

    Screen colours;
    colours.backgroundColour = latestBackground_;
    const std::array<Rgb, 16> palette = currentPalette(colours);
    std::array<std::uint32_t, 16> mapped;
    for (int i = 0; i < 16; ++i) mapped[i] = canvasPixel(palette[i]);
    for (int i = rows.top * kPageWidth; i < (rows.bottom + 1) * kPageWidth; ++i) rgba_[i] = mapped[latest_[i] & 15];
    tarnivel_web_show(rgba_.data(), rows.top, rows.bottom);

    markShown(shown_, latest_, rows);
    shownBackground_ = latestBackground_;
}

}  // namespace tarnivel
