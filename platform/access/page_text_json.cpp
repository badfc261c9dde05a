// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/page_text_json.h"

#include <cstdio>
#include <vector>

namespace tarnivel {

namespace {

// Appends to what `out` already holds. Bytes from 0x80 up pass through unchanged, so the text must
// already be UTF-8 for the result to be valid JSON.
void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, a byte of an accented letter would be negative, pass the test
        // below 0x20 and be escaped wrongly.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendList(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t n = 0; n < texts.size(); ++n) {
        // The comma goes before each entry but the first, as JSON allows none at the end; an empty
        // list gives [].
        if (n > 0) out += ',';
        appendQuoted(out, texts[n]);
    }
    out += ']';
}

}  // namespace

// The page's values, prompt and choices are not written.
std::string pageTextJson(const PageText& page, const std::string& label, const std::string& announcement) {
    std::string out = "{\"heading\":";
    appendQuoted(out, page.heading);
    out += ",\"paragraphs\":";
    appendList(out, page.paragraphs);
    out += ",\"legend\":";
    appendList(out, page.legend);
    out += ",\"label\":";
    appendQuoted(out, label);
    out += ",\"announcement\":";
    appendQuoted(out, announcement);
    return out + '}';
}

}  // namespace tarnivel
