// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe b1, R parallel zu einer Spule: the data and the statement of the exercise.
#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "topics/exercises/set_b/parallel_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

// The exercise record holds the plain values for calculating and the same values as text for
// display. The statement and the solution each fetch it anew, and the solution calls back to the
// statement through the branch stored in it.
ParallelExercise parallelRlExercise() {
    // Branch::Coil makes the shared solution read the reactive value as henry: 2∙π∙50∙0.5 gives
    // about 157 Ω. The supply stays German here, since the result text translates it when drawn.
    return {"1",
            Branch::Coil,
            "dem Netz",
            kParallelRlResistanceOhm,
            kParallelRlInductanceH,
            kParallelRlVoltageV,
            kParallelRlFrequencyHz,
            formatNumber("###Ω", kParallelRlResistanceOhm),
            formatNumber("#.#H", kParallelRlInductanceH),
            formatNumber("###V", kParallelRlVoltageV),
            formatNumber("##Hz", kParallelRlFrequencyHz)};
}

void drawParallelRlStatement(double yBase) {
    const ParallelExercise data = parallelRlExercise();
    // The texts fill the placeholders in order, here 470Ω and then 0.5H. The number hangs at x 3,
    // while the following lines start at 18.
    drawStatementLine(3, yBase, 0, tr("1. Ein Widerstand R = %s und eine verlustfreie Spule mit L = %s",
                                      {data.resistance, data.reactive}));
    drawStatementLine(18, yBase, 1, tr("liegen parallel an U = %s, f = %s. Berechnen Sie den Blindwiderstand XL,",
                                       {data.voltage, data.frequency}));
    drawStatementLine(18, yBase, 2, "die Zweigströme IR und IL, den Gesamtstrom I, den Scheinwiderstand Z");
    drawStatementLine(18, yBase, 3, "und den Phasenverschiebungswinkel phi. Zeichnen Sie das Stromdreieck!");
}

void runParallelRlSolution() { runParallelSolution(parallelRlExercise()); }

}  // namespace tarnivel::exercises
