// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A phasor triangle drawn to the computed values: the base along 0°, the leg at right
// angles at its end and the sum of both from the origin, with the angle phi between
// base and sum. The voltage, resistance, current and power triangles of the solutions.
// The base is named inside the triangle by the right angle, the leg beside its middle,
// the sum outside its middle and phi left of the origin.
#pragma once

#include <string>

namespace tarnivel::exercises {

// The length the sketches give the sum phasor; base and leg follow from the values.
inline constexpr double kSketchSumPx = 80;

struct PhasorSide {
    std::string label;
    int colour;
};

struct PhasorTriangle {
    double x, y;     // the origin, where base and sum begin
    double basePx;   // length of the base
    double legPx;    // length of the leg: > 0 points up (leads), < 0 points down (lags)
    PhasorSide base, leg, sum;
    // A reference phasor along the base on the side away from the triangle (U of a
    // parallel circuit), basePx + referenceExtraPx long; none when its label is empty.
    PhasorSide reference{};
    double referenceExtraPx = 0;
    std::string angleLabel = "phi";
    // How far below the origin's height the angle's name stands (left of the origin).
    double angleLabelDrop = 0;
};

void drawPhasorTriangle(const PhasorTriangle& triangle);

}  // namespace tarnivel::exercises
