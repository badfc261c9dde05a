// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The two phasor triangles of each half of the parallel page: the current triangle
// (U as reference, IR, IL or Ic, Iges) and the admittance triangle (G, BL or Bc, Y),
// both scaled by bands so that they fit their area.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

void drawParallelTriangles(CircuitKind kind, const CircuitValues& values, const ParallelResult& result);

// Pixels per ampere of the current triangle for the total current.
float parallelPixelsPerAmpere(CircuitKind kind, float totalCurrentA);
// Pixels per siemens of the admittance triangle.
float parallelPixelsPerSiemens(float admittanceS);

}  // namespace tarnivel::circuits
