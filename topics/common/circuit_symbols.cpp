// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/circuit_symbols.h"

#include "platform/page/drawing.h"

namespace tarnivel::common {

// Terminals are drawn at once; the source is returned as a command string for the caller to run.
void drawTerminal(double x, double y, int colour) { drawCircle(x, y, 2, colour); }

std::string sourceCommands(int across, int down) {
    const std::string a = std::to_string(across), d = std::to_string(down);
    // BL2 starts the wire on the rim of the terminal's circle, so the path ends 2 pixels left of
    // its start and 16 + 2 * down below it.
    return "TA0BL2L" + a + "D" + d + "R8D16L16U16R8BD16D" + d + "R" + a;
}

}  // namespace tarnivel::common
