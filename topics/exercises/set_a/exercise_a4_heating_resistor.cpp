// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe 4, Vorschaltkapazität zur Leistungsminderung: the statement and the heating
// resistor with its series capacitor, bridged by an open switch.
#include "platform/text/catalogue.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/circuit_symbols.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

namespace {

// Draws the text of exercise 4 and its circuit, a capacitor and a heating resistor in series with
// an open switch across the capacitor. drawHeatingResistorCircuit lays the series path from left
// to right with the pen, then adds labels, arrows and switch at offsets from x0, y0 and xR. As the
// switch is open, the current has to pass through Cv. Voltage and power texts come from
// heatingTexts().
void drawHeatingArrows(double x0, double y0, double xR) {
    drawArrow(x0, y0 + 12, "TA0R63TA15NL6TA345NL6", inkBlue);
    drawLabel(x0 + 25, y0 + 15, "Uc", inkBlue);
    drawArrow(xR + 15, y0 + 12, "TA0R83TA15NL6TA345NL6", inkBlue);
    drawLabel(xR + 50, y0 + 15, "UR", inkBlue);
    drawArrow(x0, y0 + 26, "TA0R158TA15NL6TA345NL6", inkBlue);
    drawLabel(x0 + 55, y0 + 29, tr("Uges=%s", {heatingTexts().voltage}), inkBlue);
    // The closing TA0 resets the angle left by the arrowhead; drawBridgingSwitch begins its
    // strokes without setting one.
    drawArrow(x0 + 73, y0 - 6, "TA0R33TA15NL6TA345NL6TA0", inkRed);
    drawLabel(x0 + 88, y0 - 17, "I", inkRed);
}

// A contact dot, the blade open at 30°, the second contact dot.
void drawBridgingSwitch(double x0, double y0) {
    penTo(x0 + 8, y0);
    drawSymbol("U1L1D2R2U2L1", inkWhite);
    // U22 and D22 must match to come back to the wire. NR10 draws the blade and returns to its
    // hinge, and BR10 then skips the gap, so the second contact lies 23 + 10 + 24 = 57 right of
    // the first.
    drawSymbol("U22R23TA30NR10TA0BR10R24D22", inkWhite);
    drawSymbol("L1D2R2U2L1", inkWhite);
}

}  // namespace

void drawExercise4Statement(double yBase) {
    const HeatingTexts data = heatingTexts();
    // Voltage first, then rated power: the list fills the two placeholders in this order.
    drawStatementLine(3, yBase, 0,
                      tr("4. Zur Leistungsminderung soll eine Heizwicklung (z.B. Lötkolben) mit %s/%s durch",
                         {data.voltage, data.ratedPower}));
    drawStatementLine(18, yBase, 1, tr("Vorschalten eines Kondensators (Öffnen des Schalters) auf %s reduziert werden.",
                                       {data.reducedPower}));
    drawStatementLine(18, yBase, 2, "Berechnen Sie zunächst den Widerstand R der Heizwicklung, dann die reduzierte");
    drawStatementLine(18, yBase, 3,
                      tr("Spannung UR und den Strom I, die %s erzeugen und dann über den Blindwiderstand", {data.reducedPower}));
    drawStatementLine(18, yBase, 4, "Xc die Vorschalt-Kapazität Cv.");
    drawStatementLine(18, yBase, 5, "Berechnen Sie auch den Scheinwiderstand Z und den Phasenwinkel phi.");
}

void drawHeatingResistorCircuit(double yBase) {
    const double x0 = 460, y0 = yBase + 40, xR = x0 + 60;
    TextOut(y0 - 40, x0 - 5, inkDarkGrey, 32, 0, "Heizwiderstand mit Vorschaltkapazität");
    common::drawTerminal(x0, y0, inkWhite);
    drawSymbol("TA0BR2R5", inkWhite);
    drawHorizontalCapacitor();
    drawSymbol("R20", inkWhite);
    drawHorizontalResistor();
    drawSymbol("R5", inkWhite);
    // Set by coordinates at x0 + 160, not by the pen, so the strokes and symbols before it must
    // add up to reach it.
    common::drawTerminal(xR + 100, y0, inkWhite);
    drawLabel(x0 + 30, y0 - 17, "Cv", inkWhite);
    drawLabel(xR + 60, y0 - 17, "R", inkWhite);
    drawHeatingArrows(x0, y0, xR);
    drawBridgingSwitch(x0, y0);
}

}  // namespace tarnivel::exercises
