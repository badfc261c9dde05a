// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The F10 texts of the RL/RC pages: how the phasor pictures are constructed.
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// Covers the lower triangles with the text, waits for any key (it is consumed), then
// erases the text and redraws the lower half from the RC values.
void showSeriesInstructions(const CircuitValues& rcValues);

}  // namespace tarnivel::circuits
