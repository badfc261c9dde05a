// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/error_line.h"

#include <cstdio>
#include <iostream>

#include "platform/text/utf8.h"

namespace tarnivel {

namespace {
// Makes quoted text fit for a terminal: printable() decodes it character by character, copies what
// can be shown and escapes the rest, with isControl() covering DEL and both control ranges.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = decodeUtf8(text, i);
        if (c != kNotUtf8 && !isControl(c)) {
            out.append(text.substr(start, i - start));
            continue;
        }
        // Escapes byte by byte: U+0085 is stored as C2 85 and becomes \xC2\x85.
        for (std::size_t k = start; k < i; ++k) {
            char escaped[5];
            // The cast stops bytes from 0x80 up being sign-extended.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[k]));
            out += escaped;
        }
    }
    return out;
}

void reportError(std::string_view message) { std::cerr << "tarnivel: " << printable(message) << '\n'; }

}  // namespace tarnivel
