// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// "A text was drawn": the one point where every text put on the page is told, to each
// listener in turn (the trace writes it, the page's text keeps it for screen readers).
#pragma once

#include <string_view>

namespace tarnivel {

struct DrawnText {
    enum class Kind {
        Font,   // TextOut: font slot 31-35 at pixel (x, y)
        Cells,  // printText: the cell font at text cell (row, column)
    };
    Kind kind = Kind::Font;
    int x = 0, y = 0;           // Font
    int row = 0, column = 0;    // Cells
    int fontSlot = 0;
    int colour = 0;
    int spacing = 0;
    std::string_view cp437;     // the text as code page 437 codes
};

namespace text_drawn {

using Listener = void (*)(const DrawnText& text);

// Adds a listener for the whole run of the program; returns true, so that a listener
// can add itself where it is defined:  const bool listening = text_drawn::listen(&f);
bool listen(Listener listener);
// Tells every listener, before the text's pixels are drawn.
void tell(const DrawnText& text);

}  // namespace text_drawn
}  // namespace tarnivel
