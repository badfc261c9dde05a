// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/key_legend.h"

#include "platform/page/drawing.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/page_conventions.h"

namespace tarnivel::common {

// Lays out footer lines from text, key caps and separators at fixed pixel positions, so a longer
// text means moving the items and separators to its right by hand. TextOut takes y before x, while
// the key cap functions take x first.
void drawValueKeyLegend(InputKeyItem inputItem) {
    const int ink = colFooterText;
    TextOut(466, 5, ink, 31, 1, "Ändern:");
    TextOut(466, 60, inkBlue, 31, 1, "U= ");
    drawLetterKeyCap(78, 466, "u", inkBlue);
    TextOut(466, 99, inkRed, 31, 1, "I=");
    drawLetterKeyCap(112, 466, "i", inkRed, kNarrowLetter);
    TextOut(466, 134, ink, 31, 1, "Ampl.<>=");
    drawKeyCap(194, 466, glyph::solidArrowDown, ink);
    drawKeyCap(209, 466, glyph::solidArrowUp, ink);
    TextOut(466, 230, ink, 31, 1, "phi<>=");
    drawKeyCap(276, 466, glyph::solidArrowLeft, ink);
    drawKeyCap(291, 466, glyph::solidArrowRight, ink);
    TextOut(466, 314, ink, 31, 1, "f<>=");
    TextOut(466, 344, ink, 31, 1, "F5/F6");
    if (inputItem == InputKeyItem::Shown) TextOut(466, 395, ink, 31, 1, "Eingabe= F10");
    TextOut(466, 490, ink, 31, 1, "<┘=Menü");
    // The list does not depend on inputItem: with the item hidden, the field between 387 and 485
    // stays empty.
    drawLegendSeparators({127, 225, 308, 387, 485, 552});
}

void drawLetterKeyCap(double x, double y, std::string_view letter, int colour, LetterPlace place) {
    // Only the letter is shifted, the cap stands at (x, y) itself: "i" at (112, 466) with
    // kNarrowLetter is written at (117, 468).
    TextOut(y + place.dy, x + place.dx, colour, 32, 1, letter);
    TextOut(y, x, colour, 31, 1, glyph::keyCap);
}

void drawLegendSeparators(std::initializer_list<int> xs) {
    for (int x : xs) drawLine(x, 464, x, 478, inkWhite);
}

}  // namespace tarnivel::common
