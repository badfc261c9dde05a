// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/exercises/shared/phasor_triangle.h"

#include <cmath>
#include <string>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/font.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/turns.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

using common::belowFullTurn;
using common::notBelowZero;

namespace {

constexpr double kBarbTurn = 15;
constexpr double kArcRadius = 14;
constexpr double kLabelGap = 4;        // between a phasor and its label
constexpr double kLabelHeight = 8;     // font 32
constexpr double kReferenceOffset = 12;

double labelWidth(const std::string& text) { return textWidth(32, 1, text); }

// A phasor from the pen: its line, then the two barbs at its tip.
void drawPhasorFromPen(double angleDegrees, double length, int colour) {
    drawSymbol(drawCommand("TA", notBelowZero(angleDegrees)) + drawCommand("R", std::round(length)) +
                   drawCommand("TA", belowFullTurn(notBelowZero(angleDegrees) + kBarbTurn)) + "NL7" +
                   drawCommand("TA", notBelowZero(angleDegrees - kBarbTurn)) + "NL7TA0",
               colour);
}

double sumAngleDegrees(const PhasorTriangle& t) { return 180 / pi * std::atan2(t.legPx, t.basePx); }

void drawPhasors(const PhasorTriangle& t) {
    penTo(t.x, t.y);
    drawPhasorFromPen(0, t.basePx, t.base.colour);
    drawPhasorFromPen(t.legPx > 0 ? 90 : 270, std::fabs(t.legPx), t.leg.colour);
    penTo(t.x, t.y);
    drawPhasorFromPen(sumAngleDegrees(t), std::hypot(t.basePx, t.legPx), t.sum.colour);
}

// +1 when the triangle lies above its base, -1 below.
double side(const PhasorTriangle& t) { return t.legPx > 0 ? 1 : -1; }

// The arc between base and sum, its name left of the origin.
void drawAngle(const PhasorTriangle& t) {
    const double phi = std::atan2(std::fabs(t.legPx), t.basePx);
    if (side(t) > 0)
        drawArc(t.x, t.y, kArcRadius, inkYellow, 0, phi);
    else
        drawArc(t.x, t.y, kArcRadius, inkYellow, 2 * pi - phi, 2 * pi);
    drawLabel(t.x - labelWidth(t.angleLabel) - kLabelGap, t.y - kLabelHeight / 2 + t.angleLabelDrop, t.angleLabel,
              inkYellow);
}

void drawReference(const PhasorTriangle& t) {
    if (t.reference.label.empty()) return;
    const double y = t.y + side(t) * kReferenceOffset;
    const double length = t.basePx + t.referenceExtraPx;
    penTo(t.x, y);
    drawPhasorFromPen(0, length, t.reference.colour);
    drawLabel(t.x + length + kLabelGap, y - kLabelHeight / 2, t.reference.label, t.reference.colour);
}

void drawSideLabels(const PhasorTriangle& t) {
    const double baseY = side(t) > 0 ? t.y - kLabelGap - kLabelHeight : t.y + kLabelGap + 1;
    drawLabel(t.x + t.basePx - labelWidth(t.base.label) - kLabelGap, baseY, t.base.label, t.base.colour);
    drawLabel(t.x + t.basePx + kLabelGap, t.y - t.legPx / 2 - kLabelHeight / 2, t.leg.label, t.leg.colour);
    // The sum's label beside its middle, on the side away from the right angle.
    const double length = std::hypot(t.basePx, t.legPx);
    const double outX = -side(t) * t.legPx / length, outY = -side(t) * t.basePx / length;
    const double width = labelWidth(t.sum.label);
    // far enough out that the label's box keeps the gap from the line
    const double out = kLabelGap + std::fabs(outX) * width / 2 + std::fabs(outY) * kLabelHeight / 2;
    const double midX = t.x + t.basePx / 2 + out * outX;
    const double midY = t.y - t.legPx / 2 + out * outY;
    drawLabel(std::round(midX - width / 2), std::round(midY - kLabelHeight / 2), t.sum.label, t.sum.colour);
}

}  // namespace

void drawPhasorTriangle(const PhasorTriangle& triangle) {
    drawAngle(triangle);
    drawPhasors(triangle);
    drawReference(triangle);
    drawSideLabels(triangle);
}

}  // namespace tarnivel::exercises
