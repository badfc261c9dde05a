// SPDX-License-Identifier: GPL-3.0-or-later
// Eingabe= F10: the second signal pair of the amplitude-frequency-phase page.
// The learner types amplitude and phase of U2 and then of I2; each is drawn at once as
// a phasor in the lower circle and as a curve in the lower plot, on the scales of the
// upper half. Every pair stays drawn until the page is left.
#include <algorithm>
#include <string>

#include "platform/drawing.h"
#include "platform/input_number.h"
#include "platform/numbers.h"
#include "platform/text_cells.h"
#include "platform/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "topics/common/signal_plot.h"
#include "topics/common/value_keys.h"
#include "topics/quantities/second_signal.h"

namespace tarnivel::quantities {

using common::adjustment;
using common::drawablePhase;
using common::drawSignalPhasor;
using common::kUnitsPerPixel;
using common::plotSignalCurve;

namespace {

// The typed signal: amplitudes in V and mA, phases in degrees.
float typedU2 = 0;
float typedPhaseU2 = 0;
float typedI2 = 0;
float typedPhaseI2 = 0;

// The starting values the dialog shows.
float shownU2 = 0;
float shownPhaseU2 = 0;
float shownI2 = 0;
float shownPhaseI2 = 0;

// Text cells of the typed numbers, in the gaps of the yellow prompt lines.
constexpr int kInputRow = 28;
constexpr int kAmplitudeColumn = 43;
constexpr int kPhaseColumn = 46;
// How many characters each gap holds after the "?", so that a typed number never
// covers the unit and range hint: four cells end before the "V" (x 376), the "mA"
// (x 377) and the "°" of phi(u2) (x 403); the "°" of phi(i2) starts at x 399, inside
// the fourth cell.
constexpr int kAmplitudeCells = 4;
constexpr int kPhaseU2Cells = 4;
constexpr int kPhaseI2Cells = 3;

// Amplitudes are limited to 100 V or 100 mA, the height of the lower plot; a negative
// amplitude keeps its sign (phasor reversed, curve inverted) within the same height.
constexpr float kLargestAmplitude = 100;

double readNumber(int column, int cells) {
    setColours(inkYellow);
    setTextCursor(kInputRow, column);
    return inputNumber("?", cells);
}

// Both are limited before they become single precision, so that no typed number is
// beyond it.
float readAmplitude() {
    return static_cast<float>(
        std::clamp<double>(readNumber(kAmplitudeColumn, kAmplitudeCells), -kLargestAmplitude, kLargestAmplitude));
}
float readPhase(int cells) { return drawablePhase(readNumber(kPhaseColumn, cells)); }

// The exits look at the amplitude as the dialog shows it: "0,3" shows as 0 and is 0.
bool showsAsZero(float amplitude) { return formatNumber("###", amplitude) == formatNumber("###", 0); }

void drawStartingValues() {
    fillBox(10, 435, 200, 462, colBackground);
    TextOut(435, 30, inkBlue, 32, 1, "U2=" + formatNumber("###", shownU2) + "V");
    TextOut(447, 10, inkBlue, 32, 1, "phi(U2)=" + numberToText(shownPhaseU2) + "°");
    TextOut(435, 125, inkRed, 32, 1, "I2=" + formatNumber("###", shownI2) + "mA");
    TextOut(447, 105, inkRed, 32, 1, "phi(I2)=" + numberToText(shownPhaseI2) + "°");
}

void drawTypedSignal(float amplitude, float phase, int colour) {
    setPenPosition(90, 340);
    drawSignalPhasor(phase, amplitude / kUnitsPerPixel, colour);
    plotSignalCurve(190, 340, amplitude / kUnitsPerPixel, phase, adjustment.frequencyFactor, colour);
}

// U2 left at 0 (or empty, or shown as 0) leaves the page for the menu at once.
void inputU2() {
    TextOut(437, 205, inkYellow, 32, 1, "Geben Sie ein:");
    TextOut(437, 305, inkYellow, 32, 1, "U2 =         V  (1 ...... 100)");
    typedU2 = readAmplitude();
    if (showsAsZero(typedU2)) throw BackToMenu{};
    fillBox(30, 435, 100, 445, colBackground);
    TextOut(435, 30, inkBlue, 32, 1, "U2=" + formatNumber("###", typedU2) + "V");

    fillBox(300, 425, 500, 445, colBackground);
    TextOut(437, 305, inkYellow, 32, 1, "phi(u2) =         °  (0 ...... 360)");
    typedPhaseU2 = readPhase(kPhaseU2Cells);
    fillBox(30, 447, 100, 462, colBackground);
    TextOut(447, 10, inkBlue, 32, 1, "phi(U2)=" + formatNumber("###", typedPhaseU2) + "°");
    fillBox(300, 430, 500, 450, colBackground);
    drawTypedSignal(typedU2, typedPhaseU2, inkBlue);
}

// False when I2 is left at 0 (or empty, or shown as 0): the dialog starts again.
bool inputI2() {
    TextOut(437, 305, inkYellow, 32, 1, "I2 =          mA (1 ..... 100)");
    typedI2 = readAmplitude();
    if (showsAsZero(typedI2)) return false;
    fillBox(125, 435, 200, 445, colBackground);
    TextOut(435, 125, inkRed, 32, 1, "I2=" + formatNumber("###", typedI2) + "mA");

    fillBox(300, 425, 500, 445, colBackground);
    TextOut(437, 305, inkYellow, 32, 1, "phi(i2) =         ° (0 ...... 360)");
    typedPhaseI2 = readPhase(kPhaseI2Cells);
    fillBox(105, 447, 200, 462, colBackground);
    TextOut(447, 105, inkRed, 32, 1, "phi(i2)=" + formatNumber("###", typedPhaseI2) + "°");
    fillBox(200, 430, 500, 450, colBackground);
    drawTypedSignal(typedI2, typedPhaseI2, inkRed);
    return true;
}

}  // namespace

void runSecondSignalInput() {
    do {
        drawStartingValues();
        inputU2();
    } while (!inputI2());
}

void resetSecondSignalDisplay() {
    shownU2 = 0;
    shownPhaseU2 = 0;
    shownI2 = 0;
    shownPhaseI2 = 0;
}

}  // namespace tarnivel::quantities
