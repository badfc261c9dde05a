// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/text_cells.h"

#include <algorithm>

#include "platform/text/catalogue.h"
#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/page/screen.h"
#include "platform/text/font.h"
#include "platform/text/text_drawn.h"

namespace tarnivel {

namespace {
// Prints text into the character grid from one cursor shared by the whole program. printText
// translates and converts the text first, so a character without a code throws before a listener
// is told, a cell is drawn or the cursor moves.
struct Cursor {
    int row = 1;
    int column = 1;
};
Cursor& cursor() {
    static Cursor c;
    return c;
}
}  // namespace

void setTextCursor(int row, int column) {
    cursor() = {std::clamp(row, 1, kTextRows), std::clamp(column, 1, kTextColumns)};
}
int textCursorRow() { return cursor().row; }
int textCursorColumn() { return cursor().column; }
void homeTextCursor() { cursor() = {}; }

void drawCell(int row, int column, unsigned char code, int colour) {
    const Glyph& glyph = cellFont().glyph(code);
    const int left = 8 * (column - 1);
    const int top = 16 * (row - 1);
    Screen& page = screen();
    // All 128 pixels are written, so the cell replaces what was there. ink is false below a short
    // glyph's last row, which leaves the rest of the cell in attribute 0.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) page.plot(left + x, top + y, glyph.ink(x, y) ? colour : 0);
    }
    page.touch();
}

void printText(std::string_view utf8) {
    const Cp437Text codes = toCp437(translated(utf8));
    Cursor& at = cursor();
    // Listeners get the whole text, including what column 80 cuts off below.
    text_drawn::tell({.kind = DrawnText::Kind::Cells, .row = at.row, .column = at.column, .colour = currentColour(),
                      .cp437 = codes});
    for (unsigned char code : codes) {
        if (at.column > kTextColumns) break;
        drawCell(at.row, at.column, code, currentColour());
        ++at.column;
    }
    at.column = std::min(at.column, kTextColumns + 1);
}

}  // namespace tarnivel
