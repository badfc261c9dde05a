// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window backend as the module that loadWindowBackend opens.
#include <string>
#include <type_traits>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/backends/window_loader.h"

extern "C" __attribute__((visibility("default"))) tarnivel::Backend* tarnivel_open_window(
    const tarnivel::Options* options, std::string* error) {
    static_assert(std::is_same_v<decltype(&tarnivel_open_window), tarnivel::OpenWindowFunction>);
    return tarnivel::makeSdlBackend(*options, *error).release();
}
