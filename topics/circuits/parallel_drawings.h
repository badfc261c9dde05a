// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The static parts of the parallel page, drawn once at entry: the circuit block at the
// left and the "Formeln:" panel at the right of each half.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

void drawParallelCircuits();
void drawParallelCircuit(CircuitKind kind);

void drawParallelFormulaPanels();
void drawParallelFormulaPanel(CircuitKind kind);

}  // namespace tarnivel::circuits
