// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// How a screen reader should say the texts of a page, in German: the fonts' symbols
// named ("Pfeil nach oben", "Eingabetaste"), signs read as words ("mal", "Quadrat",
// "Wurzel aus"), numbers with a decimal comma and apart from their units ("10 V").
#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// One drawn text, code page 437 bytes in the font of fontSlot (0: the cell font of
// printText), with the font's own symbol codes named. The result is UTF-8.
std::string spokenGlyphs(int fontSlot, std::string_view cp437);

// A line put together from spokenGlyphs pieces, read as it should be said.
std::string spokenLine(std::string_view utf8);

}  // namespace tarnivel
