// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the three rows of the R-L-C page share: the curve frame and the phasor circle
// around a row's centre line, and the parts of a circuit drawing that are alike for the
// resistor, the coil and the capacitor (the source branch and the U and I arrows).
#pragma once

#include <string_view>

namespace tarnivel::rlc {

// The curve frame from x 145 to 460 around the zero line at centreY: outline, zero
// line, dotted grid, the scale 0..60 with its arrow and the time axis arrow.
void drawRowCurveFrame(int centreY);

// Circle of radius 61 around (65, centreY) with its dotted axes.
void drawRowPhasorCircle(int centreY);

// The terminal at (515, upperY) and from it the left branch with the square source.
void drawSourceBranch(int upperY);
// The terminal at (515, lowerY) and from it the component branch as draw commands.
void drawComponentBranch(int lowerY, std::string_view branchCommands);

// The voltage arrow, 40 pixels down from (515, topY), and the current arrow, 30 pixels
// to the right from (525, topY), each with its label.
void drawVoltageArrow(int topY, int labelX, int labelY, std::string_view label);
void drawCurrentArrow(int topY, int labelX, int labelY, std::string_view label);

}  // namespace tarnivel::rlc
