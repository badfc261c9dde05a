// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 16 cells of printText, in the cell font.
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "platform/text/text_cells.h"

namespace tarnivel {

void drawCell(int row, int column, unsigned char code, int colour) {
    const Glyph& glyph = cellFont().glyph(code);
    const int left = 8 * (column - 1);
    const int top = 16 * (row - 1);
    Screen& page = screen();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) page.plot(left + x, top + y, glyph.ink(x, y) ? colour : 0);
    }
    page.touch();
}

}  // namespace tarnivel
