// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page/screen.h"

namespace tarnivel {

namespace {
// The 16 colours of a VGA card in its default text/graphics palette (0xAA for the
// two-thirds level, 0x55 for one third; brown is dark yellow with half green).
constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
}  // namespace

Rgb backgroundRgb(int v) {
    auto level = [v](int strongBit, int weakBit) {
        return static_cast<std::uint8_t>(((v >> strongBit) & 1) * 0xAA + ((v >> weakBit) & 1) * 0x55);
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}

Rgb paletteRgb(int attribute) { return kVgaPalette[attribute & 15]; }

Rgb attributeRgb(const Screen& s, int attribute) {
    attribute &= 15;
    return attribute == 0 ? backgroundRgb(s.backgroundColour) : kVgaPalette[attribute];
}

std::array<Rgb, 16> currentPalette(const Screen& s) { return paletteWithBackground(s.backgroundColour); }

std::array<Rgb, 16> paletteWithBackground(int backgroundColour) {
    std::array<Rgb, 16> palette = kVgaPalette;
    palette[0] = backgroundRgb(backgroundColour);
    return palette;
}

}  // namespace tarnivel
