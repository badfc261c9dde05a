// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom key line of the series page (topic 6) and of the parallel page (topic 7).
#pragma once

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

enum class CircuitTopic { Series = 6, Parallel = 7 };

// "Ändern:" with the keys 1 and 2, the voltage, f and R keys, the L or C keys of the
// active circuit, "Text=F10" and "<┘=Menü", with their separators.
void drawKeyLegend(CircuitTopic topic, CircuitKind active);
// The same keys for a screen reader, and which circuit they change.
void describeKeyLegend(CircuitTopic topic, CircuitKind active);

}  // namespace tarnivel::circuits
