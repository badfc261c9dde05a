// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Zeigerbilder: the voltage triangle (I, UR, UL, Uges) and the resistance triangle
// (R, XL, Z) of a series RL circuit, drawn at a fixed angle of 70°.
#include "topics/exercises/set_a/phasor_sketch.h"

#include "platform/page/drawing.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

namespace {

constexpr double kAngleArcRadius = 14;
const double kAngleArcRadians = pi / 2.6;  // the arc of the 70° angle phi

void drawSketchCaptions() {
    drawLabel(510, 115, "Zeigerbilder:", inkDarkGrey);
    TextOut(126, 480, inkDarkGrey, 32, 0, "Sie werden aus der Schaltung");
    TextOut(136, 480, inkDarkGrey, 32, 0, "abgeleitet. (siehe Menü-Pkt. 6)");
    drawLabel(480, 149, "Spannungen", inkBlue);
    drawLabel(565, 149, "Widerstände", inkGreen);
}

void drawVoltageTriangle() {
    drawArc(485, 230, kAngleArcRadius, inkYellow, 0, kAngleArcRadians);
    drawSymbol("BM485,230TA0R50TA15NL7TA345NL7TA0", inkRed);   // I
    drawSymbol("BM485,230R25TA15NL7TA345NL7", inkBlue);        // UR
    drawSymbol("TA90R65TA105NL7TA75NL7", inkBlue);             // UL at the end of UR
    drawSymbol("BM485,230TA70R70TA85NL7TA55NL7", inkLightBlue);  // Uges
}

void drawVoltageLabels(SketchVariant variant) {
    drawLabel(477, 170, "Uges", inkLightBlue);
    if (variant == SketchVariant::Coil)
        drawLabel(497, 235, "URL", inkBlue);  // the voltage at RL, named as in the circuit
    else
        drawLabel(500, 235, "UR", inkBlue);
    drawLabel(515, 170, "UL", inkBlue);
    drawLabel(535, 235, "I", inkRed);
    drawLabel(475, 242, "phi", inkYellow);
    drawLine(483, 238, 493, 225, inkYellow);
    if (variant == SketchVariant::Coil) {
        drawLabel(504, 183, kDelta, inkYellow);
    } else {
        drawLabel(488, 200, kDelta, inkYellow);
        drawLine(485, 230, 485, 185, inkBlue, LineStyle::Dotted);
    }
}

void drawResistanceTriangle() {
    drawArc(580, 230, kAngleArcRadius, inkYellow, 0, kAngleArcRadians);
    drawSymbol("BM580,230TA0R25TA15NL7TA345NL7", inkBrown);          // R
    drawSymbol("TA90R65TA105NL7TA75NL7", inkGreen);                  // XL
    drawSymbol("BM580,229TA70R69TA85NL7TA55NL7TA0", inkLightGreen);  // Z
}

void drawResistanceLabels(SketchVariant variant) {
    drawLabel(590, 170, "Z", inkLightGreen);
    if (variant == SketchVariant::Coil)
        drawLabel(598, 235, "RL", inkBrown);
    else
        drawLabel(601, 235, "R", inkBrown);
    drawLabel(610, 170, "XL", inkGreen);
    drawLabel(570, 242, "phi", inkYellow);
    drawLine(578, 238, 588, 225, inkYellow);
    if (variant == SketchVariant::Coil) drawLabel(599, 183, kDelta, inkYellow);
}

}  // namespace

void drawPhasorSketch(SketchVariant variant) {
    drawSketchCaptions();
    drawVoltageTriangle();
    drawVoltageLabels(variant);
    drawResistanceTriangle();
    drawResistanceLabels(variant);
}

}  // namespace tarnivel::exercises
