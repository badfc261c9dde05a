// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reihenschaltungen von R - L und R - C (menu "6").
// A resistor in series with a coil (upper half, circuit "1") and with a capacitor
// (lower half, circuit "2"): for each the circuit, its values and worked calculations,
// the formulas and the voltage and resistance triangles. The learner chooses the active
// circuit with "1" and "2" and changes its voltage, frequency and resistance and the
// shared L and C; the active half is recomputed and redrawn after every key.
#include "topics/circuits/circuit_page.h"
#include "topics/circuits/circuit_values.h"
#include "topics/circuits/series_drawings.h"
#include "topics/circuits/series_instructions.h"
#include "topics/circuits/series_triangles.h"
#include "topics/circuits/series_values.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

using namespace circuits;

void drawHalf(CircuitKind kind, const CircuitValues& values) {
    const SeriesResult result = computeSeriesResult(kind, values);
    drawSeriesTriangles(kind, values, result);
    drawSeriesValuePanel(kind, values, result);
    drawSeriesCalculationLines(kind, values, result);
}

}  // namespace

void runSeriesCircuits() {
    runCircuitPage({
        CircuitTopic::Series,
        "   >>>>            Reihenschaltungen von R - L  und  R - C             <<<<   ",
        drawSeriesCircuits,
        drawSeriesFormulaPanels,
        drawSeriesLowerHalf,
        drawHalf,
        showSeriesInstructions,
    });
}

}  // namespace tarnivel
