// The F10 texts of the RL/RC pages: how the phasor pictures are constructed.
#pragma once

#include <functional>
#include <span>

#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// The F10 text of either page: fills (140,241)-(coverX2,462), shows the heading, the
// lines and the prompt at (promptX, 452), waits for any key (it is consumed), erases
// the same area again and lets redrawLowerHalf restore what lay under it.
void showInstructionOverlay(int coverX2, std::span<const char* const> lines, int promptX,
                            const std::function<void()>& redrawLowerHalf);

// Covers the lower triangles with the text, waits for any key (it is consumed), then
// erases the text and redraws the lower triangles from the RC values.
void showSeriesInstructions(const CircuitValues& rcValues);

}  // namespace tarnivel::circuits
