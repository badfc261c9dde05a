// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Strom und Spannung bei R - L - C mit Zeigerbildern (menu "4").
// A resistor, a coil and a capacitor, each fed from an AC source, in three rows: the
// phasors of U and I, their sine curves, the circuit with its U and I arrows and a short
// explanation. The learner turns all phasors together, changes all three voltages or all
// three currents and the common frequency; the phase relations stay as they are: at R
// U and I in phase, at L U leads I by 90 degrees, at C U lags I by 90 degrees.
#include <cmath>

#include "platform/access/page_description.h"
#include "platform/keys/keyboard.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/numbers.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "shell/page_conventions.h"
#include "topics/common/circuit_symbols.h"
#include "topics/common/key_legend.h"
#include "topics/common/page_loop.h"
#include "topics/common/signal_plot.h"
#include "topics/common/turns.h"
#include "topics/common/value_keys.h"
#include "topics/rlc/rlc_rows.h"
#include "topics/topics.h"

namespace tarnivel {

using common::adjustment;
using common::belowFullTurn;
using common::bindAmplitudeKeys;
using common::bindFrequencyKeys;
using common::drawSignalPhasor;
using common::drawValueKeyLegend;
using common::InputKeyItem;
using common::QuantityU;
using common::setValueKeyTargets;
using common::SignalAdjustment;
using common::ValueKeyTargets;

namespace {

using namespace rlc;

SignalAdjustment& s = adjustment;

// The row centres of the resistor, the coil and the capacitor.
constexpr int kRowR = 100;
constexpr int kRowL = 243;
constexpr int kRowC = 386;
constexpr int kRows[] = {kRowR, kRowL, kRowC};
constexpr int kPhasorCentreX = 65;

// Amplitudes in pixels, one pixel per unit of the scale 0..60; phases in degrees.
// The resistor's U and I amplitudes are those of the shared record.
float amplitudeUL = 0;
float amplitudeIL = 0;
float amplitudeUC = 0;
float amplitudeIC = 0;
float phaseUR = 0;
float phaseIR = 0;
float phaseUL = 0;
float phaseIL = 0;
float phaseUC = 0;
float phaseIC = 0;
float frequencyFactorRLC = 1;
float frequencyStepMultiplierRLC = 1;

// The phase-angle arcs: radius and the arrowhead at their U end.
constexpr int kArcRadius = 20;
constexpr float kArrowheadOuterTurn = 100;
constexpr float kArrowheadInnerTurn = 65;

// One pixel of the time axis is half a degree of t.
constexpr int kLastT = 630;

void setInitialValues() {
    s.amplitudeU = 60;
    s.amplitudeI = 40;
    amplitudeUL = 60;
    amplitudeIL = 40;
    amplitudeUC = 60;
    amplitudeIC = 40;
    phaseUR = 0;
    phaseIR = 0;
    phaseUL = 90;
    phaseIL = 0;
    phaseUC = 270;
    phaseIC = 0;
    s.selectedQuantity = QuantityU;
    s.selectedAmplitude = 60;
    s.amplitudeMax = 60;
    s.amplitudeStep = 1;
    s.selectedPhaseCopy = 0;
    s.phaseStep = 1;
    frequencyFactorRLC = 1;
    frequencyStepMultiplierRLC = 1;
    ValueKeyTargets targets;
    targets.amplitudesU = {&s.amplitudeU, &amplitudeUL, &amplitudeUC};
    targets.amplitudesI = {&s.amplitudeI, &amplitudeIL, &amplitudeIC};
    targets.phaseU = &phaseUR;
    targets.phaseI = &phaseIR;
    targets.workingPhase = &s.selectedPhaseCopy;
    targets.frequencyFactor = &frequencyFactorRLC;
    targets.frequencyStepMultiplier = &frequencyStepMultiplierRLC;
    setValueKeyTargets(targets);
}

// ---- build ----

void drawPage() {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawPageFrame(inkWhite);
}

// ---- cycle ----

void drawTimeLabels() {
    if (roundTo(frequencyFactorRLC, 1) != 1) return;
    const int ink = inkDarkGrey;
    TextOut(102, 147, ink, 32, 1, "0");
    TextOut(102, 181, ink, 32, 1, "T/4");
    TextOut(102, 225, ink, 32, 1, "T/2");
    TextOut(102, 265, ink, 32, 1, "T∙3/4");
    TextOut(102, 325, ink, 32, 1, "T");
}

void drawCurveFrames() {
    setColours(inkDarkGrey);
    fillBox(145, 35, 460, 462, colBackground);
    for (int y0 : kRows) drawRowCurveFrame(y0);
    drawTimeLabels();
    setColours(inkWhite);
}

void drawPhasorPair(int centreY, float phaseU, float amplitudeU, float phaseI, float amplitudeI) {
    setPenPosition(kPhasorCentreX, centreY);
    drawSignalPhasor(phaseU, amplitudeU, inkBlue);
    setPenPosition(kPhasorCentreX, centreY);
    drawSignalPhasor(phaseI, amplitudeI, inkRed);
}

float radians(float degrees) { return pi * degrees / 180; }

// The arc around a row's centre from one phasor anticlockwise to the other, with an
// arrowhead at the U end: its two strokes start 20 pixels out along U and are turned by
// the two given angles (positive: pointing anticlockwise along the arc).
void drawPhaseArc(int centreY, float fromDegrees, float toDegrees, float phaseU, float outerTurn, float innerTurn) {
    const int ink = inkDarkGrey;
    drawArc(kPhasorCentreX, centreY, kArcRadius, ink, radians(fromDegrees), radians(toDegrees));
    setPenPosition(kPhasorCentreX, centreY);
    runDrawCommands(drawCommand("C", ink) + drawCommand("TA", phaseU) + drawCommand("BR", kArcRadius));
    runDrawCommands(drawCommand("TA", belowFullTurn(phaseU + outerTurn)) + "NL6");
    runDrawCommands(drawCommand("TA", belowFullTurn(phaseU + innerTurn)) + "NL6");
}

void drawPhasorPictures() {
    fillBox(1, 35, 126, 462, colBackground);
    for (int y0 : kRows) drawRowPhasorCircle(y0);
    drawPhasorPair(kRowR, phaseUR, s.amplitudeU, phaseIR, s.amplitudeI);
    drawPhasorPair(kRowL, phaseUL, amplitudeUL, phaseIL, amplitudeIL);
    // U leads I: the arc runs from I anticlockwise to U, its head points on towards U.
    drawPhaseArc(kRowL, phaseIL, phaseUL, phaseUL, kArrowheadOuterTurn, kArrowheadInnerTurn);
    drawPhasorPair(kRowC, phaseUC, amplitudeUC, phaseIC, amplitudeIC);
    // U lags I: the arc runs from U anticlockwise to I, its head points back to U.
    drawPhaseArc(kRowC, phaseUC, phaseIC, phaseUC, -kArrowheadOuterTurn, -kArrowheadInnerTurn);
}

float curveY(int centreY, float amplitude, float phase, float t) {
    return centreY - amplitude * std::sin(2 * pi * (frequencyFactorRLC * t + phase) / 360);
}

// One reference period is 180 pixels (2 degrees per pixel); the points of each t are
// set row by row, so where curves cross the later point shows.
void drawCurves() {
    for (int t = 0; t <= kLastT; ++t) {
        const float x = 145 + t / 2.0f;
        setPoint(x, curveY(kRowR, s.amplitudeU, phaseUR, t), inkBlue);
        setPoint(x, curveY(kRowR, s.amplitudeI, phaseIR, t), inkRed);
        setPoint(x, curveY(kRowL, amplitudeIL, phaseIL, t), inkRed);
        setPoint(x, curveY(kRowL, amplitudeUL, phaseUL, t), inkBlue);
        setPoint(x, curveY(kRowC, amplitudeIC, phaseIC, t), inkRed);
        setPoint(x, curveY(kRowC, amplitudeUC, phaseUC, t), inkBlue);
    }
}

// ---- drawn once at entry ----

void drawCircuitSymbols() {
    drawSourceBranch(55);
    drawComponentBranch(105, "BR2R55U15R5U20L10D20R5BU20U15L55");
    drawSourceBranch(198);
    drawComponentBranch(248, "BR2R55U15R5U20L10D20R5BU20U15L55");
    fillBox(567, 213, 577, 233, inkDarkGrey);
    drawSourceBranch(341);
    drawComponentBranch(391, "BR2R55U22" + common::kCapacitorPlatesUp + "U23L55");

    const int ink = inkDarkGrey;
    for (int y : {77, 220, 363}) TextOut(y, 483, ink, 32, 1, "≈");
    for (int y : {75, 218, 363}) TextOut(y, 470, ink, 35, 1, "f");
    TextOut(75, 585, ink, 35, 1, "R");
    TextOut(218, 585, ink, 35, 1, "L");
    TextOut(363, 585, ink, 35, 1, "C");

    drawVoltageArrow(60, 518, 80, "UR");
    drawVoltageArrow(203, 518, 223, "UL");
    drawVoltageArrow(346, 518, 366, "Uc");
    drawCurrentArrow(60, 540, 62, "IR");
    drawCurrentArrow(203, 540, 205, "IL");
    drawCurrentArrow(346, 540, 348, "Ic");
}

void drawHeadings() {
    TextOut(2, 10, inkBlue, 31, 1,
            ">>>>   Strom und Spannung bei Widerstand - Spule - Kondensator im Wechselstromkreis   <<<<");
    TextOut(18, 20, inkWhite, 35, 1, "Zeigerbilder U/I:");
    TextOut(18, 220, inkWhite, 35, 1, "sinusförmige Darstellungen U/I:");
    TextOut(18, 465, inkWhite, 35, 1, "Erklärungen:");
    drawLine(19, 30, 110, 30, inkWhite);
    drawLine(219, 30, 395, 30, inkWhite);
    drawLine(465, 30, 533, 30, inkWhite);
}

// Font 35 has no degree sign: the "°" in font 32 stands beside the text.
void drawExplanationR() {
    const int ink = inkDarkGrey;
    TextOut(38, 465, ink, 35, 1, "ohmscher Widerstand an U~:");
    drawLine(465, 50, 627, 50, ink);
    TextOut(110, 465, ink, 35, 1, "Der Strom ist ein Abbild der");
    TextOut(122, 465, ink, 35, 1, "Spannung. Die Phasenlage ");
    TextOut(134, 465, ink, 35, 1, "wird nicht beeinflusst.    ");
    TextOut(134, 593, inkYellow, 35, 1, "UR und");
    TextOut(146, 465, inkYellow, 35, 1, "IR sind in Phase.  phi(R) = 0");
    TextOut(147, 625, inkYellow, 32, 1, "°");
}

void drawExplanationL() {
    const int ink = inkDarkGrey;
    TextOut(181, 465, ink, 35, 1, "Spule an U~:");
    drawLine(465, 193, 536, 193, ink);
    TextOut(253, 465, ink, 35, 1, "Die induktive Spannung UL ist");
    TextOut(265, 465, ink, 35, 1, "bei größter Stromänderung am");
    TextOut(277, 465, ink, 35, 1, "größten und verzögert den ");
    TextOut(289, 465, ink, 35, 1, "Strom IL um 90° .");
    TextOut(290, 548, ink, 32, 1, "°");
    TextOut(289, 561, inkYellow, 35, 1, "UL eilt dem IL");
    TextOut(301, 465, inkYellow, 35, 1, "um 90°   voraus.  phi(L) = +90");
    TextOut(302, 499, inkYellow, 32, 1, "°");
    TextOut(302, 629, inkYellow, 32, 1, "°");
}

void drawExplanationC() {
    const int ink = inkDarkGrey;
    TextOut(324, 465, ink, 35, 1, "Kondensator an U~:");
    drawLine(465, 336, 578, 336, ink);
    TextOut(396, 465, ink, 35, 1, "Zuerst muss Strom fließen, bis");
    TextOut(408, 465, ink, 35, 1, "sich auf dem Kondensator die");
    TextOut(420, 465, ink, 35, 1, "Spannung Uc aufbauen kann.");
    // the small "°" after "90" needs the room of the blank after it as well
    TextOut(432, 465, inkYellow, 35, 1, "Uc eilt dem Ic um 90°  nach.");
    TextOut(433, 580, inkYellow, 32, 1, "°");
    TextOut(444, 559, inkYellow, 35, 1, "phi(C) = -90");
    TextOut(445, 629, inkYellow, 32, 1, "°");
}

// ---- for a screen reader ----

// The rows' phasors: the page draws no numbers, so their lengths are said in the
// pixels they are drawn with, and their angles in degrees.
void describeRows() {
    namespace d = page_description;
    struct Row {
        const char* group;
        float amplitudeU, phaseU, amplitudeI, phaseI;
    };
    const Row rows[] = {{"Widerstand R", s.amplitudeU, phaseUR, s.amplitudeI, phaseIR},
                        {"Spule L", amplitudeUL, phaseUL, amplitudeIL, phaseIL},
                        {"Kondensator C", amplitudeUC, phaseUC, amplitudeIC, phaseIC}};
    for (const Row& row : rows) {
        d::quantity(row.group, "Länge des U-Zeigers", formatNumber("###", row.amplitudeU), "");
        d::quantity(row.group, "phi(U)", formatNumber("###", row.phaseU), "°");
        d::quantity(row.group, "Länge des I-Zeigers", formatNumber("###", row.amplitudeI), "");
        d::quantity(row.group, "phi(I)", formatNumber("###", row.phaseI), "°");
    }
    d::quantity("", "relative Frequenz", formatNumber("#.#", frequencyFactorRLC), "");
    d::prompt(s.selectedQuantity == QuantityU ? "Die Tasten ändern U." : "Die Tasten ändern I.");
}

// ---- keys ----

float* const kPhases[] = {&phaseUR, &phaseIR, &phaseUL, &phaseIL, &phaseUC, &phaseIC};

// Left turns every phasor anticlockwise, Right clockwise; all six together, so the
// phase differences stay.
void turnPhasesLeft() {
    for (float* phase : kPhases) *phase = common::turnedAnticlockwise(*phase, s.phaseStep);
}

void turnPhasesRight() {
    for (float* phase : kPhases) *phase = common::turnedClockwise(*phase, s.phaseStep);
}

constexpr int kPageKeys[] = {KeyF5, KeyF6, KeyCursorUp, KeyCursorDown, KeyCursorLeft, KeyCursorRight};

void bindPageKeys() {
    bindFrequencyKeys();
    setKeyHandler(KeyCursorLeft, turnPhasesLeft);
    setKeyHandler(KeyCursorRight, turnPhasesRight);
    bindAmplitudeKeys();
}

// The rule to remember, then the usual topic end; the value keys stay bound during the
// closing wait, only the turning keys are let go.
[[noreturn]] void endRLCTopic() {
    TextOut(449, 20, inkYellow, 35, 0, "Merke: Die Phasenlage gibt immer die Phase der Spannung U bezogen auf den Strom I an.");
    endTopic(1, 464, 554, 478, [] {
        disableKeyTrap(KeyCursorLeft);
        disableKeyTrap(KeyCursorRight);
    });
}

}  // namespace

void runCurrentAndVoltageAtRLC() {
    muteFunctionKeys();
    common::trapPageKeys(kPageKeys);
    setInitialValues();
    page_description::newPage("Strom und Spannung bei Widerstand - Spule - Kondensator im Wechselstromkreis");
    drawPage();
    drawCurveFrames();
    drawCircuitSymbols();
    drawHeadings();
    drawExplanationR();
    drawExplanationL();
    drawExplanationC();
    drawValueKeyLegend(InputKeyItem::Hidden);
    common::runPageLoop({.redraw =
                             [] {
                                 drawCurveFrames();
                                 drawPhasorPictures();
                                 drawCurves();
                                 describeRows();
                             },
                         .actOnKey = [](const Key& key) { common::selectOrLeave(key, endRLCTopic); },
                         .bindKeys = bindPageKeys});
}

}  // namespace tarnivel
