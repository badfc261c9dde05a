// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces both RL/RC pages draw their phasor triangles with: headings, arrows,
// angle arcs and labels.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// "Zeigerbilder:" and the two triangle names over a half, font 35.
void drawTriangleHeadings(CircuitKind kind, const char* leftName, int leftX, int leftColour,
                          const char* rightName, int rightX, int rightColour);

// An arrow from (x, y): turned to angleDegrees, length pixels, two 7-pixel barbs back
// from the tip at 15 degrees to either side. The pen stays at the tip. An arrow that
// runs past the edge of the clip in force is cut there and has its barbs at the edge.
void drawArrowFrom(double x, double y, int colour, float angleDegrees, float length);
// The same from the pen position (the tip of the previous arrow).
void drawChainedArrow(int colour, float angleDegrees, float length);

// The yellow arc of radius 14 that marks the angle at (x, y): above the axis from 0 to
// theta, below it from theta to 0.
void drawAngleArc(double x, double y, float theta, bool aboveAxis);

// A label in font 32 at the rounded (x, y), moved where needed to lie whole inside the
// clip in force.
void drawLabel(double x, double y, int colour, const char* text);
// How far a label at x reaches past the right edge of the clip in force (0 where it
// fits): a label that stands beside another one moves left with it by this much.
long labelOverhangRight(double x, const char* text);

}  // namespace tarnivel::circuits
