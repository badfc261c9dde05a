// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: 640 x 480 attributes plus the register that sets how attribute 0 looks.
// Only backends and the PNG writer turn attributes into RGB.
#pragma once

#include <array>
#include <cstdint>

namespace tarnivel {

inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 480;

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Inclusive pixel bounds of where drawing reaches: the whole page unless a ClipRegion
// (platform/page/clip_region.h) narrows them.
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = kPageWidth - 1;
    int bottom = kPageHeight - 1;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct Screen {
    std::array<std::uint8_t, kPageWidth * kPageHeight> pixels{};  // attributes 0-15
    int backgroundColour = 0;                                      // 6-bit rgbRGB value of attribute 0
    std::uint64_t generation = 0;  // bumped on every change, so backends know a frame is new
    ClipRect clip;                 // never larger than the page

    static bool onPage(int x, int y) { return x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight; }
    std::uint8_t at(int x, int y) const { return pixels[y * kPageWidth + x]; }
    // The one clipping helper: points off the page or outside the clip are ignored,
    // colours keep their low four bits.
    void plot(int x, int y, int colour) {
        if (clip.contains(x, y)) pixels[y * kPageWidth + x] = static_cast<std::uint8_t>(colour & 15);
    }
    void touch() { ++generation; }
};

// The one page every operation draws on.
Screen& screen();

// Standard VGA palette for attributes 1-15; attribute 0 shows the background register.
Rgb attributeRgb(const Screen& s, int attribute);
// The colour of attribute 1-15 in the standard palette (what attribute 0 shows depends
// on the page: attributeRgb).
Rgb paletteRgb(int attribute);
// The 16 colours as they show now, attribute 0 included.
std::array<Rgb, 16> currentPalette(const Screen& s);
// The same for a background register's value alone.
std::array<Rgb, 16> paletteWithBackground(int backgroundColour);
// A 6-bit background value: bits 0-2 blue, green, red at two thirds, bits 3-5 at one third.
Rgb backgroundRgb(int sixBitValue);

}  // namespace tarnivel
