// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading fonts in the Glyph Bitmap Distribution Format (BDF 2.1).
#pragma once

#include <string_view>

#include "platform/text/font.h"

namespace tarnivel {

// Parses BDF text into a font of 256 code page 437 glyphs: ENCODING is the code,
// DWIDTH the advance, BBX and the bitmap are placed against FONT_ASCENT so that row 0
// is the top line of the cell. Codes outside 0-255 are skipped. Throws
// std::runtime_error with the line number for text that is not such a font.
Font parseBdf(std::string_view text);

}  // namespace tarnivel
