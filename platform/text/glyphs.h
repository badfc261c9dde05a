// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts' own symbols, by meaning. Each is the UTF-8 form of its code's character
// in the standard table of code page 437, so it maps back to that code and traces
// show that character:
//   std::string("ein »Nortavo") + glyph::makerMark + "« -Programm"
// is traced as "ein »Nortavo♪« -Programm" and draws the maker's mark.
#pragma once

namespace tarnivel::glyph {

// Bold face (font 31). A key is drawn as the key-cap frame with a solid arrow placed
// 2 pixels right of and 2 pixels below the frame's position; the Enter-key sign is
// the Enter arrow, the Enter line and the Enter corner side by side.
inline constexpr char enterArrow[] = "•";       // 7: small left-pointing triangle, 5 x 7
inline constexpr char makerMark[] = "♪";        // 13: the maker's mark, 8 x 12
inline constexpr char keyCap[] = "↕";           // 18: empty key-cap frame, 11 x 11
inline constexpr char solidArrowUp[] = "§";     // 21: solid up arrow, 7 x 7
inline constexpr char solidArrowDown[] = "▬";   // 22: solid down arrow, 7 x 7
inline constexpr char solidArrowRight[] = "↨";  // 23: solid right arrow, 7 x 7
inline constexpr char solidArrowLeft[] = "↑";   // 24: solid left arrow, 7 x 7
inline constexpr char enterLine[] = "─";        // 196
inline constexpr char timeAxisArrow[] = "┼";    // 197: thin right arrow at the end of a time axis, 8 x 12
inline constexpr char enterCorner[] = "┘";      // 217

// Small face (font 32).
inline constexpr char smallArrowUp[] = "↑";     // 24
inline constexpr char smallArrowDown[] = "↓";   // 25
inline constexpr char smallArrowRight[] = "→";  // 26
inline constexpr char smallArrowLeft[] = "←";   // 27
inline constexpr char cornerArrow[] = "Ñ";      // 165: arrow down and to the right, before an angle

}  // namespace tarnivel::glyph
