// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon on its window, for window managers and task bars.
#pragma once

#include <SDL.h>

namespace tarnivel {

// Draws the icon (platform/backends/icon.h) at the size window managers show largest and gives
// it to the window.
void setWindowIcon(SDL_Window* window);

}  // namespace tarnivel
