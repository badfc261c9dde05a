// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page logic the series and the parallel RL/RC pages share: the values at entry, the
// value keys with their steps and limits, the choice of the active circuit with "1" and
// "2", and the page loop that redraws the active half after every key.
#pragma once

#include "topics/circuits/circuit_key_legend.h"
#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// What a page draws itself; the shared logic calls these in page order.
struct CircuitPageSteps {
    CircuitTopic topic;
    const char* heading;  // at (80, 2), font 31, inkBlue
    void (*drawCircuits)();
    void (*drawFormulaPanels)();
    // The lower half at entry, complete from the start.
    void (*drawLowerHalfAtEntry)(const CircuitValues& rcValues);
    // The active half on every pass.
    void (*drawHalf)(CircuitKind kind, const CircuitValues& values);
    // The F10 text; it restores the lower half from the RC values when it closes.
    void (*showInstructions)(const CircuitValues& rcValues);
};

// Entry and page loop; leaves only to the menu.
[[noreturn]] void runCircuitPage(const CircuitPageSteps& steps);

}  // namespace tarnivel::circuits
