// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/signal_plot.h"

#include <cmath>
#include <string>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/turns.h"

namespace tarnivel::common {

namespace {

// Draws a phasor diagram at the left of the page and a plot of sine curves to its right, both
// centred on a height the caller passes. The frame and the circle go first, as the background. The
// circle also leaves the pen at its centre, where the first phasor then starts. Lengths and
// amplitudes are plain pixels, so the caller scales its values beforehand.
constexpr float kBarbTurnDegrees = 15;

}  // namespace

void drawDegreeLabels(int leftX, int y) {
    constexpr struct {
        int dx;
        const char* text;
    } kLabels[] = {{0, "0"}, {53, "90"}, {113, "180"}, {172, "270"}, {232, "360"}};
    for (const auto& label : kLabels) TextOut(y, leftX + label.dx, inkDarkGrey, 32, 1, label.text);
}

// The lower bound is -345 so that the barb drawn at 15 degrees less stays at -360 or above. fmod
// keeps the sign: 400 becomes 40, but -710 becomes -350, which is below the bound and is turned on
// to 10.
float drawablePhase(double degrees) {
    constexpr double lowest = -kFullTurn + kBarbTurnDegrees;
    if (degrees >= lowest && degrees <= kFullTurn) return static_cast<float>(degrees);
    double reduced = std::fmod(degrees, kFullTurn);
    if (reduced < lowest) reduced += kFullTurn;
    return static_cast<float>(reduced);
}

void drawSignalPlotFrame(int zeroY) {
    const int ink = inkDarkGrey;
    setColours(ink);
    drawBox(190, zeroY - 81, 630, zeroY + 81, ink);
    drawLine(190, zeroY, 630, zeroY, ink);
    for (int y = zeroY - 72; y <= zeroY + 72; y += 8) drawLine(190, y, 630, y, ink, LineStyle::Dotted);
    for (int x = 210; x <= 610; x += 20) drawLine(x, zeroY - 81, x, zeroY + 81, ink, LineStyle::Dotted);
    // The labels stand 16 pixels apart for 20 units, so 100 lies 80 pixels above the zero line.
    TextOut(zeroY - 83, 172, ink, 32, 1, "100");
    TextOut(zeroY - 67, 175, ink, 32, 1, "80");
    TextOut(zeroY - 51, 175, ink, 32, 1, "60");
    TextOut(zeroY - 35, 175, ink, 32, 1, "40");
    TextOut(zeroY - 19, 175, ink, 32, 1, "20");
    TextOut(zeroY - 3, 181, ink, 32, 1, "0");
    TextOut(zeroY - 75, 178, ink, 31, 1, glyph::solidArrowUp);
    TextOut(zeroY, 605, ink, 31, 1, std::string(glyph::timeAxisArrow) + " t");
    setColours(inkWhite);
}

void drawPhasorDiagramCircle(int centreY) {
    drawCircle(90, centreY, 81, colAuxLine);
    drawLine(90, centreY - 80, 90, centreY + 80, colAuxLine, LineStyle::Dotted);
    drawLine(10, centreY, 170, centreY, colAuxLine, LineStyle::Dotted);
    setPenPosition(90, centreY);
}

// The N prefix returns the pen after each barb, so it ends on the tip: a second phasor continues
// from there unless the pen is set back first.
void drawSignalPhasor(float angleDegrees, float length, int colour) {
    runDrawCommands(drawCommand("TA", angleDegrees) + drawCommand("C", colour) + drawCommand("R", length));
    runDrawCommands(drawCommand("TA", belowFullTurn(angleDegrees + kBarbTurnDegrees)) + "NL7");
    runDrawCommands(drawCommand("TA", angleDegrees - kBarbTurnDegrees) + "NL7");
}

void plotSignalCurves(int leftX, int zeroY, float frequencyFactor, std::initializer_list<SineCurve> curves) {
    for (int step = 0; step * kPlotDegreeStep <= kPlotLastDegree; ++step) {
        const float t = step * kPlotDegreeStep;
        for (const SineCurve& curve : curves) {
            // Screen y grows downwards, hence the minus: a phase of 90 starts at zeroY -
            // amplitude. The frequency factor scales t alone, so the starting phase is the same at
            // every frequency.
            const float y = zeroY - curve.amplitude * std::sin(2 * pi * (frequencyFactor * t + curve.phaseDegrees) / 360);
            setPoint(leftX + t / kDegreesPerPixel, y, curve.colour);
        }
    }
}

void plotSignalCurve(int leftX, int zeroY, float amplitude, float phaseDegrees, float frequencyFactor, int colour) {
    plotSignalCurves(leftX, zeroY, frequencyFactor, {{amplitude, phaseDegrees, colour}});
}

}  // namespace tarnivel::common
