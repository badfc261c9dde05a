// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/exercises/shared/circuit_symbols.h"

#include <string>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/circuit_symbols.h"

namespace tarnivel::exercises {

namespace {
// Draws the circuit pieces from strings of pen-relative commands, with arcs and text placed by
// coordinates. Horizontal symbols continue from wherever the pen stands, so the order of calls
// matters; vertical branches, junctions and arrows place it with penTo first. Arrow strings end at
// a turned angle, which is why the rails and the vertical branches open with TA0.
constexpr double kTurnRadius = 5;
constexpr double kTurnPitch = 10;  // centre to centre of the coil's half-turns
constexpr int kTurns = 3;
constexpr double kStatementLinePitch = 10;
constexpr double kBarbHalfWidth = 2;  // a barb of 6 pixels at 15 degrees, rounded
constexpr double kArrowLabelGap = 2;  // free pixels between the barbs and the label
}  // namespace

void drawStatementLine(double x, double yBase, int line, const std::string& text) {
    TextOut(yBase + kStatementLinePitch * line, x, inkWhite, 32, 0, text);
}

void drawSolutionText(double x, double y, const std::string& text, int spacing) {
    TextOut(y, x, inkWhite, 32, spacing, text);
}

void drawLabel(double x, double y, std::string_view text, int colour) { TextOut(y, x, colour, 32, 1, text); }

// A circle of radius 0 moves the pen to its centre, where the relative strokes that follow begin.
void penTo(double x, double y) { drawCircle(x, y, 0, colBackground); }

void drawSymbol(std::string_view commands, int colour) {
    runDrawCommands(drawCommand("C", colour) + std::string(commands));
}

void drawHorizontalResistor() { drawSymbol("R20U5R20D10L20U5BR20R20", inkWhite); }

// The pen must stand at xRef + 2: the lead then ends at xRef + 22, where the first arc, centred at
// xRef + 27 with radius 5, begins.
void drawHorizontalCoil(double xRef, double y) {
    drawSymbol("R20", inkWhite);
    for (int turn = 0; turn < kTurns; ++turn)
        drawArc(xRef + 27 + kTurnPitch * turn, y, kTurnRadius, inkWhite, pi, 0);
    // The last arc leaves the pen at its centre, xRef + 47; BR5 skips to the end of the coil.
    drawSymbol("BR5R20", inkWhite);
}

void drawVerticalCoil() {
    drawSymbol("R17NR53L1U1R2D2L2U1R1D10", inkWhite);
    const PenPosition top = penPosition();  // 10 pixels below the line, where the turns begin
    for (int turn = 0; turn < kTurns; ++turn)
        drawArc(top.x, top.y + 5 + kTurnPitch * turn, kTurnRadius, inkWhite, 3 * pi / 2, pi / 2);
    drawSymbol("BD5D10L1U1R2D2L2U1R1", inkWhite);
}

void drawHorizontalCapacitor() { drawSymbol("R25ND8U8R1D16BR3U16R1D16U8R35", inkWhite); }

void drawVerticalResistor(double x, double y) {
    penTo(x, y);
    drawSymbol("TA0D20L5D20R10U20L5BD20D20", inkWhite);
}

void drawVerticalCoilBranch(double x, double y) {
    penTo(x, y);
    drawSymbol("TA0D15", inkWhite);
    for (int turn = 0; turn < kTurns; ++turn)
        drawArc(x, y + 20 + kTurnPitch * turn, kTurnRadius, inkWhite, 3 * pi / 2, pi / 2);
    penTo(x, y + 45);
    drawSymbol("D15", inkWhite);
}

void drawVerticalCapacitor(double x, double y) {
    penTo(x, y);
    // 27 + 1 + 4 + 1 + 27 = 60 pixels, so the lower end meets a rail kBranchLength below.
    drawSymbol("TA0D27NL8NR8D1NL8NR8BD4NL8NR8D1NL8NR8D27", inkWhite);
}

void drawRails(double x, double y, double length, double gap) {
    for (double railY : {y, y + gap}) {
        common::drawTerminal(x, railY, inkWhite);
        // The rail is shortened by the 2 pixels skipped at the terminal: length 130 draws R128 and
        // still ends at x + 130.
        drawSymbol("TA0BR2" + drawCommand("R", length - 2), inkWhite);
    }
}

void drawSupplyArrows(double x, double y, std::string_view currentLabel) {
    // TA270 turns R downwards; from y + 6 its 48 pixels leave 6 free at each end of a 60-pixel
    // gap.
    drawArrow(x, y + 6, "TA270R48TA255NL6TA285NL6", inkBlue);
    drawLabel(x - 14, y + 26, "U", inkBlue);
    drawArrow(x + 15, y - 6, "TA0R30TA15NL6TA345NL6", inkRed);
    drawLabel(x + 27, y - 16, currentLabel, inkRed);
}

void drawBranchCurrent(double x, double y, std::string_view label) {
    drawArrow(x, y + 8, "TA270R16TA255NL6TA285NL6", inkRed);
    // For x = 100 the barbs reach 102, the pixels 103 and 104 stay free and the label starts at
    // 105.
    drawLabel(x + kBarbHalfWidth + 1 + kArrowLabelGap, y + 12, label, inkRed);
}

void drawJunction(double x, double y) {
    penTo(x, y);
    drawSymbol("L1U1R2D2L2U1R1", inkWhite);
}

void drawArrow(double x, double y, std::string_view commands, int colour) {
    penTo(x, y);
    drawSymbol(commands, colour);
}

}  // namespace tarnivel::exercises
