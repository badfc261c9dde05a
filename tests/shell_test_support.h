// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the trace of a whole headless run in the tests of the menu and its pages.
#pragma once

#include <string>

namespace tarnivel::testing {

// The menu's title line: drawn once every time the menu page is drawn.
inline const std::string kMenuTitle =
    R"(text x=70 y=0 font=34 colour=15 spacing=1 ">>>>>         Tarnivel         <<<<<")";

inline int occurrences(const std::string& trace, const std::string& fragment) {
    int n = 0;
    for (auto at = trace.find(fragment); at != std::string::npos; at = trace.find(fragment, at + 1)) ++n;
    return n;
}

// What the trace holds after the first line that contains the marker ("" if none).
inline std::string traceAfter(const std::string& trace, const std::string& marker) {
    const auto at = trace.find(marker);
    if (at == std::string::npos) return "";
    const auto lineEnd = trace.find('\n', at);
    return lineEnd == std::string::npos ? "" : trace.substr(lineEnd + 1);
}

// What the trace holds after the line of the last key delivered.
inline std::string traceAfterLastKey(const std::string& trace) {
    const auto at = trace.rfind(" key ");
    return at == std::string::npos ? trace : traceAfter(trace.substr(at), " key ");
}

}  // namespace tarnivel::testing
