// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the proportional fonts: the way nearly every text reaches the page.
#pragma once

#include <string_view>

namespace tarnivel {

// Draws utf8text, in the chosen language (catalogue.h), in the font of fontSlot (31, 32, 34 or 35) with the top of its
// character cells at row y and the first character's left edge at column x (both
// rounded). Only the set pixels of each glyph are drawn, in colour & 15, so the page
// shows through and drawing the same text in the background colour erases it. After
// each character x advances by the glyph's width plus spacing. No wrapping: whatever
// runs off the page is clipped. Code 13 is an ordinary glyph.
// Throws std::invalid_argument for an unknown slot, for a character code page 437
// lacks, or for a code the font has no glyph for.
void TextOut(double y, double x, int colour, int fontSlot, int spacing, std::string_view utf8text);

}  // namespace tarnivel
