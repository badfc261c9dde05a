// A phasor triangle drawn to the computed values: the base along 0°, the leg at right
// angles at its end and the sum of both from the origin, with the angle phi between
// base and sum. The voltage, resistance, current and power triangles of the solutions.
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
};

void drawPhasorTriangle(const PhasorTriangle& triangle);

}  // namespace tarnivel::exercises
