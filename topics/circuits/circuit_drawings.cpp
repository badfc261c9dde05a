// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_drawings.h"

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"

namespace tarnivel::circuits {

namespace {

// The lower half repeats the upper one this far down where the two agree exactly.
constexpr int kLowerHalfShift = 224;

// Formulas stand on colHighlightFill boxes.
void drawFormulaText(const PlacedText& t) { TextOut(t.y, t.x, inkOnHighlight(inkBlue), 32, 1, t.text); }

void drawFractionBar(const Fraction& f) { drawLine(f.barX1, f.barY, f.barX2, f.barY, inkOnHighlight(inkBlue)); }

}  // namespace

// The inner lines run from 1 to 638 so that they leave the border's own columns alone; the one at
// y 240 parts the two halves.
void drawRlRcFrame() {
    const int ink = inkWhite;
    drawBox(0, 0, 639, 479, ink);
    drawLine(1, 16, 638, 16, ink);
    drawLine(1, 463, 638, 463, ink);
    drawLine(1, 240, 638, 240, ink);
}

// Added to a y of the upper half: 20 stays 20 for RL and becomes 244 for RC.
int shiftOf(CircuitKind kind) { return kind == CircuitKind::RL ? 0 : kLowerHalfShift; }

// The colour command goes first so that it applies to everything in commands.
void runInColour(int colour, const std::string& commands) {
    runDrawCommands(drawCommand("C", colour) + commands);
}

// BM moves the pen without drawing, so commands start at (x, y).
void moveAndRun(int x, int y, int colour, const std::string& commands) {
    runInColour(colour, "BM" + std::to_string(x) + "," + std::to_string(y) + commands);
}

void drawCaption(int x, int y, const char* text) { TextOut(y, x, inkWhite, 35, 1, text); }

// Half circles of radius 5 with centres 10 apart touch each other; the coil reaches from topY - 5
// to topY + 25.
void drawCoil(int topY) {
    for (int i = 0; i < 3; ++i) drawArc(107, topY + 10 * i, 5, inkDarkGrey, 3 * pi / 2, pi / 2);
}

void drawCircuitNumberBox(CircuitKind kind) {
    const int dy = shiftOf(kind);
    drawBox(2, 18 + dy, 16, 32 + dy, inkWhite);
    TextOut(20 + dy, 7, inkWhite, 31, 1, kind == CircuitKind::RL ? "1" : "2");
}

// Sets no colour, so the caller must. TA0 ends the tilt before the bar, which keeps it level.
std::string rootSignCommands(int x, int y, int barLength) {
    return "BM" + std::to_string(x) + "," + std::to_string(y) + "TA10D6TA75R11TA0R" + std::to_string(barLength);
}

void drawFormulaRootSign(int x, int y, int barLength) {
    runInColour(inkOnHighlight(inkBlue), rootSignCommands(x, y, barLength));
}

// Nothing is laid out here: each text and bar brings its own page coordinates, and the caller must
// make the box large enough.
void drawFormulaBox(int x1, int y1, int x2, int y2, const PlacedText& formula, std::initializer_list<Fraction> fractions) {
    fillBox(x1, y1, x2, y2, colHighlightFill);
    // Without this return, the code below would dereference the begin of an empty list.
    if (fractions.size() == 0) {
        drawFormulaText(formula);
        return;
    }
    const Fraction& first = *fractions.begin();
    drawFormulaText(first.numerator);
    drawFormulaText(formula);
    drawFormulaText(first.denominator);
    drawFractionBar(first);
    // Starts at the second fraction, the first being drawn already; with one fraction the loop
    // does not run.
    for (const Fraction* further = fractions.begin() + 1; further != fractions.end(); ++further) {
        drawFormulaText(further->numerator);
        drawFormulaText(further->denominator);
        drawFractionBar(*further);
    }
}

}  // namespace tarnivel::circuits
