// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The phasor sketch of the solution pages: the voltage triangle and the resistance
// triangle of a series RL circuit, a fixed drawing beside the worked solution.
#pragma once

namespace tarnivel::exercises {

// The coil (exercise 1) marks the loss angle in both triangles and calls the
// resistance RL; the high-pass (exercise 2) marks it at the voltages only.
enum class SketchVariant { Coil, HighPass };

void drawPhasorSketch(SketchVariant variant);

}  // namespace tarnivel::exercises
