// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The value panel ("Werte:") and the calculation lines ("Berechnungen:") of each half of
// the series page, redrawn on every pass of its circuit.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

void drawSeriesValuePanel(CircuitKind kind, const CircuitValues& values, const SeriesResult& result);
void drawSeriesCalculationLines(CircuitKind kind, const CircuitValues& values, const SeriesResult& result);

// The whole lower half from the RC values, as at entry: values, calculations, triangles.
void drawSeriesLowerHalf(const CircuitValues& rcValues);

}  // namespace tarnivel::circuits
