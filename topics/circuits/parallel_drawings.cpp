// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/parallel_drawings.h"

#include <string>

#include "platform/text/catalogue.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/circuits/circuit_drawings.h"
#include "topics/common/circuit_symbols.h"

namespace tarnivel::circuits {

namespace {

// ---- the steps of one parallel half ----

// The generator square marked "≈", its leads to the two terminals.
void drawParallelSource(int dy) {
    common::drawTerminal(40, 40 + dy, inkDarkGrey);
    // Gets the same arguments for both halves, so the shift of the lower one comes from the pen
    // position that drawTerminal leaves.
    runInColour(inkDarkGrey, common::sourceCommands(18, 40));
}

// The resistor branch at x 82 and the upper wire on to x 107.
void drawParallelBranches(int dy) {
    // Traced without the shift: right to (82, 40), down to 80, the resistor box from 77 to 87 and
    // 80 to 100, down to 135, then back up with the pen lifted to 40, right to 107 and down to 75.
    // The pen stays at (107, 75), where the coil or capacitor begins.
    moveAndRun(40, 40 + dy, inkDarkGrey, "BR2R40D40R5D20L10U20R5BD20D35BU95R25D35");
}

// Must follow drawParallelBranches, as the capacitor is drawn from the pen position left there.
// The coil takes an absolute y without a shift, since RL is always the upper half: centres 80, 90
// and 100 span 75 to 105, and the lead of 30 ends at 135.
void drawParallelReactiveElement(CircuitKind kind) {
    if (kind == CircuitKind::RL) {
        drawCoil(80);
        runInColour(inkDarkGrey, "BD5D30");
    } else {
        runInColour(inkDarkGrey, "D13" + common::kCapacitorPlatesDown + "D43");
    }
}

// The lower wire with the junction dots of both branches.
void drawParallelReturnWire(int dy) {
    common::drawTerminal(40, 136 + dy, inkDarkGrey);
    // From (40, 136) the wire runs to 83, draws a 2-pixel square around x 82 as the dot, and goes
    // on to 107 with NR24, which returns the pen. BU95 then lifts it to the upper wire for the
    // second dot around (82, 40).
    runInColour(inkDarkGrey, "BR2R41D1L2U2R2D1NR24BU95L2U2R2D1");
}

void drawParallelSymbolTexts(CircuitKind kind) {
    const int ink = inkDarkGrey;
    const int dy = shiftOf(kind);
    TextOut(85 + dy, 18, ink, 32, 1, "≈");
    TextOut(85 + dy, 68, ink, 35, 1, "R");
    TextOut(85 + dy, 118, ink, 35, 1, kind == CircuitKind::RL ? "L" : "C");
}

void drawParallelVoltageArrow(CircuitKind kind) {
    const int dy = shiftOf(kind);
    // Turned by 270 degrees, R runs downwards: from y 44 to 132, which leaves 4 pixels to the
    // terminals at 40 and 136. The barbs are drawn backwards from the tip, 20 degrees to either
    // side, and N returns the pen to the tip.
    moveAndRun(40, 44 + dy, inkBlue, "TA270R88TA290NL6TA250NL6");
    TextOut(85 + dy, 44, inkBlue, 32, 1, "U");
}

void drawParallelCurrentArrows(CircuitKind kind) {
    const int ink = inkRed;
    const int dy = shiftOf(kind);
    // The branch arrows run down from y 47 to 77, each 6 pixels left of its wire (76 beside 82,
    // 101 beside 107). The arrow of the total current lies 5 pixels above the upper wire and sets
    // the turn back to 0 first.
    moveAndRun(76, 47 + dy, ink, "TA270R30TA290NL6TA250NL6");
    TextOut(65 + dy, 63, ink, 32, 1, "IR");
    moveAndRun(101, 47 + dy, ink, "TA270R30TA290NL6TA250NL6");
    TextOut(65 + dy, 88, ink, 32, 1, kind == CircuitKind::RL ? "IL" : "Ic");
    moveAndRun(47, 35 + dy, ink, "TA0R25TA15NL6TA345NL6");
    TextOut(43 + dy, 50, ink, 32, 1, "Iges");
}

}  // namespace

void drawParallelCircuit(CircuitKind kind) {
    const int dy = shiftOf(kind);
    drawCircuitNumberBox(kind);
    drawCaption(40, 18 + dy, "Schaltung:");
    drawParallelSource(dy);
    drawParallelBranches(dy);
    // Source, branches and this element hand the pen on to each other, so their order must stay.
    // The texts and arrows after them set their own positions.
    drawParallelReactiveElement(kind);
    drawParallelReturnWire(dy);
    drawParallelSymbolTexts(kind);
    drawParallelVoltageArrow(kind);
    drawParallelCurrentArrows(kind);
}

void drawParallelCircuits() {
    drawParallelCircuit(CircuitKind::RL);
    drawParallelCircuit(CircuitKind::RC);
}

// One layout serves both halves: d moves every y coordinate, and the names below switch between
// the coil and the capacitor.
void drawParallelFormulaPanel(CircuitKind kind) {
    const int d = shiftOf(kind);
    const bool rl = kind == CircuitKind::RL;
    const std::string ix = rl ? "IL" : "Ic";
    const std::string x = rl ? "XL" : "Xc";
    const std::string b = rl ? "BL" : "Bc";
    const std::string y = rl ? "YL" : "Yc";
    const std::string z = rl ? "ZL" : "Zc";
    // The only places where the lower panel is not a pure shift of the upper one.
    const int sinAdmittanceX = rl ? 561 : 560;
    const int tanCurrentX = rl ? 513 : 510;

    drawCaption(445, 18 + d, "Formeln:");
    drawCaption(445, 32 + d, "Nach dem ohmschen Gesetz ist:");
    drawFormulaBox(446, 46 + d, 501, 74 + d, {447, 57 + d, " R ="},
                   {{{483, 49 + d, "U"}, 477, 495, 60 + d, {482, 64 + d, "IR"}}});
    // The joined text is a temporary that lives until the call ends. Kept in a PlacedText declared
    // beforehand, its view would dangle.
    drawFormulaBox(507, 46 + d, 567, 74 + d, {513, 57 + d, x + " ="},
                   {{{549, 49 + d, "U"}, 543, 561, 60 + d, {548, 64 + d, ix}}});
    drawFormulaBox(573, 46 + d, 634, 74 + d, {573, 57 + d, " Z ="},
                   {{{614, 49 + d, "U"}, 603, 629, 60 + d, {606, 64 + d, "Iges"}}});

    drawCaption(445, 82 + d, "Nach dem Pythagoras ist:");
    drawFormulaBox(446, 96 + d, 547, 115 + d, {451, 103 + d, tr("Iges=  IR²+%s²", {ix})}, {});
    // Drawn after the box, whose fill would otherwise cover it; the blanks after "=" in the text
    // leave room for the hook.
    drawFormulaRootSign(484, 105 + d, 52);
    drawFormulaBox(553, 96 + d, 634, 115 + d, {555, 103 + d, " Y =  G²+" + b + "²"}, {});
    drawFormulaRootSign(582, 105 + d, 44);

    drawCaption(445, 123 + d, "Nach den Winkelfunktionen ist:");
    // The runs of blanks hold the places of the three fractions, so text and bar positions must be
    // changed together. The fractions are equal because U cancels: IL / Iges = (U / XL) / (U / Z)
    // = Z / XL. At the entry values Z is about 782 Ohm, so the sine is 782 / 1257, about 0.62.
    drawFormulaBox(446, 137 + d, 620, 165 + d, {450, 148 + d, "sin phi =         =      ="},
                   {{{515, 140 + d, ix}, 506, 540, 151 + d, {510, 155 + d, "Iges"}},
                    {{sinAdmittanceX, 140 + d, b}, 557, 575, 151 + d, {sinAdmittanceX, 155 + d, y}},
                    {{598, 140 + d, z}, 595, 613, 151 + d, {598, 155 + d, x}}});
    drawFormulaBox(446, 170 + d, 620, 198 + d, {450, 181 + d, "cos phi =        =      ="},
                   {{{515, 173 + d, "IR"}, 506, 540, 184 + d, {510, 188 + d, "Iges"}},
                    {{563, 173 + d, "G"}, 557, 575, 184 + d, {560, 188 + d, y}},
                    {{598, 173 + d, z}, 595, 613, 184 + d, {601, 188 + d, "R"}}});
    // The same ratio, R / X, gives the angle in computeParallelResult: 1000 / 1257 is about 0.80,
    // hence about 38.5 degrees at entry for RL.
    drawFormulaBox(446, 203 + d, 620, 231 + d, {450, 214 + d, "tan phi =        =       ="},
                   {{{tanCurrentX, 206 + d, ix}, 506, 530, 217 + d, {tanCurrentX, 221 + d, "IR"}},
                    {{560, 206 + d, b}, 557, 575, 217 + d, {563, 221 + d, "G"}},
                    {{601, 206 + d, "R"}, 595, 613, 217 + d, {598, 221 + d, x}}});
}

void drawParallelFormulaPanels() {
    drawParallelFormulaPanel(CircuitKind::RL);
    drawParallelFormulaPanel(CircuitKind::RC);
}

}  // namespace tarnivel::circuits
