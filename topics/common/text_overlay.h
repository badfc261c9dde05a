// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A page of explanation laid over the lower triangles of the RL/RC pages (F10): the
// area is covered, the text shown until a key comes, then the area is erased and
// redrawn by the page.
#pragma once

#include <functional>
#include <span>

namespace tarnivel::common {

// Fills (140,241)-(coverX2,462), shows the heading, the lines and the prompt at
// (promptX, 452), waits for any key (it is consumed), erases the same area again and
// lets redrawLowerHalf restore what lay under it.
void showInstructionOverlay(int coverX2, std::span<const char* const> lines, int promptX,
                            const std::function<void()>& redrawLowerHalf);

}  // namespace tarnivel::common
