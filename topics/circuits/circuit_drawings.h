// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the circuit drawings and formula panels of both RL/RC pages are made of,
// and the page frame they share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// Outline and the lines at y 16, 463 and 240 (between circuit "1" and circuit "2").
void drawRlRcFrame();

// 0 for the upper half, the shift of the lower half below it for RC.
int shiftOf(CircuitKind kind);
// Draw commands in the colour, from the pen position or after a move to (x, y).
void runInColour(int colour, const std::string& commands);
void moveAndRun(int x, int y, int colour, const std::string& commands);
// A caption of a half in font 35, inkWhite.
void drawCaption(int x, int y, const char* text);

// Three right half-circles of radius 5 on x 107, centres 10 apart from topY; the pen at
// the centre of the lowest.
void drawCoil(int topY);
// The number box of a half, with "1" or "2" in it.
void drawCircuitNumberBox(CircuitKind kind);

// A text of a formula box, at (x, y) of its top-left corner. A view: a box is drawn in
// the statement that names its texts, so the texts outlive it.
struct PlacedText {
    int x;
    int y;
    std::string_view text;
};
// A fraction of a formula box: numerator, bar from barX1 to barX2 at barY, denominator.
struct Fraction {
    PlacedText numerator;
    int barX1;
    int barX2;
    int barY;
    PlacedText denominator;
};
// A formula box: filled in colHighlightFill, then the first numerator, the formula
// text, the first denominator and bar, then each further fraction (numerator,
// denominator, bar); texts in font 32 inkBlue.
void drawFormulaBox(int x1, int y1, int x2, int y2, const PlacedText& formula, std::initializer_list<Fraction> fractions);
// A root sign in inkBlue (BM x,y, the hook, the up-stroke and a bar of barLength).
void drawFormulaRootSign(int x, int y, int barLength);
// Root-sign draw commands: hook from (x, y), up-stroke, bar of barLength; turn back to 0.
std::string rootSignCommands(int x, int y, int barLength);

}  // namespace tarnivel::circuits
