// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe b2, R parallel zu einem Kondensator: the data and the statement of the exercise.
#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "topics/exercises/set_b/parallel_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

// The record for the capacitor case pairs the values for calculating with their display texts,
// scaled to kΩ, nF and kHz. The statement takes only the texts; the run function passes the whole
// record to the solution shared with the coil exercise.
ParallelExercise parallelRcExercise() {
    // With Branch::Capacitor the reactive value counts as farad and the reactance is its
    // reciprocal form: 1/(2∙π∙1000∙10e-9) gives about 15.9 kΩ. In the text 10e-9 F times 1e9
    // becomes 10nF.
    return {"2",
            Branch::Capacitor,
            "der Quelle",
            kParallelRcResistanceOhm,
            kParallelRcCapacitanceF,
            kParallelRcVoltageV,
            kParallelRcFrequencyHz,
            formatNumber("##kΩ", kParallelRcResistanceOhm / 1000),
            formatNumber("##nF", 1e9 * kParallelRcCapacitanceF),
            formatNumber("##V", kParallelRcVoltageV),
            formatNumber("#kHz", kParallelRcFrequencyHz / 1000)};
}

void drawParallelRcStatement(double yBase) {
    const ParallelExercise data = parallelRcExercise();
    drawStatementLine(3, yBase, 0, tr("2. Ein Widerstand R = %s liegt parallel zu einem Kondensator", {data.resistance}));
    // Three texts go in here by position, so C, U and f must keep this order in the list and in
    // the sentence.
    drawStatementLine(18, yBase, 1, tr("mit C = %s an U = %s, f = %s. Berechnen Sie den Blindwiderstand Xc,",
                                       {data.reactive, data.voltage, data.frequency}));
    drawStatementLine(18, yBase, 2, "die Zweigströme IR und Ic, den Gesamtstrom I, den Scheinwiderstand Z");
    drawStatementLine(18, yBase, 3, "und den Phasenverschiebungswinkel phi. Zeichnen Sie das Stromdreieck!");
}

void runParallelRcSolution() { runParallelSolution(parallelRcExercise()); }

}  // namespace tarnivel::exercises
