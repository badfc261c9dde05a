// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The value panel of each half of the parallel page, redrawn on every pass of its
// circuit: f, L or C, U, Iges, R, G, X, B, Z, Y and phi.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

void drawParallelValuePanel(CircuitKind kind, const CircuitValues& values, const ParallelResult& result);

}  // namespace tarnivel::circuits
