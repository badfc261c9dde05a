// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_out.h"

#include <bit>
#include <cmath>

#include "platform/cp437.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/trace.h"

namespace tarnivel {

// Converts the text to code page 437 and draws it pixel by pixel on the screen page, plotting just
// the set bits of each glyph row, so the background shows through between them. Each glyph then
// moves left on by its width plus spacing.
void TextOut(double y, double x, int colour, int fontSlot, int spacing, std::string_view utf8text) {
    const Cp437Text codes = toCp437(utf8text);
    for (unsigned char code : codes) requireGlyph(fontSlot, code);  // a bad text draws nothing

    const int top = static_cast<int>(std::lround(y));
    int left = static_cast<int>(std::lround(x));
    trace::text(left, top, fontSlot, colour, spacing, codes);
    const Font& font = fontForSlot(fontSlot);
    Screen& page = screen();
    for (unsigned char code : codes) {
        const Glyph& glyph = font.glyph(code);
        for (int row = 0; row < glyph.height(); ++row) {
            for (std::uint32_t bits = glyph.rows[row]; bits != 0;) {
                // The top bit is column 0: a row of 0xA0000000 plots columns 0 and 2. The loop's
                // test for zero matters here, since countl_zero(0) is 32 and shifting by that is
                // undefined.
                const int column = std::countl_zero(bits);  // leftmost pixel still to draw
                page.plot(left + column, top + row, colour);
                bits &= ~(0x80000000u >> column);
            }
        }
        left += glyph.width + spacing;
    }
    page.touch();
}

}  // namespace tarnivel
