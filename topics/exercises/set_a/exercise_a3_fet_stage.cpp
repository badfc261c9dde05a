// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe 3, Ck-Rg vor einer FET-Verstärkerstufe: the statement and the MOS-FET stage in
// source circuit with its coupling capacitor, gate resistor and the two signal sketches.
#include <cmath>

#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/circuit_symbols.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

namespace {

// Draws the text of exercise 3 and the FET stage it describes, with the input and output signals
// as small sine curves. drawFetInputStage turns yBase into one origin and hands it to four helpers
// that draw the wiring, the labels, the voltage arrows and the curves at offsets from it. Ck, Rg
// and the signal values come from gateTexts(), in the statement and the drawing alike. The
// transistor and its wiring form one continuous pen path, so the order of those strokes matters.
constexpr double kSketchLength = 18;  // pixels: one full period of either signal
// Fine enough to leave no gaps: at its steepest the output curve moves about 0.58 pixels per step.
constexpr double kSketchStep = 0.1;

void drawTransistorAndWiring(double x0, double y0) {
    common::drawTerminal(x0 + 20, y0 + 56, inkWhite);
    common::drawTerminal(x0 + 175, y0 + 28, inkWhite);
    common::drawTerminal(x0 + 183, y0 - 10, inkWhite);
    common::drawTerminal(x0 + 183, y0 + 107, inkWhite);
    common::drawTerminal(x0 + 20, y0 + 107, inkWhite);
    // Has to come directly before the strokes below, which start from the pen position at the
    // circle's centre.
    drawCircle(x0 + 114, y0 + 49, 15, inkWhite);
    // Each string goes on where the one before stopped. B moves without drawing and N returns to
    // the start of its stroke, so a changed length shifts everything after it unless a later move
    // makes up for it.
    for (const char* commands : {
             // the transistor symbol from the circle's centre
             "TA0BL4NU9D7NL25", "BR3U18R1D22L1U11NR8", "BU8R9U11BD20D7NL9", "D1L1U2R2D2L1D9",
             "BU18BL7TA25NR6TA335NR6TA0BR7BD18",
             // the wiring
             "D10L5D20R10U20L5BD20D10", "NL100NR58R20", "U16L8U1R16U1NL16D2L8BU5L8U2R16D2L8BU2U15L20",
             "BD38BL55U16L5U20R10D20L5BU20U15", "NR20L21D8L1U16R1D8BL4D8L1U16R1D8L20BR85",
             "BR15BU23U5NR50U8L5U20R10D20L5BU20U10NR58",
             // the junction dots
             "BD38L1U1R2D2L2U1R1", "BD41L1U1R2D2L2U1R1", "BD38L1U1R2D2L2U1R1", "BR20L1U1R2D2L2U1R1",
             "BL75L1U1R2D2L2U1R1", "BU51L1U1R2D2L2U1R1"})
        drawSymbol(commands, inkWhite);
}

// Only Ck and Rg take their values from the exercise data. The values of Ra, Rs, Cs and the supply
// are plain text, as the solution does not calculate with them.
void drawFetLabels(double x0, double y0) {
    const GateTexts data = gateTexts();
    drawLabel(x0 + 180, y0 + 49, "u2", inkLightBlue);
    drawLabel(x0 + 192, y0 + 102, "0V", inkWhite);
    drawLabel(x0 + 15, y0 + 43, "E", inkWhite);
    drawLabel(x0 + 173, y0 + 15, "A", inkWhite);
    drawLabel(x0 + 38, y0 + 38, "Ck", inkWhite);
    drawLabel(x0 + 36, y0 + 67, data.capacitorLabel, inkWhite);
    drawLabel(x0 + 100, y0 + 3, "Ra", inkWhite);
    drawLabel(x0 + 94, y0 + 13, "2,7k", inkWhite);
    drawLabel(x0 + 46, y0 + 80, "Rg", inkWhite);
    drawLabel(x0 + 36, y0 + 90, data.resistorLabel, inkWhite);
    drawLabel(x0 + 102, y0 + 80, "Rs", inkWhite);
    drawLabel(x0 + 95, y0 + 90, "1,2k", inkWhite);
    drawLabel(x0 + 156, y0 + 80, "Cs", inkWhite);
    drawLabel(x0 + 155, y0 + 90, "47µ", inkWhite);
    drawLabel(x0 + 193, y0 - 17, "UB", inkWhite);
    drawLabel(x0 + 187, y0 - 17, "+", inkWhite);
    drawLabel(x0 + 190, y0 - 7, "12V", inkWhite);
}

// TA270 turns the R40 stroke to point down, and the two NL6 strokes at 255° and 285° form the
// head, 15° to either side of the shaft. Both arrows start at the same height, to compare input
// and gate.
void drawFetVoltageArrows(double x0, double y0) {
    drawArrow(x0 + 20, y0 + 62, "TA270R40TA255NL6TA285NL6", inkBlue);
    drawLabel(x0 + 7, y0 + 76, "u1", inkBlue);
    drawArrow(x0 + 80, y0 + 62, "TA270R40TA255NL6TA285NL6", inkBlue);
    drawLabel(x0 + 83, y0 + 76, "ug", inkBlue);
}

// The small input sine at the input and the larger, inverted output sine beside u2.
void drawSignalSketches(double x0, double y0) {
    // 0.1 has no exact binary form, so the quotient is rounded to 180 rather than cut off; with
    // both ends included the loop sets 181 points per curve.
    const int steps = static_cast<int>(std::lround(kSketchLength / kSketchStep));
    for (int step = 0; step <= steps; ++step) {
        const double t = kSketchStep * step;
        // 8π/72 equals 2π/18, one period over kSketchLength; a new length needs a new factor here.
        const double s = 50 * std::sin(8 * pi / 72 * t);
        // Screen y grows downwards, so subtracting starts this curve upwards, with an amplitude of
        // 50/8 = 6.25 pixels.
        setPoint(x0 - 1 + t, y0 - s / 8 + 58, inkBlue);
        // Adding instead of subtracting turns the curve over, and 50/3 makes it about 16.7 pixels
        // high.
        setPoint(x0 + 179 + t, y0 + 28 + s / 3, inkLightBlue);
    }
}

}  // namespace

void drawExercise3Statement(double yBase) {
    const GateTexts data = gateTexts();
    drawStatementLine(3, yBase, 0, "3. Am Eingang einer Spannungsverstärkerschaltung mit einem N-Kanal-MOS-FET");
    drawStatementLine(18, yBase, 1, "in Source-Schaltung liegt Ck zur Gleichspannungsentkopplung. Zusammen");
    drawStatementLine(18, yBase, 2, "mit dem Gatewiderstand Rg ergibt sich eine CR-Reihenschaltung, die als");
    drawStatementLine(18, yBase, 3, tr("Hochpass wirkt. Am Eingang stehe eine Signalspannung u1 = %s.", {data.inputVoltage}));
    // The list fills the placeholders in order, so a translation with plain %s has to name f1
    // before f2.
    drawStatementLine(18, yBase, 4, tr("Berechnen Sie für f1 = %s und für f2 = %s die Spannungen Ug am Gate",
                                       {data.frequency1, data.frequency2}));
    drawStatementLine(18, yBase, 5, "nach Amplitudenwerten und Phasenverschiebungen bezogen auf u1.   ");
}

void drawFetInputStage(double yBase) {
    // The origin of all offsets in the helpers; with yBase = 20 it lies at (431, 54) and the title
    // at y 19.
    const double x0 = 431, y0 = yBase + 34;
    TextOut(y0 - 35, x0 + 20, inkDarkGrey, 32, 0, "kapazitive Einkopplung über Ck - Rg");
    drawTransistorAndWiring(x0, y0);
    drawFetLabels(x0, y0);
    drawFetVoltageArrows(x0, y0);
    drawSignalSketches(x0, y0);
}

}  // namespace tarnivel::exercises
