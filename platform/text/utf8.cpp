// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/utf8.h"

namespace tarnivel {

// Converts between UTF-8 and code points. decodeUtf8 needs i inside the text and always moves it
// forward, so loops over a text end even on malformed bytes.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // The last continuation byte, at i + extra, must lie inside the text; a single byte passes by
    // the added 1.
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return kNotUtf8;
    }
    // Keeps the lead byte's payload bits. For "ä", C3 A4, the mask 0x1F leaves 3, and the loop
    // makes 3 * 64 + 0x24 = 0xE4.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Skips only the lead byte, so a valid character right after a broken sequence is
            // still read.
            ++i;
            return kNotUtf8;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // The shortest form only (an overlong "\xC0\xB3" is no "3"), and no surrogate halves.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kNotUtf8;
    }
    i += extra + 1;
    return c;
}

// Writes c unchecked, surrogate halves included. "→", U+2192, takes the three-byte branch and
// becomes E2 86 92.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string toUtf32(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out += decodeUtf8(utf8, i);
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

}  // namespace tarnivel
