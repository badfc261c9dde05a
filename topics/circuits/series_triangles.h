// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The two phasor triangles of each half of the series page, redrawn from scratch for
// the active circuit: the voltage triangle (I, UR, UL or Uc, Uges; 1 pixel per volt,
// half a pixel per mA) and the resistance triangle (R, XL or XC, Z; scaled by the
// reactance band so that it fits).
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

void drawSeriesTriangles(CircuitKind kind, const CircuitValues& values, const SeriesResult& result);

// Ohms per pixel of the series resistance triangle for the reactance X.
float seriesOhmsPerPixel(CircuitKind kind, float reactance);

}  // namespace tarnivel::circuits
