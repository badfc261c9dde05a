// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing pictures of the page (and of glyph sheets) as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/page/screen.h"

namespace tarnivel {

// Writes width x height RGB pixels (3 bytes each, rows top to bottom). Returns an error
// message, empty on success.
[[nodiscard]] std::string writePngRgb(const std::string& path, int width, int height,
                                      const std::vector<std::uint8_t>& rgb);

// Writes width x height RGBA pixels (4 bytes each, alpha not premultiplied).
[[nodiscard]] std::string writePngRgba(const std::string& path, int width, int height,
                                       const std::vector<std::uint8_t>& rgba);

// The page as the learner sees it, 640 x 480, as a 4-bit palette PNG.
[[nodiscard]] std::string writePng(const std::string& path, const Screen& page);

// The page as RGB bytes, 640 x 480 x 3.
std::vector<std::uint8_t> pageRgb(const Screen& page);

}  // namespace tarnivel
