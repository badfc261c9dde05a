// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/web/web_display.h"

#include <cstring>

#include "platform/backends/web/web_page.h"

namespace tarnivel {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Canvas pixels are bytes R, G, B, A in memory: little-endian words A B G R.
std::uint32_t canvasPixel(const Rgb& c) {
    return kOpaque | (std::uint32_t{c.b} << 16) | (std::uint32_t{c.g} << 8) | c.r;
}

const std::uint8_t* row(const std::array<std::uint8_t, kPageWidth * kPageHeight>& pixels, int y) {
    return pixels.data() + y * kPageWidth;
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
    int top = 0, bottom = kPageHeight - 1;
    if (latestBackground_ == shownBackground_) {
        while (top < kPageHeight && std::memcmp(row(latest_, top), row(shown_, top), kPageWidth) == 0) ++top;
        if (top == kPageHeight) return;
        while (std::memcmp(row(latest_, bottom), row(shown_, bottom), kPageWidth) == 0) --bottom;
    }

    Screen colours;
    colours.backgroundColour = latestBackground_;
    const std::array<Rgb, 16> palette = currentPalette(colours);
    std::array<std::uint32_t, 16> mapped;
    for (int i = 0; i < 16; ++i) mapped[i] = canvasPixel(palette[i]);
    for (int i = top * kPageWidth; i < (bottom + 1) * kPageWidth; ++i) rgba_[i] = mapped[latest_[i] & 15];
    tarnivel_web_show(rgba_.data(), top, bottom);

    std::memcpy(shown_.data() + top * kPageWidth, latest_.data() + top * kPageWidth,
                static_cast<std::size_t>(bottom - top + 1) * kPageWidth);
    shownBackground_ = latestBackground_;
}

}  // namespace tarnivel
