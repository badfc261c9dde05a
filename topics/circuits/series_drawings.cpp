// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/series_drawings.h"

#include "platform/text/catalogue.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/circuits/circuit_drawings.h"
#include "topics/common/circuit_symbols.h"

namespace tarnivel::circuits {

namespace {

// ---- the steps of one series half ----

void drawSeriesCaptions(CircuitKind kind) {
    const int ink = inkWhite;
    // The RC positions are spelled out because they are no single shift: "Schaltung:" and "Werte:"
    // lie 224 rows below their RL counterparts, "Berechnungen:" only 223.
    if (kind == CircuitKind::RL) {
        TextOut(18, 40, ink, 35, 1, "Schaltung:");
        TextOut(136, 5, ink, 35, 1, "Werte:");
        TextOut(190, 5, ink, 35, 1, "Berechnungen:");
    } else {
        TextOut(242, 40, ink, 35, 1, "Schaltung:");
        TextOut(360, 5, ink, 35, 1, "Werte:");
        TextOut(413, 5, ink, 35, 1, "Berechnungen:");
    }
}

// The generator square marked "≈", its leads to the two terminals.
void drawSeriesSource(int dy) {
    common::drawTerminal(50, 37 + dy, inkDarkGrey);
    runInColour(inkDarkGrey, common::sourceCommands(28, 40));
}

// The upper lead to x 107 and the 10 x 20 resistor.
void drawSeriesResistor(int dy) {
    // Drawing the upper terminal again brings the pen back to it after the source, because the
    // command string below has only relative moves.
    common::drawTerminal(50, 37 + dy, inkDarkGrey);
    // The lead ends at x 50 + 2 + 55 = 107 and drops 20 to row 57. The box spans x 102 to 112 and
    // rows 57 to 77; BD20 crosses it without drawing, and D15 leaves the pen at row 92, plus the
    // half's shift.
    runInColour(inkDarkGrey, "BR2R55D20R5D20L10U20R5BD20D15");
}

void drawSeriesReactiveElement(CircuitKind kind) {
    if (kind == CircuitKind::RL) {
        drawCoil(97);
        runInColour(inkDarkGrey, "BD5D10");
    } else {
        // This string has no start position of its own: it goes on from where drawSeriesResistor
        // left the pen.
        runInColour(inkDarkGrey, "D13" + common::kCapacitorPlatesDown + "D23");
    }
}

// Starts from the lower terminal and ends at x 107, the column in which the resistor's lead comes
// down.
void drawSeriesReturnWire(int dy) {
    common::drawTerminal(50, 133 + dy, inkDarkGrey);
    runInColour(inkDarkGrey, "BR2R55");
}

void drawSeriesSymbolTexts(CircuitKind kind) {
    const int ink = inkDarkGrey;
    const int dy = shiftOf(kind);
    TextOut(82 + dy, 18, ink, 32, 1, "≈");
    TextOut(62 + dy, 118, ink, 35, 1, "R");
    TextOut(103 + dy, 118, ink, 35, 1, kind == CircuitKind::RL ? "L" : "C");
}

void drawSeriesVoltageArrows(CircuitKind kind) {
    const int ink = inkBlue;
    const int dy = shiftOf(kind);
    // TA270 turns "R" to point down, and the two NL6 strokes, 20 degrees to either side, draw the
    // tip and return to it. Uges runs 88 from row 41; UR and the reactive voltage run 43 each from
    // rows 41 and 87, so together they span about the same height.
    moveAndRun(50, 41 + dy, ink, "TA270R88TA290NL6TA250NL6");
    moveAndRun(93, 41 + dy, ink, "TA270R43TA290NL6TA250NL6");
    moveAndRun(93, 87 + dy, ink, "TA270R43TA290NL6TA250NL6");
    if (kind == CircuitKind::RL) {
        TextOut(85, 54, ink, 32, 1, "Uges");
        TextOut(65, 75, ink, 32, 1, "UR");
        TextOut(103, 78, ink, 32, 1, "UL");
    } else {
        // These labels are not the RL ones moved by one amount: "Uges" and "UR" lie 221 rows
        // lower, "Uc" 224, and "UR" stands 3 columns further right.
        TextOut(306, 54, ink, 32, 1, "Uges");
        TextOut(286, 78, ink, 32, 1, "UR");
        TextOut(327, 78, ink, 32, 1, "Uc");
    }
}

void drawSeriesCurrentArrow(CircuitKind kind) {
    const int dy = shiftOf(kind);
    moveAndRun(60, 42 + dy, inkRed, "TA0R25TA15NL6TA345NL6");
    TextOut(44 + dy, 72, inkRed, 32, 1, "I");
}

}  // namespace

// The order matters in the middle: the reactive element continues from the pen position the
// resistor leaves, so nothing that moves the pen may come between them.
void drawSeriesCircuit(CircuitKind kind) {
    const int dy = shiftOf(kind);
    drawCircuitNumberBox(kind);
    drawSeriesCaptions(kind);
    drawSeriesSource(dy);
    drawSeriesResistor(dy);
    drawSeriesReactiveElement(kind);
    drawSeriesReturnWire(dy);
    drawSeriesSymbolTexts(kind);
    drawSeriesVoltageArrows(kind);
    drawSeriesCurrentArrow(kind);
}

void drawSeriesCircuits() {
    drawSeriesCircuit(CircuitKind::RL);
    drawSeriesCircuit(CircuitKind::RC);
}

void drawSeriesFormulaPanel(CircuitKind kind) {
    const int d = shiftOf(kind);
    const bool rl = kind == CircuitKind::RL;
    const std::string ux = rl ? "UL" : "Uc";
    const std::string x = rl ? "XL" : "Xc";

    drawCaption(445, 18 + d, "Formeln:");
    drawCaption(445, 32 + d, "Nach dem ohmschen Gesetz ist:");
    // A fraction is given as numerator, bar from x to x with its row, then denominator: here "UR"
    // at row 49, a bar from x 477 to 495 at row 60, and "I" at row 64.
    drawFormulaBox(446, 46 + d, 501, 74 + d, {447, 57 + d, " R ="},
                   {{{480, 49 + d, "UR"}, 477, 495, 60 + d, {485, 64 + d, "I"}}});
    drawFormulaBox(507, 46 + d, 567, 74 + d, {513, 57 + d, x + " ="},
                   {{{546, 49 + d, ux}, 543, 561, 60 + d, {551, 64 + d, "I"}}});
    drawFormulaBox(573, 46 + d, 634, 74 + d, {573, 57 + d, " Z ="},
                   {{{604, 49 + d, "Uges"}, 603, 629, 60 + d, {616, 64 + d, "I"}}});

    drawCaption(445, 82 + d, "Nach dem Pythagoras ist:");
    // The blanks after "=" leave room for the root sign, which is drawn separately at a fixed
    // position. A changed or translated text must keep that gap.
    drawFormulaBox(446, 96 + d, 547, 115 + d, {451, 103 + d, tr("Uges=  UR²+%s²", {ux})}, {});
    drawFormulaRootSign(489, 105 + d, 52);
    drawFormulaBox(553, 96 + d, 634, 115 + d, {555, 103 + d, " Z =  R²+" + x + "²"}, {});
    drawFormulaRootSign(582, 105 + d, 44);

    drawCaption(445, 123 + d, "Nach den Winkelfunktionen ist:");
    // The blanks around the second "=" are filled by two fractions, first the voltage ratio, then
    // the equal resistance ratio.
    drawFormulaBox(476, 137 + d, 607, 165 + d, {480, 148 + d, "sin phi =         ="},
                   {{{545, 140 + d, ux}, 536, 570, 151 + d, {540, 155 + d, "Uges"}},
                    {{590, 140 + d, x}, 587, 605, 151 + d, {593, 155 + d, "Z"}}});
    drawFormulaBox(476, 170 + d, 607, 198 + d, {480, 181 + d, "cos phi =         ="},
                   {{{545, 173 + d, "UR"}, 536, 570, 184 + d, {540, 188 + d, "Uges"}},
                    {{593, 173 + d, "R"}, 587, 605, 184 + d, {593, 188 + d, "Z"}}});
    drawFormulaBox(476, 203 + d, 607, 231 + d, {480, 214 + d, "tan phi =        ="},
                   {{{540, 206 + d, ux}, 536, 560, 217 + d, {540, 221 + d, "UR"}},
                    {{590, 206 + d, x}, 587, 605, 217 + d, {593, 221 + d, "R"}}});
}

void drawSeriesFormulaPanels() {
    drawSeriesFormulaPanel(CircuitKind::RL);
    drawSeriesFormulaPanel(CircuitKind::RC);
}

}  // namespace tarnivel::circuits
