// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The F10 text of the parallel page: how the current and admittance triangles are built.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// Covers the lower triangles with the text, waits for any key (it is consumed), then
// erases the text and redraws the lower triangles and value panel from the RC values.
void showParallelInstructions(const CircuitValues& rcValues);

}  // namespace tarnivel::circuits
