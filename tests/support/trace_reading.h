// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the trace of a run in the tests: its text lines, how often a fragment stands
// in it, and what it holds after a given line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnivel::testing {

// A text line as the trace writes it, without its tick: the colour is the attribute's
// low four bits.
std::string textLine(int x, int y, int font, int colour, int spacing, const std::string& text);

// The menu's title and its line: drawn once every time the menu page is drawn.
inline const std::string kMenuTitleText = ">>>>>         Tarnivel         <<<<<";
inline const std::string kMenuTitle = textLine(70, 0, 34, 15, 1, kMenuTitleText);

// How often the fragment stands in the trace (overlapping ones count too).
int occurrences(const std::string& trace, const std::string& fragment);

// What the trace holds after the first line that contains the marker ("" if none).
std::string traceAfter(const std::string& trace, const std::string& marker);

// What the trace holds after the line of the last key delivered (all of it if none).
std::string traceAfterLastKey(const std::string& trace);

// A text line of the trace: where, in what, and its code page 437 codes.
struct TracedText {
    int x = 0, y = 0, font = 0, colour = 0, spacing = 0;
    std::string codes;
};

// The text lines of a trace, in the order drawn.
std::vector<TracedText> tracedTexts(const std::string& trace);

// The last text drawn with its left edge at (x, y), in UTF-8, if any.
std::optional<std::string> lastTextAt(const std::string& trace, int x, int y);

}  // namespace tarnivel::testing
