// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Der induktive Blindwiderstand XL - Entstehung - Abhängigkeiten - Frequenzgang
// (menu "5", page a): current and voltage at a coil as phasors and curves, XL from the
// amplitudes by Ohm's law, L from XL and f, and the straight line XL = 2 pi f L.
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/lc_keys.h"
#include "topics/common/value_keys.h"
#include "topics/reactance/frequency_response.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel::reactance {

using common::adjustment;
using common::amplitudeDown;
using common::amplitudeUp;
using common::indL;
using common::inductanceDown;
using common::inductanceUp;
using common::QuantityU;
using common::SignalAdjustment;

namespace {

// The values agree with each other, so the first redraw confirms them: equal amplitudes of 80 give
// XL = 1000 Ω in drawCoilValues, the value set here. Change one amplitude alone and xL and indL
// are overwritten by that redraw.
void setStartValues() {
    SignalAdjustment& s = adjustment;
    s.selectedQuantity = QuantityU;
    s.amplitudeI = 80;
    s.amplitudeU = 80;
    // Holds the amplitude of the selected quantity, so it has to equal amplitudeU while QuantityU
    // is selected.
    s.selectedAmplitude = 80;
    s.amplitudeStep = 0.4f;
    freq = 1000;
    freqStep = 10;
    xL = 1000;
    // 1000 / (2 * pi * 1000) gives about 0.159 H.
    indL = xL / (2 * pi * freq);
    // The voltage leads the current by 90°, the phase relation of an ideal coil.
    s.phaseI = 0;
    s.phaseU = 90;
    bindReactAmplitudeTargets(kLowestAmplitude, kHighestAmplitude);
}

// The box fills the 10 by 20 rectangle that R5U20L10D20R5 outlines in the path; if the circuit is
// moved, both have to move together.
void drawCoilCircuit() {
    drawComponentCircuit("BR2R55U15R5U20L10D20R5BU20U15L55", "L", "UL", "IL");
    fillBox(567, 55, 577, 75, inkDarkGrey);
}

// Drawn once per page run, not on each redraw, so these lines have to stay clear of the fields
// that drawCoilValues erases and of the diagram area. The underline at y 234, for example, ends
// one row above the erase box of drawXLResponse, which starts at 235.
void drawCoilTexts() {
    writeAt(10, 2, inkBlue, 31,
            ">>>>  Der induktive Blindwiderstand XL  - Entstehung - Abhängigkeiten - Frequenzgang  <<<<");
    writeUnderlined(100, 18, inkWhite, "Zeigerbild und sinusförmige Darstellung", 99, 30, 321);
    writeUnderlined(90, 222, inkWhite, "Frequenzgang  XL = f(f)", 89, 234, 224);
    writeUnderlined(427, 18, inkWhite, "Schaltung mit Werten:", 426, 30, 550);
    writeUnderlined(427, 96, inkWhite, "Wie entsteht der XL ?", 426, 108, 550);
    writeAt(427, 110, inkWhite, 35, "Die induktive Spannung UL wirkt der");
    writeAt(427, 122, inkWhite, 35, "Stromänderung immer entgegen. Sie");
    writeAt(427, 134, inkWhite, 35, "hemmt den Strom wie ein ohmscher ");
    writeAt(427, 146, inkWhite, 35, "Widerstand, allerdings ohne Reibung,");
    writeAt(427, 158, inkWhite, 35, "daher ohne Wärmewirkung.");
    writeAt(427, 170, inkWhite, 35, "Diese Hemmung des Stromes heißt");
    writeAt(427, 182, inkYellow, 35, "induktiver Blindwiderstand XL.    ");
    writeAt(427, 194, inkWhite, 35, "Auch hier gilt das ohmsche Gesetz:");
    drawOhmsLawBox("UL", "XL", "IL");
    writeUnderlined(427, 241, inkWhite, "Abhängigkeit des XL von f und L:", 426, 253, 618);
    writeAt(427, 255, inkWhite, 35, "* Je größer die Induktivität L ist,");
    writeAt(427, 267, inkWhite, 35, "  umso größer ist auch die Induk-");
    writeAt(427, 279, inkWhite, 35, "  tionsspannung und damit XL.");
    writeAt(427, 291, inkWhite, 35, "* Je größer die Frequenz f ist, umso");
    writeAt(427, 303, inkWhite, 35, "  schneller ändert sich der Strom,");
    writeAt(427, 315, inkWhite, 35, "  damit wird die Induktionsspannung");
    writeAt(427, 327, inkWhite, 35, "  größer, d.h. der XL wird größer.");
    // The fill comes before the formula, since it would cover the text otherwise.
    fillBox(485, 342, 577, 358, colHighlightFill);
    writeAt(492, 347, inkOnHighlight(inkBlue), 32, "XL = 2∙π∙f∙L");
    writeUnderlined(427, 375, inkWhite, "Die Phasenlage von XL:", 426, 387, 560);
    // Three lines, so that each ends before the frame line; the column has room below.
    writeAt(427, 389, inkWhite, 35, "* Die Spannung verhält sich immer");
    writeAt(427, 402, inkWhite, 35, "  wie der Widerstand, an dem sie");
    writeAt(427, 414, inkWhite, 35, "  abfällt.");
    writeAt(427, 426, inkWhite, 35, "* Somit hat auch XL die Phasenlage");
    writeAt(427, 438, inkWhite, 35, "  wie UL, nämlich  -> phi(XL) = +90  .");
    // Placed on its own, in font 32, in the gap the line above leaves between 90 and the full
    // stop.
    writeAt(626, 439, inkWhite, 32, "°");
}

// --- for a screen reader ------------------------------------------------------------

void describeValues(const std::string& uText, const std::string& iText, const std::string& fText, const std::string& xText,
                    const std::string& lText) {
    namespace d = page_description;
    // The texts passed in are the ones drawn on the page, so spoken and visible numbers round
    // alike. Volts over milliamperes give kΩ directly, and lText already carries its unit.
    const SignalAdjustment& s = adjustment;
    describeReactSignal("L", uText, iText, fText);
    d::measured("", "L", lText);
    d::quantity("", "XL", xText, "kΩ");
    const std::string x = d::said(xText, "kΩ");
    const std::string f = d::said(fText, "kHz");
    d::formula("XL Ohm", "X L gleich U L durch I L gleich " + d::said(uText, "V") + " durch " + d::said(iText, "mA") + " gleich " + x);
    const std::string said = d::said(lText);
    d::formula("XL", "X L gleich 2 mal Pi mal f mal L gleich 2 mal Pi mal " + f + " mal " + said + " gleich " + x);
    // Any selection other than QuantityU is announced as I L.
    d::prompt(s.selectedQuantity == common::QuantityU ? "Die Tasten ändern U L." : "Die Tasten ändern I L.");
}

// --- redraw steps -------------------------------------------------------------------

void drawCoilPhasors() {
    // The arc of radius 20 around (16, 120) marks the right angle between IL and UL; its arrowhead
    // starts at the upper end, (16, 100). The labels move with the amplitudes: at 80 each, IL
    // stands at x 82 and UL at y 50.
    const float reactanceLength = drawReactPhasors(inkLightGreen);
    drawArc(16, 120, 20, inkDarkGrey, 0, pi / 2);
    drawFrom(16, 100, inkDarkGrey, "TA335NR6TA10R6TA0");
    writeAt(33, 102, inkDarkGrey, 32, "+90°");
    drawReactPhasorLabels({{adjustment.amplitudeI + 2, 122, inkRed, "IL", {}},
                           {18, 130 - adjustment.amplitudeU, inkBlue, "UL", {}},
                           {3, 130 - reactanceLength, inkLightGreen, "XL", {}}},
                          reactanceLength);
}

// Takes amplitudes and frequency as given and derives XL and then L from them, storing both in the
// globals. A new frequency with unchanged amplitudes therefore leaves XL alone and changes L.
void drawCoilValues() {
    const SignalAdjustment& s = adjustment;
    const float u = kUnitsPerPixel * s.amplitudeU;
    const float i = kUnitsPerPixel * s.amplitudeI;
    const std::string uText = formatNumber("###.#", u);
    const std::string iText = formatNumber("###.#", i);
    const std::string fText = formatFitting({"#.##", "##.#"}, freq / 1000);
    writeAt(10, 146, inkBlue, 32, "UL=" + uText + "V");
    writeAt(10, 158, inkBlue, 32, "phi(UL)=" + numberToText(s.phaseU) + "°");
    writeAt(10, 175, inkRed, 32, "IL=" + iText + "mA");
    writeAt(10, 187, inkRed, 32, "phi(IL)=" + numberToText(s.phaseI) + "°");
    fillBox(425, 77, 483, 87, colBackground);
    writeAt(428, 77, inkDarkGrey, 32, "= " + fText + "kHz");
    xL = (u / i) * 1000;
    const std::string xText = formatNumber("##.##", xL / 1000);
    fillBox(500, 209, 630, 236, colBackground);
    writeAt(523, 211, inkDarkGrey, 32, uText + "V");
    // The blanks between the two equals signs leave room for the fraction, with the voltage above
    // the bar at y 222 and the current below it.
    writeAt(505, 218, inkDarkGrey, 32, "=            = " + xText + "kΩ");
    writeAt(519, 226, inkDarkGrey, 32, iText + "mA");
    drawLine(515, 222, 565, 222, inkDarkGrey);
    // Has to follow the new xL. At 2000 Ω and 1000 Hz, L becomes about 0.318 H.
    indL = xL / (2 * pi * freq);
    const std::string lText = inductanceText(indL);
    fillBox(575, 77, 638, 87, colBackground);
    writeAt(580, 77, inkDarkGrey, 32, "=" + lText);
    fillBox(465, 363, 638, 373, colBackground);
    writeAt(433, 363, inkDarkGrey, 32, "= 2∙π∙" + fText + "kHz∙" + lText + " =" + xText + "kΩ");
    describeValues(uText, iText, fText, xText, lText);
}

// --- keys: F5/F6 keep XL and move the frequency ------------------------------------------

// At its limit L stays, and so does the frequency.
void changeInductance(void (*key)()) {
    // Kept to tell whether the key had an effect; an exact comparison is enough, because only a
    // changed value matters.
    const float before = indL;
    key();
    // Without this step the next redraw would compute L from the old frequency and undo the key.
    // With XL = 1000 Ω and L raised to 0.2 H, f becomes about 796 Hz, from which drawCoilValues
    // gets 0.2 H again.
    if (indL != before) freq = xL / (2 * pi * indL);
}
// These wrappers give F5 and F6 handlers without parameters, as the key table needs.
void lowerInductance() { changeInductance(inductanceDown); }
void raiseInductance() { changeInductance(inductanceUp); }

}  // namespace

void runInductivePage() {
    const KeyTable keys = {
        {KeyCursorUp, amplitudeUp},     {KeyCursorDown, amplitudeDown}, {KeyCursorRight, frequencyUp},
        {KeyCursorLeft, frequencyDown}, {KeyF6, raiseInductance},       {KeyF5, lowerInductance},
    };
    enableReactKeyTraps(keys);
    page_description::newPage("Der induktive Blindwiderstand XL - Entstehung - Abhängigkeiten - Frequenzgang");
    // Amplitudes, frequency and inductance live in shared globals, so they are set before anything
    // is drawn from them, and each visit to the page starts alike.
    setStartValues();
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawReactFrame();
    drawCoilCircuit();
    drawCoilTexts();
    drawReactLegend();
    // drawXLResponse is listed after drawCoilValues because its line and full scale depend on
    // indL, which that step recomputes; in the reverse order the diagram would lag one key press
    // behind the numbers.
    runReactPage({drawSineBox, drawCoilPhasors, drawReactCurves, drawCoilValues, drawXLResponse}, keys);
}

}  // namespace tarnivel::reactance
