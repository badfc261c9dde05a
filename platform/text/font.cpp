// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/font.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "platform/text/bdf.h"
#include "platform/text/cp437.h"
#include "platform/text/font_data.h"

namespace tarnivel {

namespace {

// Finds the embedded BDF files by name, parses them into fonts and measures text in them. Each
// font is parsed when it is first asked for and then kept, so the references handed out stay valid
// for the rest of the run. The measuring functions convert the text to code page 437 and fetch
// each glyph through requireGlyph, so they throw for a missing glyph.
Font loadEmbedded(std::string_view fileName, int expectedCellHeight) {
    for (const EmbeddedFile& file : embeddedFontFiles()) {
        if (file.name != fileName) continue;
        Font font = parseBdf(file.text);
        if (font.cellHeight != expectedCellHeight) {
            throw std::runtime_error(std::string(fileName) + ": cell height " + std::to_string(font.cellHeight) +
                                     ", expected " + std::to_string(expectedCellHeight));
        }
        return font;
    }
    throw std::runtime_error("font file not embedded: " + std::string(fileName));
}

}  // namespace

const Font& fontForSlot(int fontSlot) {
    switch (fontSlot) {
        // Each case has its own static, so asking for one slot does not parse the others. If
        // loading throws, the static stays unset and the next call tries again.
        case kFontBold: {
            static const Font font = loadEmbedded("tarnivel-bold12.bdf", 12);
            return font;
        }
        case kFontSmall: {
            static const Font font = loadEmbedded("tarnivel-small8.bdf", 8);
            return font;
        }
        case kFontTitle: {
            static const Font font = loadEmbedded("tarnivel-title16.bdf", 16);
            return font;
        }
        case kFontNormal: {
            static const Font font = loadEmbedded("tarnivel-normal12.bdf", 12);
            return font;
        }
        default:
            throw std::invalid_argument("no font in slot " + std::to_string(fontSlot));
    }
}

const Font& cellFont() {
    static const Font font = loadEmbedded("tarnivel-cell8x16.bdf", 16);
    return font;
}

const Glyph& requireGlyph(int fontSlot, std::uint8_t code) {
    const Glyph& glyph = fontForSlot(fontSlot).glyph(code);
    // An empty glyph that the font defines passes; only a code the font does not define is
    // refused.
    if (!glyph.present) {
        throw std::invalid_argument("font " + std::to_string(fontSlot) + " has no glyph for \"" + cp437Char(code) +
                                    "\" (code " + std::to_string(code) + ")");
    }
    return glyph;
}

int textWidth(int fontSlot, int spacing, std::string_view utf8) {
    int width = 0;
    // The spacing also counts after the last character: widths 5 and 7 with spacing 1 give 14.
    for (unsigned char code : toCp437(utf8)) width += requireGlyph(fontSlot, code).width + spacing;
    return width;
}

InkBox textInkBox(int fontSlot, int spacing, std::string_view utf8) {
    InkBox box;
    int left = 0;
    for (unsigned char code : toCp437(utf8)) {
        const Glyph& glyph = requireGlyph(fontSlot, code);
        for (int row = 0; row < glyph.height(); ++row) {
            // A row without ink would count 32 zeros from either end and spoil the box.
            if (glyph.rows[row] == 0) continue;
            const int first = left + std::countl_zero(glyph.rows[row]);
            // Bit 31 is the leftmost pixel. A row of 0x30000000 has 2 leading and 28 trailing
            // zeros, so its ink covers columns 2 to 31 - 28 = 3.
            const int last = left + 31 - std::countr_zero(glyph.rows[row]);
            // The first inked row replaces the empty box; otherwise its zeros would pull the
            // minimum to the origin.
            if (box.empty()) box = {first, row, last, row};
            box = {std::min(box.left, first), std::min(box.top, row), std::max(box.right, last),
                   std::max(box.bottom, row)};
        }
        left += glyph.width + spacing;
    }
    return box;
}

}  // namespace tarnivel
