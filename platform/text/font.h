// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap fonts: the four proportional fonts that TextOut draws in, by slot number,
// and the 8 x 16 cell font of printText. All are indexed by code page 437 code.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// The slots the pages name their fonts by.
inline constexpr int kFontBold = 31;    // cell 12, bold: menu items, headings, key hints, prompts
inline constexpr int kFontSmall = 32;   // cell 8: diagram labels, formulas, small print
inline constexpr int kFontTitle = 34;   // cell 16, bold: the menu's title banner
inline constexpr int kFontNormal = 35;  // cell 12: explanatory text
inline constexpr int kFontSlots[] = {kFontBold, kFontSmall, kFontTitle, kFontNormal};

struct Glyph {
    bool present = false;  // the font defines this code (perhaps as an empty glyph)
    int width = 0;         // advance in pixels
    // Bitmap rows from the top line of the cell, bit 31 the leftmost pixel. A glyph
    // may be shorter than the cell (symbols); its height is the number of rows.
    std::vector<std::uint32_t> rows;

    int height() const { return static_cast<int>(rows.size()); }
    bool ink(int x, int y) const {
        return x >= 0 && x < 32 && y >= 0 && y < height() && (rows[y] >> (31 - x) & 1u);
    }
};

struct Font {
    std::string name;
    int cellHeight = 0;
    int ascent = 0;  // rows above the baseline
    std::array<Glyph, 256> glyphs{};

    const Glyph& glyph(std::uint8_t code) const { return glyphs[code]; }
};

// The font of a slot (31, 32, 34, 35), built from the embedded data on first use.
// Throws std::invalid_argument for any other slot.
const Font& fontForSlot(int fontSlot);
// The 8 x 16 font of code page 437 for the text cells.
const Font& cellFont();

// The glyph of code in the font of the slot; throws std::invalid_argument naming the
// character if the font has none (a page's text uses a sign its font lacks).
const Glyph& requireGlyph(int fontSlot, std::uint8_t code);

// How far TextOut advances x for the text: the sum of width + spacing over its
// characters. Throws as TextOut does.
int textWidth(int fontSlot, int spacing, std::string_view utf8);

// The smallest rectangle that holds every pixel TextOut sets for the text, as offsets
// from the point it is drawn at (inclusive; empty for a text without ink). A page that
// must show a text whole places it so that this box lies inside the room it has.
struct InkBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
};
// Throws as TextOut does.
InkBox textInkBox(int fontSlot, int spacing, std::string_view utf8);

// Calls ink(x, y) for every set pixel of the codes laid out as TextOut lays them out:
// the top of the cells at row top, the first character's left edge at column left,
// each next character width + spacing further right.
template <class Ink>
void forEachInkPixel(const Font& font, std::string_view cp437, int left, int top, int spacing, Ink&& ink) {
    for (unsigned char code : cp437) {
        const Glyph& glyph = font.glyph(code);
        for (int row = 0; row < glyph.height(); ++row) {
            for (std::uint32_t bits = glyph.rows[row]; bits != 0;) {
                const int column = std::countl_zero(bits);  // leftmost pixel still to draw
                ink(left + column, top + row);
                bits &= ~(0x80000000u >> column);
            }
        }
        left += glyph.width + spacing;
    }
}

}  // namespace tarnivel
