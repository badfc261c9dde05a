// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Parallelschaltungen von R - L und R - C (menu "7").
// A resistor in parallel with a coil (upper half, circuit "1") and with a capacitor
// (lower half, circuit "2"): for each the circuit, its values (conductance,
// susceptance, admittance, currents), the formulas and the current and admittance
// triangles. The keys are those of the series page: "1" and "2" choose the active
// circuit, the value keys change its voltage, frequency and resistance and the shared
// L and C; the active half is recomputed and redrawn after every key.
#include "topics/circuits/circuit_page.h"
#include "topics/circuits/circuit_values.h"
#include "topics/circuits/parallel_drawings.h"
#include "topics/circuits/parallel_instructions.h"
#include "topics/circuits/parallel_triangles.h"
#include "topics/circuits/parallel_values.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

using namespace circuits;

void drawHalf(CircuitKind kind, const CircuitValues& values) {
    const ParallelResult result = computeParallelResult(kind, values);
    drawParallelTriangles(kind, values, result);
    drawParallelValuePanel(kind, values, result);
}

// The lower half is complete from the start. The panel comes after the triangles, whose
// erase box reaches into the panel's last column.
void drawLowerHalf(const CircuitValues& rcValues) { drawHalf(CircuitKind::RC, rcValues); }

}  // namespace

void runParallelCircuits() {
    runCircuitPage({
        CircuitTopic::Parallel,
        "   >>>>          Parallelschaltungen von R - L  und  R - C             <<<<   ",
        drawParallelCircuits,
        drawParallelFormulaPanels,
        drawLowerHalf,
        drawHalf,
        showParallelInstructions,
    });
}

}  // namespace tarnivel
