// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor circles, sine plots and phasors of the signal pages (characteristic
// quantities, R/L/C, reactances, power). On the amplitude-frequency-phase page both
// halves look alike: a phasor circle on the left and a sine plot on the right, the upper
// half for the signals of the keys, the lower half for the typed second signals.
// Scales: 1 pixel of amplitude = 1.25 V or 1.25 mA; 1 pixel of time = 1.5 degrees of
// the reference period, which is 240 pixels long.
#pragma once

#include <initializer_list>

namespace tarnivel::common {

// The volts or milliamperes one pixel of amplitude stands for.
inline constexpr float kUnitsPerPixel = 1.25f;

// The sine plot from x 190 to 630 around the zero line at zeroY: outline, zero line,
// dotted grid, the scale 0..100 with its arrow and the time axis arrow, in inkDarkGrey.
void drawSignalPlotFrame(int zeroY);
// The degrees of the reference period under a time axis: "0" at x leftX, then "90",
// "180", "270" and "360" at their places, on the text row y in font 32, inkDarkGrey
// (under drawSignalPlotFrame's axis: leftX 192).
void drawDegreeLabels(int leftX, int y);
// Circle of radius 81 around (90, centreY) with its dotted axes; the pen at the centre.
void drawPhasorDiagramCircle(int centreY);

// The draw commands turn by -360 ... 360 degrees and a phasor's barbs lie 15 degrees to
// either side of it, so phasor angles from -345 to 360 can be drawn. Any other angle is
// reduced by whole turns (modulo 360) into that range, which points the same way.
float drawablePhase(double degrees);

// A phasor from the pen position: turned to angleDegrees (-345 ... 360), length pixels
// long, with the two 7-pixel barbs at 15 degrees at its tip.
void drawSignalPhasor(float angleDegrees, float length, int colour);
// A sine curve of the plots: amplitude x sin(2 pi (f t + phase) / 360).
struct SineCurve {
    float amplitude;
    float phaseDegrees;
    int colour;
};
// The curves point by point for t = 0 ... 660 degrees in steps of 0.5 (1321 points), at
// x = leftX + t / 1.5 around the zero line at zeroY. At each t the points are set in the
// order of the curves, so where two curves cross the point of the later t shows.
void plotSignalCurves(int leftX, int zeroY, float frequencyFactor, std::initializer_list<SineCurve> curves);
void plotSignalCurve(int leftX, int zeroY, float amplitude, float phaseDegrees, float frequencyFactor, int colour);

// The same steps of t for curves of other shapes.
inline constexpr float kPlotLastDegree = 660;
inline constexpr float kPlotDegreeStep = 0.5f;
inline constexpr float kDegreesPerPixel = 1.5f;

}  // namespace tarnivel::common
