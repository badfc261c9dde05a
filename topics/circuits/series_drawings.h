// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The static parts of the series page, drawn once at entry: the circuit block at the
// left and the "Formeln:" panel at the right of each half.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// Both halves of the series page: number box, captions, circuit and its arrows.
void drawSeriesCircuits();
void drawSeriesCircuit(CircuitKind kind);

// Both "Formeln:" panels of the series page.
void drawSeriesFormulaPanels();
void drawSeriesFormulaPanel(CircuitKind kind);

}  // namespace tarnivel::circuits
