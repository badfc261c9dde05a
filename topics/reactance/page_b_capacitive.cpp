// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Der kapazitive Blindwiderstand Xc - Entstehung - Abhängigkeiten - Frequenzgang
// (menu "5", page b): current and voltage at a capacitor as phasors and curves, Xc
// from the amplitudes by Ohm's law, C from Xc and f, and the hyperbola Xc = 1/(2 pi f C).
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/circuit_symbols.h"
#include "topics/common/lc_keys.h"
#include "topics/common/value_keys.h"
#include "topics/reactance/frequency_response.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel::reactance {

using common::adjustment;
using common::amplitudeDown;
using common::amplitudeUp;
using common::capacitanceDown;
using common::capacitanceUp;
using common::capC;
using common::kCapacitorPlatesUp;
using common::QuantityU;
using common::SignalAdjustment;

namespace {

// The values have to agree with each other: equal amplitudes make drawCapacitorValues compute an
// Xc of 1000 Ω, the same as is set here, and at 1000 Hz this gives C = 1 / (2 pi * 1000 * 1000),
// about 159 nF. capC is computed from freq and xC, so both must be set before it.
void setStartValues() {
    SignalAdjustment& s = adjustment;
    s.selectedQuantity = QuantityU;
    s.amplitudeI = 80;
    s.amplitudeU = 80;
    s.selectedAmplitude = 80;
    s.amplitudeStep = 0.4f;
    freq = 1000;
    freqStep = 10;
    s.phaseI = 0;
    s.phaseU = -90;
    xC = 1000;
    capC = 1 / (2 * pi * freq * xC);
    bindReactAmplitudeTargets(kLowestAmplitude, kHighestAmplitude);
}

void drawCapacitorCircuit() {
    // From the lower terminal at y 90 the wire goes up 22 and 23 pixels, so the plates have to
    // cover the remaining 5 of the 50 pixels to the upper terminal at y 40. R55 and L55 cancel out
    // and bring the wire back beside the terminals.
    drawComponentCircuit("BR2R55U22" + kCapacitorPlatesUp + "U23L55", "C", "Uc", "Ic");
}

void drawCapacitorTexts() {
    writeAt(10, 2, inkBlue, 31,
            ">>>>  Der kapazitive Blindwiderstand Xc  - Entstehung - Abhängigkeiten - Frequenzgang  <<<<");
    writeUnderlined(100, 18, inkWhite, "Zeigerbild und sinusförmige Darstellung", 99, 30, 321);
    writeUnderlined(90, 445, inkWhite, "Frequenzgang  Xc = f(f)", 89, 457, 224);
    writeUnderlined(427, 18, inkWhite, "Schaltung mit Werten:", 426, 30, 550);
    writeUnderlined(427, 96, inkWhite, "Wie entsteht der Xc ?", 426, 108, 550);
    writeAt(427, 110, inkWhite, 35, "Beim Laden und Umladen baut der");
    writeAt(427, 122, inkWhite, 35, "Kondensator eine Spannung auf, die");
    writeAt(427, 134, inkWhite, 35, "der angelegten Spannung gleich-");
    writeAt(427, 146, inkWhite, 35, "gerichtet ist und damit dem Strom");
    writeAt(427, 158, inkWhite, 35, "entgegenwirkt, ohne Wärmewirkung.");
    writeAt(427, 170, inkWhite, 35, "Diese Hemmung des Stromes heißt");
    writeAt(427, 182, inkYellow, 35, "kapazitiver Blindwiderstand Xc.    ");
    writeAt(427, 194, inkWhite, 35, "Auch hier gilt das ohmsche Gesetz:");
    drawOhmsLawBox("Uc", "Xc", "Ic");
    writeUnderlined(427, 241, inkWhite, "Abhängigkeit des Xc von f und C:", 426, 253, 618);
    writeAt(427, 255, inkWhite, 35, "* Je größer die Kapazität C ist, umso");
    writeAt(427, 267, inkWhite, 35, "  größer ist auch der Lade-/Umlade- ");
    writeAt(427, 279, inkWhite, 35, "  Strom, d.h. umso kleiner ist Xc.");
    writeAt(427, 291, inkWhite, 35, "* Je größer die Frequenz f ist, umso");
    writeAt(427, 303, inkWhite, 35, "  öfter lädt sich der Kondensator um.");
    writeAt(427, 315, inkWhite, 35, "  Der Lade-/Umladestrom wird größer,");
    writeAt(427, 327, inkWhite, 35, "  d.h. der Xc wird kleiner.");
    // The fraction is put together from separate texts, with the 1 at y 344, the denominator at y
    // 357 and the bar between them at y 353. Moving the box means moving them all.
    fillBox(485, 341, 577, 368, colHighlightFill);
    writeAt(547, 344, inkOnHighlight(inkBlue), 32, "1");
    writeAt(492, 350, inkOnHighlight(inkBlue), 32, "Xc =");
    writeAt(525, 357, inkOnHighlight(inkBlue), 32, "2∙π∙f∙C");
    drawLine(523, 353, 571, 353, inkOnHighlight(inkBlue));
    writeUnderlined(427, 398, inkWhite, "Die Phasenlage von Xc:", 426, 410, 560);
    // "stets": the column has no room for a third line, and with "immer" the line would
    // reach the frame line.
    writeAt(427, 413, inkWhite, 35, "* Die Spannung verhält sich stets wie");
    writeAt(427, 425, inkWhite, 35, "  der Widerstand, an dem sie abfällt.");
    writeAt(427, 437, inkWhite, 35, "* Somit hat auch Xc die Phasenlage");
    writeAt(427, 449, inkWhite, 35, "  wie Uc, nämlich  -> phi(Xc) = -90  .");
    // The sentence leaves a gap after "-90" and the degree sign is set into it here, in font 32
    // instead of 35. If the wording before the gap changes, x 626 has to follow.
    writeAt(626, 450, inkWhite, 32, "°");
}

// --- for a screen reader ------------------------------------------------------------

void describeValues(const std::string& uText, const std::string& iText, const std::string& fText, const std::string& xText,
                    const std::string& cText) {
    namespace d = page_description;
    const SignalAdjustment& s = adjustment;
    describeReactSignal("C", uText, iText, fText);
    // cText already ends in its unit (nF or µF), while xText is a bare number and needs kΩ passed
    // along.
    d::measured("", "C", cText);
    d::quantity("", "XC", xText, "kΩ");
    const std::string x = d::said(xText, "kΩ");
    const std::string f = d::said(fText, "kHz");
    d::formula("XC Ohm", "X C gleich U C durch I C gleich " + d::said(uText, "V") + " durch " + d::said(iText, "mA") + " gleich " + x);
    const std::string said = d::said(cText);
    d::formula("XC", "X C gleich 1 durch (2 mal Pi mal f mal C) gleich 1 durch (2 mal Pi mal " + f + " mal " + said + ")" + " gleich " + x);
    d::prompt(s.selectedQuantity == common::QuantityU ? "Die Tasten ändern U C." : "Die Tasten ändern I C.");
}

// --- redraw steps -------------------------------------------------------------------

void drawCapacitorPhasors() {
    // This step clears the panel, so it must come before the arc and the labels. The length it
    // returns is already capped, and the labels need that value to sit at the tip of the arrow as
    // drawn.
    const float reactanceLength = drawReactPhasors(inkMagenta);
    drawArc(16, 120, 20, inkDarkGrey, 3 * pi / 2, 2 * pi);
    drawFrom(16, 140, inkDarkGrey, "TA355NR6TA25R6TA0");
    writeAt(33, 132, inkDarkGrey, 32, "-90°");
    // The order current, voltage, reactance is fixed: drawReactPhasorLabels fills the empty
    // anchors by index. Both downward arrows place their label by length, so with a voltage
    // amplitude of 80 "Uc" is asked for at y 183.
    drawReactPhasorLabels({{adjustment.amplitudeI, 110, inkRed, "Ic", {}},
                           {18, adjustment.amplitudeU + 103, inkBlue, "Uc", {}},
                           {3, reactanceLength + 103, inkMagenta, "Xc", {}}},
                          reactanceLength);
}

// Recomputes xC from the amplitudes and then capC from xC and freq, so the order of these two
// steps matters. The formatted texts are shared between the page and the description, which keeps
// the digits in both the same.
void drawCapacitorValues() {
    const SignalAdjustment& s = adjustment;
    const float u = kUnitsPerPixel * s.amplitudeU;
    const float i = kUnitsPerPixel * s.amplitudeI;
    const std::string uText = formatNumber("###.#", u);
    const std::string iText = formatNumber("###.#", i);
    // The first picture holds values below 10 kHz, for example 1.00; from there on the second one
    // gives up a decimal, as in 12.5.
    const std::string fText = formatFitting({"#.##", "##.#"}, freq / 1000);
    writeAt(10, 46, inkBlue, 32, "Uc=" + uText + "V");
    writeAt(10, 58, inkBlue, 32, "phi(Uc)=" + numberToText(s.phaseU) + "°");
    writeAt(10, 75, inkRed, 32, "Ic=" + iText + "mA");
    writeAt(10, 87, inkRed, 32, "phi(Ic)=" + numberToText(s.phaseI) + "°");
    fillBox(425, 77, 483, 87, colBackground);
    writeAt(428, 77, inkDarkGrey, 32, "= " + fText + "kHz");
    // Volts divided by milliamperes give kΩ, and the factor 1000 turns this into Ω. The pixel
    // scale cancels out, so amplitudes of 80 and 40 give 2000 Ω. The current amplitude must not be
    // zero here.
    xC = (u / i) * 1000;
    const std::string xText = formatNumber("##.##", xC / 1000);
    fillBox(500, 209, 630, 236, colBackground);
    writeAt(523, 211, inkDarkGrey, 32, uText + "V");
    writeAt(505, 218, inkDarkGrey, 32, "=            = " + xText + "kΩ");
    writeAt(519, 226, inkDarkGrey, 32, iText + "mA");
    drawLine(515, 222, 565, 222, inkDarkGrey);
    // C is a result here, not an input: an amplitude key changes Xc and a frequency key changes
    // freq, and C follows. At 1000 Ω, going from 1000 to 2000 Hz halves it from about 159 to 80
    // nF.
    capC = 1 / (2 * pi * freq * xC);
    const std::string cText = capacitanceText(capC);
    fillBox(575, 77, 638, 87, colBackground);
    writeAt(580, 77, inkDarkGrey, 32, "=" + cText);
    // The cleared area starts right of the first equals sign at x 433, which is the same on every
    // redraw; the changing digits lie inside the area.
    fillBox(465, 370, 638, 397, colBackground);
    writeAt(500, 373, inkDarkGrey, 32, "1");
    writeAt(433, 380, inkDarkGrey, 32, "=                             =" + xText + "kΩ");
    writeAt(433, 386, inkDarkGrey, 32, "   2∙π∙" + fText + "kHz∙" + cText);
    drawLine(442, 383, 577, 383, inkDarkGrey);
    describeValues(uText, iText, fText, xText, cText);
}

// --- keys: F7/F8 keep Xc and move the frequency ------------------------------------------

// At its limit C stays, and so does the frequency.
void changeCapacitance(void (*key)()) {
    // The redraw derives capC again from freq and xC, so a new C would be lost if freq stayed as
    // it was. Solving the formula for the frequency makes the redraw arrive at the new C: with Xc
    // at 1000 Ω, 79.6 nF leads to about 2000 Hz.
    const float before = capC;
    key();
    if (capC != before) freq = 1 / (2 * pi * capC * xC);
}
void lowerCapacitance() { changeCapacitance(capacitanceDown); }
void raiseCapacitance() { changeCapacitance(capacitanceUp); }

}  // namespace

void runCapacitivePage() {
    // The same table serves twice, first for enabling the traps and later for binding the
    // handlers, so a key added here gets both.
    const KeyTable keys = {
        {KeyCursorUp, amplitudeUp},     {KeyCursorDown, amplitudeDown}, {KeyCursorRight, frequencyUp},
        {KeyCursorLeft, frequencyDown}, {KeyF8, raiseCapacitance},      {KeyF7, lowerCapacitance},
    };
    enableReactKeyTraps(keys);
    page_description::newPage("Der kapazitive Blindwiderstand XC - Entstehung - Abhängigkeiten - Frequenzgang");
    // The start values must be in place before runReactPage, whose redraw steps read the
    // amplitudes, phases and frequency.
    setStartValues();
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawReactFrame();
    drawCapacitorCircuit();
    drawCapacitorTexts();
    drawReactLegend();
    // The steps run in this order. drawSineBox clears the area that drawReactCurves plots into,
    // and drawCapacitorValues renews xC and capC before drawXcResponse runs.
    runReactPage({drawSineBox, drawCapacitorPhasors, drawReactCurves, drawCapacitorValues, drawXcResponse}, keys);
}

}  // namespace tarnivel::reactance
