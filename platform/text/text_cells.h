// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The 80 x 30 grid of 8 x 16 character cells and printing into it.
#pragma once

#include <string_view>

namespace tarnivel {

inline constexpr int kTextRows = 30;
inline constexpr int kTextColumns = 80;

// Row 1-30, column 1-80; values outside are clamped to the grid. After printing, the
// cursor stands behind the text (column 81 once the row is full).
void setTextCursor(int row, int column);
int textCursorRow();
int textCursorColumn();
void homeTextCursor();

// Writes the text, in the chosen language (catalogue.h), as whole cells at the cursor
// in the current colour (glyph in the colour, the rest of each cell attribute 0) and
// moves the cursor on; text past column 80 is cut off.
void printText(std::string_view utf8);

// Writes one cell of the 8 x 16 font (a code page 437 code) at row, column (from 1).
void drawCell(int row, int column, unsigned char code, int colour);

}  // namespace tarnivel
