// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe 2, die Spule in einer Hochpass-Schaltung: the statement and the RL high-pass
// (R in the upper wire, L across the output) with its voltage and current arrows.
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/circuit_symbols.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

void drawExercise2Statement(double yBase) {
    drawStatementLine(3, yBase, 0, "2. In einer Hochpass-Schaltung sind ein Widerstand von 1kΩ mit einer Spule von 15mH");
    drawStatementLine(18, yBase, 1, "in Reihe geschaltet. Die Gesamtspannung am Eingang betrage 10Vss. Berechnen Sie");
    drawStatementLine(18, yBase, 2, "für 5kHz und für 15kHz die Spannung an der Spule UL=U2 und die Phasenverschiebung");
    drawStatementLine(18, yBase, 3, "der Ausgangsspannung UL gegenüber der Eingangsspannung U1=Uges.");
    drawStatementLine(17, yBase, 4, "Ein NF-Hochpass dient dazu, die hohen Frequenzen, die meist sehr kleine Amplituden");
    drawStatementLine(17, yBase, 5, "haben, zur besseren Übertragung relativ zu den tiefen Frequenzen anzuheben.");
    drawStatementLine(17, yBase, 6, "Diese Schaltungsmaßnahme heißt Preemphasis. Sie liegt meist vor einer Verstärkerstufe.");
}

void drawHighPassCircuit(double yBase) {
    const double x0 = 480, y0 = yBase + 30, xL = x0 + 60;
    TextOut(yBase, x0 + 10, inkDarkGrey, 32, 1, "RL-Glied als Hochpass");
    common::drawTerminal(x0, y0, inkWhite);
    drawSymbol("TA0BR2", inkWhite);
    drawHorizontalResistor();
    drawVerticalCoil();
    drawSymbol("NL77NR52", inkWhite);  // the common lower wire
    common::drawTerminal(x0 + 135, y0, inkWhite);
    common::drawTerminal(x0, y0 + 50, inkWhite);
    common::drawTerminal(x0 + 135, y0 + 50, inkWhite);
    drawLabel(x0 + 30, y0 + 9, "R", inkWhite);
    drawLabel(xL + 11, y0 + 23, "L", inkWhite);
    drawArrow(x0 + 5, y0 - 10, "TA0R63TA15NL6TA345NL6", inkBlue);
    drawLabel(x0 + 25, y0 - 18, "UR", inkBlue);
    drawArrow(xL + 33, y0 + 5, "TA270R40TA285NL6TA255NL6", inkBlue);
    drawLabel(xL + 37, y0 + 25, "UL = U2", inkBlue);
    drawArrow(x0, y0 + 5, "TA270R40TA255NL6TA285NL6", inkBlue);
    drawLabel(x0 + 4, y0 + 25, "U1= Uges", inkBlue);  // right of its arrow, as UL is
    drawArrow(x0 + 47, y0 + 4, "TA0R23TA270R12TA255NL6TA285NL6", inkRed);
    drawLabel(x0 + 62, y0 + 8, "I", inkRed);
}

}  // namespace tarnivel::exercises
