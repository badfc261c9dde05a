// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What every topic page shares: the muted function keys, the maker banner, the page
// frame, key caps and the Enter-key sign, the blinking prompts and the topic end.
#pragma once

#include <functional>
#include <string_view>

#include "platform/keys/keyboard.h"

namespace tarnivel {

// Records a handler that does nothing for key numbers 1-14, 30 and 31 (no trap is
// enabled by it): the first step of every topic.
void muteFunctionKeys();

// "ein »Nortavo♪« -Programm" at (222, 466) in inkWhite, font 31.
void drawMakerBanner();

// Box (0,0)-(639,479), the line under the title (y 16) and above the bottom line (y 463).
void drawPageFrame(int colour);

// A key shown on a bottom line: the key-cap frame at (x, y), the arrow glyph 2 pixels
// right and 2 down inside it (font 31, spacing 1).
void drawKeyCap(double x, double y, std::string_view arrowGlyph, int colour);

// The Enter-key sign "<─┘" in font 31 with its arrow at (x, y + 3): "─" at (x + 4, y),
// "┘" at (x + 10, y - 1).
void drawEnterSign(double x, double y, int colour);

// The prompt in the 8 x 16 font: reads a key, then "?" and "¿" alternate in the cell
// every 0.2 s until a key has come; returns it.
Key cellPrompt(int row, int column);

// A "?" in font 31 blinking at (x, y): read a key, wait 0.2 s, draw it, wait 0.2 s,
// erase it; until a key has come.
Key flashingPrompt(double x, double y, int colour, int spacing = 0);

// "?" and "¿" in font 31 (spacing 0) in turn at (x, y), each shown 0.2 s and erased
// before the next; reads a key at the start of each cycle until one has come.
Key alternatingPrompt(double x, double y, int questionColour, int invertedColour);

// The topic end: erases the bottom-line hints (the given box) in colBackground, draws
// the maker banner, then what the topic adds (a separator, a beep), waits until a key
// is waiting, discards the waiting keys and goes back to the menu.
[[noreturn]] void endTopic(double x1, double y1, double x2, double y2,
                           const std::function<void()>& beforeTheWait = {});

}  // namespace tarnivel
