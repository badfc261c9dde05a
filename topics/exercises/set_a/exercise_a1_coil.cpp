// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe 1, Induktivität einer Spule: the statement and the coil's equivalent circuit
// (resistance RL and inductance L in series with their voltage and current arrows).
#include <string>

#include "platform/text/catalogue.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/circuit_symbols.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

// Draws the text of exercise 1 and the equivalent circuit that runExercise1Solution places with
// the same yBase. The text rows take their numbers from coilTexts(), which the solution page
// quotes as well. The circuit grows from the left terminal to the right: the resistor follows the
// pen, while labels and arrows are set by offsets from x0, y0 and xL, so moving those three moves
// the drawing as a whole.
void drawExercise1Statement(double yBase) {
    const CoilTexts data = coilTexts();
    drawStatementLine(3, yBase, 0,
                      "1.  Die Induktivität einer Spule soll bestimmt werden.  Dazu hat man den ohmschen Widerstand");
    drawStatementLine(17, yBase, 1, tr("der Spule mit einem Multimeter zu RL= %s gemessen.", {data.resistance}));
    drawStatementLine(17, yBase, 2,
                      tr("Legt man die Spule an %s-Wechselspannung, so fließt bei %s ein Strom von %s.",
                         {data.frequency, data.voltage, data.current}));
    drawStatementLine(17, yBase, 3, "Zeichnen Sie zunächst die Zeigerbilder!");
    drawStatementLine(17, yBase, 4,
                      tr("Berechnen Sie daraus die Induktivität L und den Verlustwinkel delta (%s).", {kDelta}));
}

void drawCoilEquivalentCircuit(double yBase) {
    const double x0 = 480, y0 = yBase + 30, xL = x0 + 60;
    // TextOut takes y before x, the reverse of drawLabel and drawTerminal.
    TextOut(y0 - 30, x0 - 10, inkDarkGrey, 32, 1, "Ersatzschaltbild einer Spule");
    common::drawTerminal(x0, y0, inkWhite);
    // The resistor takes no coordinates and starts where the pen stands; BR2 first moves it two to
    // the right without drawing, clear of the terminal.
    drawSymbol("TA0BR2", inkWhite);
    drawHorizontalResistor();
    drawHorizontalCoil(xL, y0);
    common::drawTerminal(xL + 75, y0, inkWhite);
    drawLabel(505, y0 - 16, "RL", inkWhite);
    drawLabel(573, y0 - 16, "L", inkWhite);
    drawArrow(x0, y0 + 12, "TA0R63TA15NL6TA345NL6", inkBlue);
    drawLabel(x0 + 25, y0 + 15, "URL", inkBlue);
    drawArrow(xL + 10, y0 + 12, "TA0R63TA15NL6TA345NL6", inkBlue);
    drawLabel(xL + 30, y0 + 15, "UL", inkBlue);
    // The total voltage spans both parts: R133 runs from x 480 to 613, just short of the right
    // terminal at 615.
    drawArrow(x0, y0 + 26, "TA0R133TA15NL6TA345NL6", inkBlue);
    drawLabel(x0 + 55, y0 + 29, "Uges", inkBlue);
    drawArrow(x0 + 45, y0 - 6, "TA0R33TA15NL6TA345NL6", inkRed);
    drawLabel(x0 + 60, y0 - 17, "I", inkRed);
}

}  // namespace tarnivel::exercises
