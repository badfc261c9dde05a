// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Die Wellenlänge von HF-Wellen in Leitungen und im elektromagnetischen HF-Feld
// (menu "3", page c).
// Above: a two-wire line from a generator to a load with a momentary picture of the
// voltage and the current wave on it. In the middle: the radio field between two
// dipoles, electric field lines spreading from the transmitting antenna, with moving
// groups of highlighted lines. Both carry a dimension line λ of one wavelength. Each
// Right press moves the picture on by 15 pixels; Enter adds a third λ and ends the page.
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/glyphs.h"
#include "platform/keys/keyboard.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "shell/page_conventions.h"
#include "topics/common/key_legend.h"
#include "topics/quantities/quantities_topic.h"

namespace tarnivel::quantities {

using common::drawLegendSeparators;

namespace {

// Pixels one step moves the waves, the field lines and the λ marks.
constexpr float stepSize = 15;

float wavePhase = 0;  // position of the line waves
float drawnPhase = 0;  // the position the waves on the page were drawn at
float fieldStep = 0;  // the point of the pass where the field moves on; 0 until the first step
float labelX = 63;    // the wave labels "U" and "I"
float oldLabelX = 0;  // where they stood before the last step (0: nowhere yet)
float markerX = 221;  // left end of the two moving λ marks
float markerOffset = 5;  // shift of the λ mark drawn last (the finish uses it)
// A step is taken, but the pass that draws it has not run yet.
bool stepPending = false;
// The centres of one group of highlighted field lines.
float groupA = 0;
float groupB = 0;
float groupC = 0;

// On the screen a wavelength is 180 pixels; the field lines lie 15 pixels apart, and
// their pattern repeats after four wavelengths (720 pixels): a group beyond the page
// comes back.
constexpr float kGroupLimit = 645;
constexpr float kFullTurn = 360;
constexpr float kLastFieldStep = 600;
constexpr float kFieldStepReturn = 540;
constexpr float kLastLabelX = 535;
constexpr float kLabelReturnX = 185;
constexpr float kLastMarkerX = 440;
constexpr float kMarkerReturnX = 86;
constexpr float kMovingMarkLength = 178;
constexpr float kFinishMarkLength = 180;
// The offsets of the λ mark over the line and of the one in the field.
constexpr float kLineMarkOffset = 5;
constexpr float kFieldMarkOffset = -2;
// The arc of the first field line beside the antenna, erased after every pass.
constexpr float kAntennaArcX = -58;

void setInitialValues() {
    wavePhase = 0;
    drawnPhase = -stepSize;
    fieldStep = 0;
    labelX = 63;
    oldLabelX = 0;
    markerX = 221;
    markerOffset = 5;
    stepPending = false;
}

// The λ sign from (x, y) with draw commands.
void drawLambda(double x, double y, int colour) {
    runDrawCommands(drawCommand("C", colour));
    setPenPosition(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    runDrawCommands("TA340R1TA300R3TA230NR4TA300R4TA340R1TA0");
}

// ---- static page ----

void drawPageFrame() {
    clearPage();
    fillBox(0, 0, 639, 16, colFooterBar);
    fillBox(0, 464, 639, 478, colBackground);
    drawLine(552, 464, 552, 478, inkWhite);
    drawBox(0, 0, 639, 479, inkWhite);
    drawLine(0, 16, 639, 16, inkWhite);
    drawLine(0, 343, 639, 343, inkWhite);
    drawLine(0, 463, 639, 463, inkWhite);
}

void drawConductor() {
    drawLine(22, 90, 618, 90, inkDarkGrey);
    for (int x = 50; x <= 590; x += 30) drawLine(x, 88, x, 92, inkDarkGrey);
}

void drawLineBand() {
    const int ink = inkDarkGrey;
    drawLine(20, 35, 20, 155, ink, LineStyle::Dotted);
    drawLine(620, 35, 620, 155, ink, LineStyle::Dotted);
    drawConductor();
    drawCircle(20, 90, 2, ink);
    drawCircle(620, 90, 2, ink);
    runDrawCommands(drawCommand("C", ink));
    runDrawCommands("BM20,90TA0BL2L8D17R8D16L16U16R8BD16D19L5D1R10U1L5");  // generator and ground
    TextOut(112, 8, ink, 32, 1, "≈");
    runDrawCommands("BM620,90BR2R8D15R5D20L10U20R5BD20D15L5D1R10U1L5");  // load and ground
    TextOut(77, 624, ink, 32, 1, "Ra");
}

// The two rods of a dipole at x; the pen ends at the foot of the lower rod.
void drawDipole(int x) {
    const int ink = inkDarkGrey;
    drawCircle(x, 258, 2, ink);
    drawCircle(x, 264, 2, ink);
    runDrawCommands(drawCommand("C", ink));
    runDrawCommands("BM" + std::to_string(x) + ",258TA0BR1BU2U32L1D32");
    runDrawCommands("BM" + std::to_string(x) + ",264BR1BD2D32L1U32BU2BR1");
}

void drawReceivingDipole() { drawDipole(617); }

void drawFieldBand() {
    const int ink = inkDarkGrey;
    drawDipole(25);
    runDrawCommands("BL3L10D33R6D16L16U16R10BL2BD16D19L5D1R10U1L5BU35BL2U39R13");  // its generator
    TextOut(302, 9, ink, 32, 1, "≈");
    drawReceivingDipole();
    runDrawCommands("BR2R3D20R8U13R5U20L10D20R5BU20U13L8D20L3");  // its load
    TextOut(287, 624, ink, 32, 1, "Ra");
}

void drawLineLabels() {
    TextOut(145, 21, inkDarkGrey, 31, 1, tr("%s Leitungsanfang", {glyph::solidArrowLeft}));
    TextOut(145, 520, inkDarkGrey, 31, 1, tr("Leitungsende %s", {glyph::solidArrowRight}));
}

void drawPageKeyLegend() {
    const int ink = colFooterText;
    TextOut(466, 5, ink, 31, 1, "Wellen laufen lassen: -> um je 30° weiter mit");
    drawKeyCap(308, 466, glyph::solidArrowRight, ink);
    drawLegendSeparators({422});
    TextOut(466, 430, ink, 31, 1, "<┘ = Fertigstellen");
}

void drawExplanation() {
    const int ink = inkWhite;
    TextOut(19, 5, ink, 35, 1,
            "Dargestellt ist jeweils ein Momentanzustand der Spannungswelle und der Stromwelle, die über die Leitung lau-");
    TextOut(31, 5, ink, 35, 1,
            "fen. Positive Halbwellen = Elektronenverdünnungen, negative Halbwellen = Elektronenverdichtungen");
    TextOut(165, 5, ink, 35, 1,
            "Dargestellt sind im Funkfeld die Feldlinien des elektrischen Feldes, die sich mit Lichtgeschwindigkeit von der");
    TextOut(177, 5, ink, 35, 1, "Antenne weg ausbreiten.");
    TextOut(346, 5, ink, 35, 1,
            "Die Wellenlänge     ist auf Leitungen der Abstand der positiven oder der negativen Spannungsmaxima, die über");
    TextOut(358, 5, ink, 35, 1,
            "die Leitung laufen. Die Wellen laufen mit einer von der Leitungsart abhängigen Ausbreitungsgeschwindigkeit v");
    TextOut(370, 5, ink, 35, 1,
            "über die Leitung. Das sind bei symmetrischen Leitungen (=Doppelader) ca. 200000km/s .... 250000km/s und bei");
    TextOut(382, 5, ink, 35, 1, "unsymmetrischen Leitungen (=Koaxialleitungen) ca. 200000km/s .... 260000km/s.");
    TextOut(396, 5, ink, 35, 1, "Im Funkfeld ist die Wellenlänge der Abstand gleicher Feldzustände im Raum.");
    TextOut(408, 5, ink, 35, 1, "Die Wellen breiten sich mit Lichtgeschwindigkeit c = 300000km/s aus.");
    TextOut(420, 5, ink, 35, 1, "Allgemein gilt:");
    TextOut(2, 10, ink, 31, 1,
            " >>>>> Die Wellenlänge von HF-Wellen in Leitungen und im elektromagnetischen HF-Feld <<<<<");
    drawLambda(103, 349, ink);  // in the gap of "Die Wellenlänge     ist"
}

void drawFormulaBoxes() {
    const int ink = inkOnHighlight(inkBlue);
    fillBox(90, 424, 385, 458, colHighlightFill);
    TextOut(435, 95, ink, 35, 1, "Wellenlänge     =");
    TextOut(427, 205, ink, 35, 1, "Ausbreitungsgeschwindigkeit v");
    TextOut(443, 255, ink, 35, 1, "Frequenz f");
    drawLine(200, 441, 380, 441, ink);
    drawLambda(173, 437, ink);
    TextOut(420, 420, inkWhite, 35, 1, "im Funkfeld gilt:");
    fillBox(518, 424, 580, 458, colHighlightFill);
    drawLambda(525, 437, ink);
    TextOut(427, 560, ink, 35, 1, "c");
    TextOut(435, 540, ink, 35, 1, "=");
    TextOut(443, 561, ink, 35, 1, "f");
    drawLine(552, 441, 572, 441, ink);
}

// ---- field lines and λ marks ----

// A field line: an arc of radius 100 around (cx, 260) that bulges to the right.
void drawFieldLine(float cx, int colour) { drawArc(cx, 260, 100, colour, 7 * pi / 4, pi / 4); }

// A λ mark from x1 at height y, shifted left by offset: the line with an arrowhead at
// either end and the λ sign above it.
void drawLambdaMark(float x1, float y, float offset, float length, int colour) {
    const float left = x1 - offset;
    const float right = left + length;
    drawLine(left, y, right, y, colour);
    drawLine(left, y, left + 6, y - 2, colour);
    drawLine(left, y, left + 6, y + 2, colour);
    drawLine(right, y, right - 6, y - 2, colour);
    drawLine(right, y, right - 6, y + 2, colour);
    drawLambda(left + 80, y - 8, colour);
}

// The two moving marks, over the line and in the field, in the order given.
void drawLineMark(int colour) { drawLambdaMark(markerX, 51, kLineMarkOffset, kMovingMarkLength, colour); }
void drawFieldMark(int colour) { drawLambdaMark(markerX, 260, kFieldMarkOffset, kMovingMarkLength, colour); }

// Field lines near the receiving dipole reach past the page's right edge; the frame
// line there is drawn again over them.
void drawHighlightedGroup() {
    drawReceivingDipole();
    drawFieldLine(groupA + stepSize, inkMagenta);
    drawFieldLine(groupB + stepSize, inkMagenta);
    drawFieldLine(groupC + stepSize, inkMagenta);
    drawLine(639, 178, 639, 342, inkWhite);
}

// One wavelength further; a group that has left the page starts again four wavelengths back.
void advanceGroup() {
    for (float* x : {&groupA, &groupB, &groupC}) {
        *x += 12 * stepSize;
        if (*x >= kGroupLimit) *x -= 48 * stepSize;
    }
}

// The previous highlight is put back to a normal field line and the group drawn anew.
void updateGroup() {
    if (groupA > -45) {
        drawFieldLine(groupA, inkBlue);
        drawFieldLine(groupB, colBackground);
        drawFieldLine(groupC, colBackground);
    }
    drawHighlightedGroup();
}

void advanceGroupsFourTimes() {
    for (int i = 0; i < 4; ++i) {
        advanceGroup();
        updateGroup();
    }
}

void setUpAnimation() {
    for (float cx = -43; cx <= 527; cx += stepSize) drawFieldLine(cx, inkBlue);
    groupA = 0 - 5 * stepSize + 2;
    groupB = 0 - 5.5f * stepSize + 1.5f;
    groupC = 0 - 4.5f * stepSize + 1.5f;
    drawReceivingDipole();
    drawFieldLine(groupC + stepSize, inkCyan);
    advanceGroupsFourTimes();
    markerX = 221;
    drawFieldMark(inkDarkGrey);
    drawLineMark(inkDarkGrey);
    markerOffset = kLineMarkOffset;
}

// The field moves on by one step, at the point of the pass where t = fieldStep.
void updateField(float t) {
    groupA = t - 73;
    groupB = t - 81;
    groupC = t - 66;
    drawLineMark(colBackground);
    drawFieldMark(colBackground);
    drawHighlightedGroup();
    advanceGroupsFourTimes();
    markerX += stepSize;
    if (markerX > kLastMarkerX) markerX = kMarkerReturnX;
    drawLineMark(inkDarkGrey);
    drawFieldMark(inkDarkGrey);
    markerOffset = kFieldMarkOffset;
}

// ---- the pass ----

float waveY(float amplitude, float distance) { return 90 - amplitude * std::sin(4 * pi * distance / 360); }

// The waves point by point from the line end (t is the distance from it): in each
// column the points drawn before are erased, at the very position they were drawn at,
// and then the new ones are set. The field moves on in a pass that draws a step.
void drawWaves() {
    for (int t = 1; t <= 599; ++t) {
        const float x = 620 - t;
        erasePoint(x, waveY(35, drawnPhase + t));
        erasePoint(x, waveY(25, drawnPhase + t));
        setPoint(x, waveY(35, wavePhase + t), inkBlue);
        setPoint(x, waveY(25, wavePhase + t), inkRed);
        if (t == fieldStep && stepPending) updateField(t);
    }
    drawnPhase = wavePhase;
}

void drawWaveLabels(float x, int uColour, int iColour) {
    TextOut(62, std::round(x), uColour, 32, 1, "U");
    TextOut(72, std::round(x - 11), iColour, 32, 1, "I");
}

// The labels of the step before are erased before the waves are drawn, so that they
// take no points of the new waves with them.
void runPass() {
    if (oldLabelX != 0) drawWaveLabels(oldLabelX, colBackground, colBackground);  // 0: no step yet
    drawWaves();
    drawConductor();
    drawWaveLabels(labelX, inkBlue, inkRed);
    drawFieldLine(kAntennaArcX, colBackground);
    stepPending = false;
}

// ---- keys ----

// A pass erases what the pass before drew, one step back: a second press before the
// step is drawn would leave the old waves, labels and field lines standing, so it is
// dropped.
void stepWaves() {
    if (stepPending) return;
    stepPending = true;
    wavePhase += stepSize;
    if (wavePhase >= kFullTurn) wavePhase -= kFullTurn;
    fieldStep += stepSize;
    if (fieldStep >= kLastFieldStep) fieldStep -= kFieldStepReturn;
    labelX += stepSize;
    oldLabelX = labelX - stepSize;
    if (labelX >= kLastLabelX) labelX = kLabelReturnX;
}

// ---- for a screen reader ----

int stepsShown = 0;

void describePage() {
    namespace d = page_description;
    d::newPage("Die Wellenlänge von HF-Wellen in Leitungen und im elektromagnetischen HF-Feld");
    d::formula("Lambda", "Wellenlänge Lambda gleich Ausbreitungsgeschwindigkeit v durch Frequenz f");
    d::formula("Lambda im Funkfeld", "Im Funkfeld gilt: Lambda gleich c durch f");
    d::keys({"Wellen laufen lassen: um je 30 Grad weiter mit Pfeil nach rechts", "Fertigstellen mit Eingabetaste"});
    stepsShown = 0;
}

void describeStep() { page_description::quantity("", "Schritte der Wellen", std::to_string(stepsShown++), ""); }

// The third λ, between the two others, of the last drawn mark's offset.
void finishPicture() {
    const float x1 = markerX < 240 ? markerX + 82 : markerX - 97;
    drawLambdaMark(x1, 130, markerOffset, kFinishMarkLength, inkDarkGrey);
}

}  // namespace

void runWavelengthPage() {
    setInitialValues();
    describePage();
    setKeyHandler(KeyCursorRight, stepWaves);
    enableKeyTrap(KeyCursorRight);
    drawPageFrame();
    drawLineBand();
    drawFieldBand();
    drawLineLabels();
    drawPageKeyLegend();
    drawExplanation();
    drawFormulaBoxes();
    setUpAnimation();
    for (;;) {
        runPass();
        describeStep();
        waitForKey();
        if (readKey() == keys::kEnter) break;
    }
    finishPicture();
}

}  // namespace tarnivel::quantities
