// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Eingabe= F10: the second signal pair of the amplitude-frequency-phase page.
// The learner types amplitude and phase of U2 and then of I2; each is drawn at once as
// a phasor in the lower circle and as a curve in the lower plot, on the scales of the
// upper half. Every pair stays drawn until the page is left.
#include <algorithm>
#include <string>

#include "platform/access/page_description.h"
#include "platform/text/catalogue.h"
#include "platform/page/drawing.h"
#include "platform/keys/input_number.h"
#include "platform/text/numbers.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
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
// A field holds seven characters, room for a sign, three digits, the point and two
// decimals ("-123.45"). The unit and range hint of a prompt stands right after the
// field's last cell, so that a typed number never covers it.
constexpr int kFieldCells = 7;
constexpr int kCellWidth = 8;
constexpr int kPromptMarkCells = 1;  // the "?" before the typed text
constexpr int kHintGap = 4;          // pixels between the field and its hint

// The prompt lines: label, field, then unit and range hint.
constexpr int kPromptX = 305;
constexpr int kPromptY = 437;
// The prompt area, wide enough for the longest hint behind its field.
constexpr int kPromptAreaRight = 520;

// Amplitudes are limited to 100 V or 100 mA, the height of the lower plot; a negative
// amplitude keeps its sign (phasor reversed, curve inverted) within the same height.
constexpr float kLargestAmplitude = 100;

double readNumber(int column) {
    setColours(inkYellow);
    setTextCursor(kInputRow, column);
    return inputNumber("?", kFieldCells);
}

int hintX(int column) { return kCellWidth * (column - 1 + kPromptMarkCells + kFieldCells) + kHintGap; }

void drawPrompt(const char* label, int column, const char* hint) {
    TextOut(kPromptY, kPromptX, inkYellow, 32, 1, label);
    TextOut(kPromptY, hintX(column), inkYellow, 32, 1, hint);
}

// Both are limited before they become single precision, so that no typed number is
// beyond it.
float readAmplitude() {
    return static_cast<float>(
        std::clamp<double>(readNumber(kAmplitudeColumn), -kLargestAmplitude, kLargestAmplitude));
}
float readPhase() { return drawablePhase(readNumber(kPhaseColumn)); }

// ---- for a screen reader ----

constexpr char kSecondSignal[] = "Zweites Signal";

void describeSecondSignal(float u2, float phaseU2, float i2, float phaseI2) {
    namespace d = page_description;
    d::quantity(kSecondSignal, "U2", formatNumber("###", u2), "V");
    d::quantity(kSecondSignal, "phi(U2)", numberToText(phaseU2), "°");
    d::quantity(kSecondSignal, "I2", formatNumber("###", i2), "mA");
    d::quantity(kSecondSignal, "phi(I2)", numberToText(phaseI2), "°");
}

void describeInput(const char* name, const char* unit, const char* range) {
    page_description::prompt(tr("Geben Sie ein: %s in %s, %s.", {translated(name), translated(unit), translated(range)}));
}

void drawStartingValues() {
    fillBox(10, 435, 200, 462, colBackground);
    TextOut(435, 30, inkBlue, 32, 1, "U2=" + formatNumber("###", shownU2) + "V");
    TextOut(447, 10, inkBlue, 32, 1, "phi(U2)=" + numberToText(shownPhaseU2) + "°");
    TextOut(435, 125, inkRed, 32, 1, "I2=" + formatNumber("###", shownI2) + "mA");
    TextOut(447, 105, inkRed, 32, 1, "phi(I2)=" + numberToText(shownPhaseI2) + "°");
    describeSecondSignal(shownU2, shownPhaseU2, shownI2, shownPhaseI2);
}

void drawTypedSignal(float amplitude, float phase, int colour) {
    setPenPosition(90, 340);
    drawSignalPhasor(phase, amplitude / kUnitsPerPixel, colour);
    plotSignalCurve(190, 340, amplitude / kUnitsPerPixel, phase, adjustment.frequencyFactor, colour);
}

// U2 left at 0 (or empty) leaves the page for the menu at once.
void inputU2() {
    TextOut(437, 205, inkYellow, 32, 1, "Geben Sie ein:");
    drawPrompt("U2 =", kAmplitudeColumn, "V  (1 ...... 100)");
    describeInput("U2", "Volt", "1 bis 100");
    typedU2 = readAmplitude();
    if (typedU2 == 0) throw BackToMenu{};
    fillBox(30, 435, 100, 445, colBackground);
    TextOut(435, 30, inkBlue, 32, 1, "U2=" + formatNumber("###", typedU2) + "V");

    fillBox(300, 425, kPromptAreaRight, 445, colBackground);
    drawPrompt("phi(u2) =", kPhaseColumn, "°  (0 ...... 360)");
    describeInput("Phi von U2", "Grad", "0 bis 360");
    typedPhaseU2 = readPhase();
    fillBox(30, 447, 100, 462, colBackground);
    TextOut(447, 10, inkBlue, 32, 1, "phi(U2)=" + formatNumber("###", typedPhaseU2) + "°");
    fillBox(300, 430, kPromptAreaRight, 450, colBackground);
    drawTypedSignal(typedU2, typedPhaseU2, inkBlue);
}

// False when I2 is left at 0 (or empty): the dialog starts again.
bool inputI2() {
    drawPrompt("I2 =", kAmplitudeColumn, "mA (1 ..... 100)");
    describeInput("I2", "Milliampere", "1 bis 100");
    typedI2 = readAmplitude();
    if (typedI2 == 0) return false;
    fillBox(125, 435, 200, 445, colBackground);
    TextOut(435, 125, inkRed, 32, 1, "I2=" + formatNumber("###", typedI2) + "mA");

    fillBox(300, 425, kPromptAreaRight, 445, colBackground);
    drawPrompt("phi(i2) =", kPhaseColumn, "° (0 ...... 360)");
    describeInput("Phi von I2", "Grad", "0 bis 360");
    typedPhaseI2 = readPhase();
    fillBox(105, 447, 200, 462, colBackground);
    TextOut(447, 105, inkRed, 32, 1, "phi(i2)=" + formatNumber("###", typedPhaseI2) + "°");
    fillBox(200, 430, kPromptAreaRight, 450, colBackground);
    drawTypedSignal(typedI2, typedPhaseI2, inkRed);
    return true;
}

}  // namespace

void runSecondSignalInput() {
    do {
        drawStartingValues();
        inputU2();
        describeSecondSignal(typedU2, typedPhaseU2, shownI2, shownPhaseI2);
    } while (!inputI2());
    describeSecondSignal(typedU2, typedPhaseU2, typedI2, typedPhaseI2);
    page_description::prompt({});
}

void resetSecondSignalDisplay() {
    shownU2 = 0;
    shownPhaseU2 = 0;
    shownI2 = 0;
    shownPhaseI2 = 0;
}

}  // namespace tarnivel::quantities
