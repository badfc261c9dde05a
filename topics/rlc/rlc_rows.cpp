// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/rlc/rlc_rows.h"

#include <string>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/circuit_symbols.h"

namespace tarnivel::rlc {

namespace {

std::string penTo(int x, int y) { return "BM" + std::to_string(x) + "," + std::to_string(y); }

}  // namespace

// The scale is one pixel per unit, so amplitudes up to 60 stay inside the outline.
void drawRowCurveFrame(int centreY) {
    const int ink = inkDarkGrey;
    const int y0 = centreY;
    drawBox(145, y0 - 60, 460, y0 + 60, ink);
    drawLine(145, y0, 460, y0, ink);
    // Starts and stops 15 pixels inside the outline; at 2 degrees per pixel a column is 30
    // degrees.
    for (int x = 160; x <= 445; x += 15) drawLine(x, y0 - 59, x, y0 + 59, ink, LineStyle::Dotted);
    for (int y = y0 - 50; y <= y0 + 50; y += 10) drawLine(145, y, 460, y, ink, LineStyle::Dotted);
    TextOut(y0 - 53, 136, ink, 32, 1, glyph::smallArrowUp);
    // Each number's y is 3 pixels above its level: "40" belongs to y0 - 40 and is set at y0 - 43.
    TextOut(y0 - 63, 131, ink, 32, 1, "60");
    TextOut(y0 - 43, 131, ink, 32, 1, "40");
    TextOut(y0 - 23, 131, ink, 32, 1, "20");
    TextOut(y0 - 3, 136, ink, 32, 1, "0");
    TextOut(y0, 436, ink, 31, 1, std::string(glyph::timeAxisArrow) + " t");
}

// The radius is one pixel more than the longest phasor, 60.
void drawRowPhasorCircle(int centreY) {
    drawCircle(65, centreY, 61, colAuxLine);
    drawLine(65, centreY - 60, 65, centreY + 60, colAuxLine, LineStyle::Dotted);
    drawLine(5, centreY, 125, centreY, colAuxLine, LineStyle::Dotted);
}

// There is no pen move here: the source commands continue from where drawTerminal leaves the pen.
void drawSourceBranch(int upperY) {
    common::drawTerminal(515, upperY, inkDarkGrey);
    runDrawCommands(drawCommand("C", inkDarkGrey) + common::sourceCommands(28, 17));
}

void drawComponentBranch(int lowerY, std::string_view branchCommands) {
    common::drawTerminal(515, lowerY, inkDarkGrey);
    // TA0 clears a turn left by earlier commands, which would tilt the branch.
    runDrawCommands(drawCommand("C", inkDarkGrey) + "TA0" + std::string(branchCommands));
}

void drawVoltageArrow(int topY, int labelX, int labelY, std::string_view label) {
    // TA270 turns "right" to down, so topY 60 puts the tip at y 100. N returns the pen to the tip
    // after each head stroke.
    runDrawCommands(penTo(515, topY) + drawCommand("C", inkBlue) + "TA270R40TA290NL6TA250NL6");
    TextOut(labelY, labelX, inkBlue, 32, 1, label);
}

void drawCurrentArrow(int topY, int labelX, int labelY, std::string_view label) {
    // The head strokes run back from the tip at x 555, 15 degrees either side of the shaft.
    runDrawCommands(penTo(525, topY) + drawCommand("C", inkRed) + "TA0R30TA15NL6TA345NL6");
    TextOut(labelY, labelX, inkRed, 32, 1, label);
}

}  // namespace tarnivel::rlc
