// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The font files embedded into the program at build time (platform/text/fonts/*.bdf).
#pragma once

#include <span>
#include <string_view>

namespace tarnivel {

struct EmbeddedFile {
    std::string_view name;  // file name, e.g. "tarnivel-bold12.bdf"
    std::string_view text;
};

std::span<const EmbeddedFile> embeddedFontFiles();

}  // namespace tarnivel
