// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backends/sdl/window_icon.h"

#include <cstdint>
#include <vector>

#include "platform/backends/icon.h"

namespace tarnivel {

namespace {
constexpr int kWindowIconSize = 64;
constexpr int kBytesPerPixel = 4;
}  // namespace

void setWindowIcon(SDL_Window* window) {
    std::vector<std::uint8_t> rgba = drawIcon(kWindowIconSize, IconShape::Transparent);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kWindowIconSize, kWindowIconSize, 32,
                                                           kWindowIconSize * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;  // the window manager shows its own icon then
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace tarnivel
