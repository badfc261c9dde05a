// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a page's texts against each other, the frame and the drawings: every text
// lies inside the frame, no two texts share a pixel, nothing else is drawn inside a
// character's ink box, no later drawing covers a text and no drawing of a text's colour
// crowds it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/trace_reading.h"

namespace tarnivel::testing {

// The page pixels a traced text sets, character by character and row by row.
struct PagePixel {
    int x, y;
};
std::vector<PagePixel> inkPixels(const TracedText& text);

// What is wrong with the texts of the page on screen(), drawn as the trace lists them
// from the last line that contains `firstText` on ("": all). A text drawn where a later
// one starts is replaced by it (a prompt box); a text whose ink no longer shows its
// colour, apart from where later texts drew, was erased. Each of the rest must keep
// clear of the frame lines (x 0 and 639, y 0, 16, 463 and 479) and of every other
// drawing, and stay at least a pixel from every other text.
std::vector<std::string> layoutFaults(const std::string& trace, const std::string& firstText);

// The texts of the page (chosen as for layoutFaults) that a drawing of their own colour,
// an arrow beside its label say, comes nearer than `clearance` free pixels: one fault
// for each such pixel of the drawing.
std::vector<std::string> crowdedLabels(const std::string& trace, const std::string& firstText, int clearance);

}  // namespace tarnivel::testing
