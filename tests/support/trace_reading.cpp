// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/trace_reading.h"

#include <cstdio>
#include <sstream>

#include "platform/text/cp437.h"

namespace tarnivel::testing {

// Writes and reads the text lines of a run's trace so that tests can search them. textLine builds
// a line without its tick, masking the colour to four bits (63 becomes 15) and putting the text in
// as it stands, so quotes and backslashes must come already escaped. tracedTexts goes the other
// way: it parses such lines, undoes the escapes and keeps code page 437 codes, and lastTextAt
// searches its result.
std::string textLine(int x, int y, int font, int colour, int spacing, const std::string& text) {
    return "text x=" + std::to_string(x) + " y=" + std::to_string(y) + " font=" + std::to_string(font) +
           " colour=" + std::to_string(colour & 15) + " spacing=" + std::to_string(spacing) + " \"" + text + "\"";
}

int occurrences(const std::string& trace, const std::string& fragment) {
    int n = 0;
    // Moves on by one character, not by the fragment's length: "aa" stands twice in "aaa".
    for (auto at = trace.find(fragment); at != std::string::npos; at = trace.find(fragment, at + 1)) ++n;
    return n;
}

std::string traceAfter(const std::string& trace, const std::string& marker) {
    const auto at = trace.find(marker);
    if (at == std::string::npos) return "";
    const auto lineEnd = trace.find('\n', at);
    // A marker in a last line without a line end also gives "".
    return lineEnd == std::string::npos ? "" : trace.substr(lineEnd + 1);
}

std::string traceAfterLastKey(const std::string& trace) {
    // Cutting at the last " key " makes traceAfter's search for the first one find exactly that.
    const auto at = trace.rfind(" key ");
    return at == std::string::npos ? trace : traceAfter(trace.substr(at), " key ");
}

namespace {

std::string unescape(const std::string& quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) text += quoted[i] == '\\' ? quoted[++i] : quoted[i];
    return text;
}

}  // namespace

std::vector<TracedText> tracedTexts(const std::string& trace) {
    std::vector<TracedText> texts;
    std::istringstream lines(trace);
    for (std::string text; std::getline(lines, text);) {
        const auto at = text.find("text x=");
        if (at == std::string::npos || text.size() < 2 || text.back() != '"') continue;
        TracedText t;
        int quote = -1;
        // %n is reached only if all five numbers and the opening quote matched; otherwise quote
        // stays -1 and the line is skipped below.
        std::sscanf(text.c_str() + at, "text x=%d y=%d font=%d colour=%d spacing=%d \"%n", &t.x, &t.y, &t.font,
                    &t.colour, &t.spacing, &quote);
        const std::size_t opening = at + static_cast<std::size_t>(quote);
        if (quote < 0 || opening >= text.size()) continue;
        t.codes = toCp437(unescape(text.substr(opening, text.size() - 1 - opening)));
        texts.push_back(std::move(t));
    }
    return texts;
}

std::optional<std::string> lastTextAt(const std::string& trace, int x, int y) {
    std::optional<std::string> last;
    for (const TracedText& t : tracedTexts(trace)) {
        if (t.x == x && t.y == y) last = cp437ToUtf8(t.codes);
    }
    return last;
}

}  // namespace tarnivel::testing
