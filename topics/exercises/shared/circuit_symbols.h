// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the exercise blocks are drawn from: statement and solution lines, labels, terminals,
// the placed pen, resistor, coil and capacitor symbols and the voltage and current arrows.
#pragma once

#include <string>
#include <string_view>

namespace tarnivel::exercises {

// Line n (from 0) of a statement at yBase + 10 n, font 32, spacing 0, inkWhite.
void drawStatementLine(double x, double yBase, int line, const std::string& text);
// A line of a worked solution: font 32, inkWhite, spacing 1 unless given.
void drawSolutionText(double x, double y, const std::string& text, int spacing = 1);
// A circuit label in font 32 (spacing 1).
void drawLabel(double x, double y, std::string_view text, int colour);

// Places the pen at (x, y) without drawing.
void penTo(double x, double y);
// A draw-command string in the given colour from the pen position.
void drawSymbol(std::string_view commands, int colour);
// 20-pixel lead, 20 x 10 box, 20-pixel lead, to the right of the pen.
void drawHorizontalResistor();
// A lead, three lower half-turns starting 27 pixels right of xRef, a lead.
void drawHorizontalCoil(double xRef, double y);
// From the pen: a line to the right with the coil hanging down from it 17 pixels on
// (three right half-turns beginning 15 pixels below the line).
void drawVerticalCoil();
// 25-pixel lead, two plates 16 pixels high, 35-pixel lead, to the right of the pen.
void drawHorizontalCapacitor();
// The length of a vertical branch, the distance of the two rails it joins.
inline constexpr double kBranchLength = 60;
// Branches kBranchLength long downwards from (x, y): a resistor (box 10 x 20), a coil of three
// right half-turns, a capacitor (plates 16 wide, 4 apart). The pen ends at the bottom.
void drawVerticalResistor(double x, double y);
void drawVerticalCoilBranch(double x, double y);
void drawVerticalCapacitor(double x, double y);
// Two rails of the given length to the right of the terminals (x, y) and (x, y + gap).
void drawRails(double x, double y, double length, double gap);
// The supply of two rails from the terminals at (x, y): U down between the terminals
// and the current, named as given, to the right above the upper rail.
void drawSupplyArrows(double x, double y, std::string_view currentLabel);
// A branch current: a red arrow 16 pixels down from (x, y + 8), its name to the right
// of it with two free pixels between the barbs and the name.
void drawBranchCurrent(double x, double y, std::string_view label);
// A junction dot at (x, y).
void drawJunction(double x, double y);
// An arrow (draw-command string) in the colour, starting at (x, y).
void drawArrow(double x, double y, std::string_view commands, int colour);

}  // namespace tarnivel::exercises
