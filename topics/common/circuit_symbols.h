// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit symbols that pages of several topics draw alike: the terminal, the AC
// source and the plates of a capacitor.
#pragma once

#include <string>

namespace tarnivel::common {

// A terminal: a circle of radius 2 in the colour; the pen stays at its centre.
void drawTerminal(double x, double y, int colour);

// The AC source as draw commands from its upper terminal: a wire `across` pixels to
// the left and `down` pixels down, the source's 16 x 16 box, the same wire below it and
// back to the right, under the upper terminal.
std::string sourceCommands(int across, int down);

// A capacitor's two plates, 16 pixels wide and 4 apart, as draw commands along an
// upright lead: from the lead's end up to the lead's next start, or down.
inline const std::string kCapacitorPlatesUp = "L8U1R16U1NL16D2L8BU5L8U1R16U1NL16D2L8";
inline const std::string kCapacitorPlatesDown = "L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8";

}  // namespace tarnivel::common
