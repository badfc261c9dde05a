// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The footer line that names the value keys, on every page that binds them.
#pragma once

#include <initializer_list>
#include <string_view>

namespace tarnivel::common {

// The "Eingabe= F10" item belongs to the amplitude-frequency-phase page only.
enum class InputKeyItem { Hidden, Shown };

// "Ändern:", the keys u and i, "Ampl.<>=" with Down/Up, "phi<>=" with Left/Right,
// "f<>=" "F5/F6", optionally "Eingabe= F10", and "<┘=Menü", with their separators.
void drawValueKeyLegend(InputKeyItem inputItem);

// A letter key of a footer line: the letter in font 32 and around it the key cap (font
// 31) at (x, y), both in the colour. The letter stands dx pixels right of the cap's left
// edge and dy below its top; a narrow letter stands further in.
struct LetterPlace {
    int dx = 3;
    int dy = 1;
};
inline constexpr LetterPlace kNarrowLetter{5, 2};
void drawLetterKeyCap(double x, double y, std::string_view letter, int colour, LetterPlace place = {});

// The inkWhite separators of a footer line, from y 464 to 478 at each x.
void drawLegendSeparators(std::initializer_list<int> xs);

}  // namespace tarnivel::common
