// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a phasor in its circle and the sine curve it traces, in the
// page's colours, drawn afresh at each size (line widths and margins chosen for the
// size, edges smoothed) rather than scaled from one picture.
#pragma once

#include <cstdint>
#include <vector>

namespace tarnivel {

enum class IconShape {
    Transparent,  // the round drawing on a transparent tile
    Maskable,     // an opaque tile in the page colour, the drawing inside its central
                  // 80 % (what a launcher may cut to a circle or rounded square)
};

// size x size pixels, 4 bytes each (red, green, blue, alpha, not premultiplied), rows
// top to bottom.
std::vector<std::uint8_t> drawIcon(int size, IconShape shape);

}  // namespace tarnivel
