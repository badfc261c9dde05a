// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Wechselstromleistungen: Wirkleistung - Blindleistung - Scheinleistung (menu "8").
// A voltage u(t) and a current i(t) as phasors and curves, their product p(t), whose
// mean is the active power P, and the power triangle of S, P and Q with its values
// from the effective values. The learner changes the amplitudes and phases of u and i.
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/keys/keyboard.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/font.h"
#include "platform/text/glyphs.h"
#include "platform/text/numbers.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/globals.h"
#include "shell/page_conventions.h"
#include "topics/common/key_legend.h"
#include "topics/common/page_loop.h"
#include "topics/common/signal_plot.h"
#include "topics/common/turns.h"
#include "topics/common/value_keys.h"
#include "topics/topics.h"

namespace tarnivel {

using common::adjustment;
using common::bindAmplitudeKeys;
using common::bindFrequencyKeys;
using common::drawablePhase;
using common::drawPhasorDiagramCircle;
using common::drawSignalPhasor;
using common::drawSignalPlotFrame;
using common::drawValueKeyLegend;
using common::InputKeyItem;
using common::kFullTurn;
using common::QuantityU;
using common::setSelectedPhase;
using common::setValueKeyTargets;
using common::SignalAdjustment;
using common::ValueKeyTargets;

namespace {

SignalAdjustment& s = adjustment;

// Both amplitudes in pixels: 1 pixel = 1.25 V or 1.25 mA.
constexpr float kUnitsPerPixel = 1.25f;
// The effective value of a sine as the page computes it: peak x 0.707.
constexpr float kEffectiveOfPeak = 0.707f;
// The arrows of the power triangle: barbs 6 pixels long, 15 degrees beside the shaft.
constexpr float kBarbTurnDegrees = 15;

// One pass over t draws all four curves: 0 to 660 degrees in half-degree steps, 1.5
// degrees per pixel from x 190.
constexpr float kCurveLastDegree = 660;
constexpr float kCurveDegreeStep = 0.5f;
constexpr float kDegreesPerPixel = 1.5f;

// The barb turns of the P and Q arrows.
struct BarbTurns {
    int first;
    int second;
};
constexpr BarbTurns kRightwardBarbs{15, 345};
constexpr BarbTurns kLeftwardBarbs{195, 165};
constexpr BarbTurns kUpwardBarbs{75, 105};
constexpr BarbTurns kDownwardBarbs{295, 255};

float radians(float degrees) { return (2 * pi / 360) * degrees; }

// The power triangle in pixels: S = U x I / 80 long at the phase difference phiS
// (degrees, not reduced: -359 ... 359), P and Q its projections.
struct PowerTriangle {
    float sPx;
    float phiS;
    float pPx;
    float qPx;
};

PowerTriangle powerTriangle() {
    PowerTriangle t{};
    t.sPx = (kUnitsPerPixel * s.amplitudeU) * s.amplitudeI * kUnitsPerPixel / 125;
    t.phiS = s.phaseU - s.phaseI;
    t.pPx = std::cos(radians(t.phiS)) * t.sPx;
    t.qPx = std::sin(radians(t.phiS)) * t.sPx;
    return t;
}

void setStartValues() {
    s.amplitudeU = 80;
    s.amplitudeI = 64;
    s.selectedQuantity = QuantityU;
    s.selectedAmplitude = 80;
    s.amplitudeMax = 80;
    s.amplitudeStep = 1;
    s.phaseU = 60;
    s.phaseI = 0;
    s.selectedPhase = 60;
    s.phaseStep = 1;
    s.frequencyFactor = 1;
    s.frequencyStepMultiplier = 0;
    ValueKeyTargets targets;
    targets.workingPhase = &s.selectedPhase;
    setValueKeyTargets(targets);
}

// ---- drawn once ----

// "S = √(P² + Q²)": the root sign stands in the gap before P² and its bar runs over
// the whole sum.
void drawApparentPowerRoot(int ink) {
    const std::string before(translated("Es gilt auch:            S = "));
    const std::string radicand = "P² + Q²";
    const int rootX = 435 + textWidth(32, 0, before);
    const int rootWidth = textWidth(32, 0, "√");
    TextOut(212, 435, ink, 32, 0, before + "√" + radicand);
    drawLine(rootX + rootWidth - 2, 212, rootX + rootWidth + textWidth(32, 0, radicand), 212, ink);
}

void drawFixedTexts() {
    TextOut(2, 40, inkBlue, 31, 1,
            ">>>>  Wechselstromleistungen: Wirkleistung - Blindleistung - Scheinleistung  <<<<");
    TextOut(18, 50, inkYellow, 32, 1,
            "Merke: Die Wechselstromleistung ist in jedem Augenblick das Produkt aus Spannung * Strom.");
    TextOut(27, 91, inkYellow, 32, 1,
            "Dabei ist die Wirkleistung immer das arithmetische Mittel der Wechselstromleistung.");
    fillBox(200, 209, 617, 253, colHighlightFill);
    const int ink = inkOnHighlight(inkDarkGrey);
    TextOut(212, 207, ink, 32, 0, "Scheinleistung  S = U * I          in VA");
    TextOut(227, 207, ink, 32, 0, "Wirkleistung     P = S * cos(phiS) in W");
    TextOut(242, 207, ink, 32, 0, "Blindleistung    Q = S * sin(phiS) in var");
    drawApparentPowerRoot(ink);
    TextOut(227, 435, ink, 32, 0, "Wirkleistungsfaktor   cos(phi) = P/S");
    TextOut(242, 435, ink, 32, 0, "Blindleistungsfaktor  sin(phi) = Q/S");
    TextOut(244, 5, inkWhite, 32, 1, "Zeigerbild = Leistungsdreieck:");
    drawLine(5, 253, 180, 253, inkWhite);
}

void drawPage() {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawPageFrame(inkWhite);
    drawFixedTexts();
    drawValueKeyLegend(InputKeyItem::Hidden);
}

// ---- redrawn on every pass ----

void drawSineBox() {
    fillBox(190, 38, 630, 202, colBackground);
    drawSignalPlotFrame(120);
    if (roundTo(s.frequencyFactor, 1) == 1) common::drawDegreeLabels(192, 121);
    setColours(inkWhite);
}

// The scale counts watts, 8 pixels each, with +Q and -Q at the ends.
void drawPowerBox() {
    const int ink = inkDarkGrey;
    setColours(ink);
    fillBox(190, 259, 630, 421, colBackground);
    drawBox(190, 259, 630, 421, ink);
    drawLine(190, 340, 630, 340, ink);
    for (int y = 268; y <= 412; y += 8) drawLine(190, y, 630, y, ink, LineStyle::Dotted);
    for (int x = 210; x <= 610; x += 20) drawLine(x, 259, x, 421, ink, LineStyle::Dotted);
    TextOut(257, 177, ink, 32, 1, "10");
    TextOut(265, 171, inkMagenta, 32, 1, "+Q");
    TextOut(273, 183, ink, 32, 1, "8");
    TextOut(289, 183, ink, 32, 1, "6");
    TextOut(305, 183, ink, 32, 1, "4");
    TextOut(321, 183, ink, 32, 1, "2");
    TextOut(337, 183, ink, 32, 1, "0");
    TextOut(353, 176, ink, 32, 1, "-2");
    TextOut(369, 176, ink, 32, 1, "-4");
    TextOut(385, 176, ink, 32, 1, "-6");
    TextOut(401, 176, ink, 32, 1, "-8");
    TextOut(409, 171, inkMagenta, 32, 1, "-Q");
    TextOut(417, 171, ink, 32, 1, "-10");
    TextOut(340, 605, ink, 31, 1, std::string(glyph::timeAxisArrow) + " t");
    setColours(inkWhite);
}

void drawVoltageCurrentPhasors() {
    fillBox(8, 35, 171, 202, colBackground);
    drawPhasorDiagramCircle(120);
    drawSignalPhasor(s.phaseI, s.amplitudeI, inkRed);
    runDrawCommands("BM90,120");
    drawSignalPhasor(s.phaseU, s.amplitudeU, inkBlue);
}

void drawAmplitudeValues() {
    fillBox(10, 210, 180, 235, colBackground);
    TextOut(212, 30, inkBlue, 32, 1, "U=" + formatNumber("###", kUnitsPerPixel * s.amplitudeU) + "V");
    TextOut(224, 10, inkBlue, 32, 1, "phi(U)=" + numberToText(s.phaseU) + "°");
    TextOut(212, 115, inkRed, 32, 1, "I=" + formatNumber("###", kUnitsPerPixel * s.amplitudeI) + "mA");
    TextOut(227, 105, inkRed, 32, 1, "phi(I)=" + numberToText(s.phaseI) + "°");
}

// An arrow of the power triangle from (90, 340): turned to turnDegrees, length pixels
// (backwards when negative), the two 6-pixel barbs at the given turns. An arrow that
// rounds to no length has no head either: there is nothing for it to point.
void drawPowerArrow(float turnDegrees, float length, int colour, BarbTurns barbs) {
    setPenPosition(90, 340);
    runDrawCommands(drawCommand("TA", turnDegrees) + drawCommand("C", colour) + drawCommand("R", length));
    if (std::lround(length) == 0) return;
    runDrawCommands(drawCommand("TA", barbs.first) + "NL6");
    runDrawCommands(drawCommand("TA", barbs.second) + "NL6");
}

// The heads of P and Q point the way the phase difference gives them, so that a state
// looks the same whatever came before it.
BarbTurns activeBarbs(float phiS) { return std::cos(radians(phiS)) < 0 ? kLeftwardBarbs : kRightwardBarbs; }
BarbTurns reactiveBarbs(float phiS) { return std::sin(radians(phiS)) < 0 ? kDownwardBarbs : kUpwardBarbs; }

// A barb turn that reaches a full turn counts from 0 again.
int barbTurn(float degrees) { return static_cast<int>(std::lround(common::belowFullTurn(degrees))); }

// phiS reaches -359 degrees, where the barb at phiS - 15 would turn beyond a full
// turn: the S arrow is drawn at the same direction within the drawable turns.
void drawPowerTriangle() {
    fillBox(10, 259, 170, 421, colBackground);
    drawPhasorDiagramCircle(340);
    const PowerTriangle t = powerTriangle();
    const float sTurn = drawablePhase(t.phiS);
    drawPowerArrow(sTurn, t.sPx, inkGreen,
                   {barbTurn(sTurn + kBarbTurnDegrees), barbTurn(sTurn - kBarbTurnDegrees)});
    drawLine(90, 340 - t.qPx, 90 + t.pPx, 340 - t.qPx, colAuxLine, LineStyle::Dotted);
    drawPowerArrow(0, t.pPx, inkBrown, activeBarbs(t.phiS));
    drawLine(90 + t.pPx, 340, 90 + t.pPx, 340 - t.qPx, colAuxLine, LineStyle::Dotted);
    drawPowerArrow(90, t.qPx, inkMagenta, reactiveBarbs(t.phiS));
}

// u and i in the upper box; p = u x i (8 pixels per watt) and u again in the lower one.
// Then the P line at the mean of p.
void drawCurvesAndActivePowerLine() {
    const float f = s.frequencyFactor;
    for (int step = 0; step * kCurveDegreeStep <= kCurveLastDegree; ++step) {
        const float t = step * kCurveDegreeStep;
        const float x = t / kDegreesPerPixel + 190;
        const float yi = -s.amplitudeI * std::sin((2 * f * pi / 360) * (s.phaseI / f + t));
        const float yu = -s.amplitudeU * std::sin((2 * f * pi / 360) * (s.phaseU / f + t));
        setPoint(x, 120 + yi, inkRed);
        setPoint(x, 120 + yu, inkBlue);
        setPoint(x, 340 - yu * yi * kUnitsPerPixel / 100, inkGreen);
        setPoint(x, 340 + yu, inkBlue);
    }
    const float d = std::fabs(s.phaseU - s.phaseI);
    const float h = (powerTriangle().sPx / 2) * std::cos(radians(d));
    drawLine(191, 340 - h, 629, 340 - h, inkBrown);
}

void drawPowerValues() {
    const PowerTriangle t = powerTriangle();
    const float u = kUnitsPerPixel * s.amplitudeU * kEffectiveOfPeak;
    const float i = kUnitsPerPixel * s.amplitudeI * kEffectiveOfPeak;
    const float apparent = u * i / 1000;
    const float cosPhi = std::cos(radians(t.phiS));
    const float sinPhi = std::sin(radians(t.phiS));
    const std::string uText = formatNumber("##.#", u);
    const std::string iText = formatNumber("##.#", i);
    const std::string sText = formatNumber("##.#", apparent);
    const std::string pText = formatNumber("##.##", cosPhi * apparent);
    const std::string qText = formatNumber("##.##", sinPhi * apparent);
    const std::string cosText = formatNumber("##.##", cosPhi);
    const std::string sinText = formatNumber("##.##", sinPhi);
    // Only angles above 180 degrees are shown as their negative counterpart.
    const std::string angleText = numberToText(t.phiS > 180 ? t.phiS - kFullTurn : t.phiS);

    fillBox(50, 427, 150, 437, colBackground);
    TextOut(427, 50, inkDarkGrey, 32, 1, "phi(S)=" + angleText + "°");
    fillBox(270, 427, 635, 461, colBackground);
    TextOut(439, 10, inkWhite, 32, 1, "Werte aus der Darstellung:    =>");
    TextOut(451, 10, inkWhite, 32, 1, "umgerechnet in Effektivwerte!");
    TextOut(427, 210, inkGreen, 32, 1, "S = U * I = " + uText + "V * " + iText + "mA = " + sText + "VA");
    TextOut(439, 210, inkBrown, 32, 1,
            "P = S * cos(phiS) = " + sText + "VA * cos" + angleText + "° = " + sText + "VA * " + cosText + " = " + pText + "W");
    TextOut(451, 210, inkMagenta, 32, 1,
            "Q = S * sin(phiS) = " + sText + "VA * sin" + angleText + "° = " + sText + "VA * " + sinText + " = " + qText + "var");
}

// ---- for a screen reader ----

void describeFormulas() {
    namespace d = page_description;
    d::formula("S", "Scheinleistung S gleich U mal I, in Voltampere");
    d::formula("P", "Wirkleistung P gleich S mal cosinus Phi S, in Watt");
    d::formula("Q", "Blindleistung Q gleich S mal sinus Phi S, in Var");
    d::formula("S Wurzel", "Es gilt auch: S gleich Wurzel aus P Quadrat plus Q Quadrat");
    d::formula("cos", "Wirkleistungsfaktor cosinus Phi gleich P durch S");
    d::formula("sin", "Blindleistungsfaktor sinus Phi gleich Q durch S");
}

// The values as the page draws them: the amplitudes, then the effective values.
void describeValues() {
    namespace d = page_description;
    const PowerTriangle t = powerTriangle();
    const float u = kUnitsPerPixel * s.amplitudeU * kEffectiveOfPeak;
    const float i = kUnitsPerPixel * s.amplitudeI * kEffectiveOfPeak;
    const float apparent = u * i / 1000;
    d::quantity("Werte aus der Darstellung", "U", formatNumber("###", kUnitsPerPixel * s.amplitudeU), "V");
    d::quantity("Werte aus der Darstellung", "phi(U)", numberToText(s.phaseU), "°");
    d::quantity("Werte aus der Darstellung", "I", formatNumber("###", kUnitsPerPixel * s.amplitudeI), "mA");
    d::quantity("Werte aus der Darstellung", "phi(I)", numberToText(s.phaseI), "°");
    d::quantity("Werte aus der Darstellung", "phi(S)", numberToText(t.phiS > 180 ? t.phiS - kFullTurn : t.phiS), "°");
    constexpr char kEffective[] = "Effektivwerte";
    d::quantity(kEffective, "U", formatNumber("##.#", u), "V");
    d::quantity(kEffective, "I", formatNumber("##.#", i), "mA");
    d::quantity(kEffective, "Scheinleistung S", formatNumber("##.#", apparent), "VA");
    d::quantity(kEffective, "Wirkleistung P", formatNumber("##.##", std::cos(radians(t.phiS)) * apparent), "W");
    d::quantity(kEffective, "Blindleistung Q", formatNumber("##.##", std::sin(radians(t.phiS)) * apparent), "var");
    d::quantity("", "relative Frequenz", formatNumber("#.#", s.frequencyFactor), "");
    d::prompt(s.selectedQuantity == common::QuantityU ? "Die Tasten ändern U." : "Die Tasten ändern I.");
}

void redrawPage() {
    drawSineBox();
    drawPowerBox();
    drawVoltageCurrentPhasors();
    drawAmplitudeValues();
    drawPowerTriangle();
    drawCurvesAndActivePowerLine();
    drawPowerValues();
    describeValues();
}

// ---- keys ----

// Left turns the selected phasor anticlockwise.
void turnPhaseLeft() { setSelectedPhase(common::turnedAnticlockwise(s.selectedPhase, s.phaseStep)); }
void turnPhaseRight() { setSelectedPhase(common::turnedClockwise(s.selectedPhase, s.phaseStep)); }

constexpr int kPageKeys[] = {KeyCursorUp, KeyCursorDown, KeyCursorLeft, KeyCursorRight, KeyF5, KeyF6};

void bindPageKeys() {
    bindAmplitudeKeys();
    bindFrequencyKeys();
    setKeyHandler(KeyCursorLeft, turnPhaseLeft);
    setKeyHandler(KeyCursorRight, turnPhaseRight);
}

}  // namespace

void runAcPower() {
    muteFunctionKeys();
    common::trapPageKeys(kPageKeys);
    setStartValues();
    page_description::newPage("Wechselstromleistungen: Wirkleistung - Blindleistung - Scheinleistung");
    describeFormulas();
    drawPage();
    common::runPageLoop({.redraw = redrawPage,
                         .actOnKey = [](const Key& key) { common::selectOrLeave(key, [] { throw BackToMenu{}; }); },
                         .bindKeys = bindPageKeys,
                         .pauseSeconds = 0.1,
                         .endWhenBusy =
                             [] {
                                 clearPage();
                                 throw BackToMenu{};
                             }});
}

}  // namespace tarnivel
