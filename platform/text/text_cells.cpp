// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/text_cells.h"

#include <algorithm>

#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/text/text_drawn.h"

namespace tarnivel {

namespace {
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

void printText(std::string_view utf8) {
    const Cp437Text codes = toCp437(utf8);
    Cursor& at = cursor();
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
