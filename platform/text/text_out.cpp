// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/text_out.h"

#include <cmath>

#include "platform/text/catalogue.h"
#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "platform/text/text_drawn.h"

namespace tarnivel {

// Draws a text in a proportional font. It is translated, converted and checked glyph by glyph
// before anything is told or plotted, so a text that throws leaves no trace.
void TextOut(double y, double x, int colour, int fontSlot, int spacing, std::string_view utf8text) {
    const Cp437Text codes = toCp437(translated(utf8text));
    for (unsigned char code : codes) requireGlyph(fontSlot, code);  // a bad text draws nothing

    const int top = static_cast<int>(std::lround(y));
    const int left = static_cast<int>(std::lround(x));
    // The cp437 view points into the local codes, so a listener that keeps the text past the call
    // must copy it.
    text_drawn::tell({.kind = DrawnText::Kind::Font, .x = left, .y = top, .fontSlot = fontSlot, .colour = colour,
                      .spacing = spacing, .cp437 = codes});
    Screen& page = screen();
    forEachInkPixel(fontForSlot(fontSlot), codes, left, top, spacing, [&](int px, int py) { page.plot(px, py, colour); });
    page.touch();
}

}  // namespace tarnivel
