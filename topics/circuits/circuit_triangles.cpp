// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_triangles.h"

#include <algorithm>
#include <cmath>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/page/screen.h"
#include "platform/text/font.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/turns.h"

namespace tarnivel::circuits {

using common::belowFullTurn;
using common::notBelowZero;

namespace {

constexpr float kBarbTurn = 15;
constexpr float kArcRadius = 14;

// The point where the arrow's head is drawn: its tip, or where it lies outside the clip
// in force, the last point of the shaft inside the clip, so that an arrow cut at its
// region's edge still shows which way it points. An arrow wholly outside keeps its tip.
PenPosition visibleHead(PenPosition start, int turnDegrees, long length) {
    const ClipRect& region = screen().clip;
    for (long n = length; n >= 0; --n) {
        const PenPosition p = endOfRightMove(start, turnDegrees, static_cast<double>(n));
        if (region.contains(p.x, p.y)) return p;
    }
    return endOfRightMove(start, turnDegrees, static_cast<double>(length));
}

void drawBarbs(float angleDegrees) {
    runDrawCommands(drawCommand("TA", belowFullTurn(angleDegrees + kBarbTurn)) + "NL7" +
                    drawCommand("TA", notBelowZero(angleDegrees - kBarbTurn)) + "NL7TA0");
}

}  // namespace

void drawTriangleHeadings(CircuitKind kind, const char* leftName, int leftX, int leftColour,
                          const char* rightName, int rightX, int rightColour) {
    const bool rl = kind == CircuitKind::RL;
    TextOut(rl ? 18 : 242, 245, inkWhite, 35, 1, "Zeigerbilder:");
    TextOut(rl ? 30 : 255, leftX, leftColour, 35, 1, leftName);
    TextOut(rl ? 30 : 255, rightX, rightColour, 35, 1, rightName);
}

void drawArrowFrom(double x, double y, int colour, float angleDegrees, float length) {
    setPenPosition(x, y);
    drawChainedArrow(colour, angleDegrees, length);
}

void drawChainedArrow(int colour, float angleDegrees, float length) {
    const PenPosition start = penPosition();
    runDrawCommands(drawCommand("C", colour) + drawCommand("TA", angleDegrees) + drawCommand("R", length));
    const PenPosition tip = penPosition();
    const PenPosition head = visibleHead(start, drawCommandTurn(), std::lround(length));
    setPenPosition(head.x, head.y);
    drawBarbs(angleDegrees);
    setPenPosition(tip.x, tip.y);
}

void drawAngleArc(double x, double y, float theta, bool aboveAxis) {
    if (aboveAxis) {
        drawArc(x, y, kArcRadius, inkYellow, 0, theta);
    } else {
        drawArc(x, y, kArcRadius, inkYellow, theta, 0);
    }
}

// Where the label would reach past an edge of the clip in force, it moves inside,
// just far enough to show every pixel; a label wider than its room keeps its left edge.
void drawLabel(double x, double y, int colour, const char* text) {
    const ClipRect& region = screen().clip;
    const InkBox ink = textInkBox(kFontSmall, 1, text);
    const auto inside = [](long at, int inkFirst, int inkLast, int roomFirst, int roomLast) {
        return std::max<long>(roomFirst - inkFirst, std::min<long>(at, roomLast - inkLast));
    };
    const long left = inside(std::lround(x), ink.left, ink.right, region.left, region.right);
    const long top = inside(std::lround(y), ink.top, ink.bottom, region.top, region.bottom);
    TextOut(top, left, colour, kFontSmall, 1, text);
}

long labelOverhangRight(double x, const char* text) {
    return std::max<long>(0, std::lround(x) + textInkBox(kFontSmall, 1, text).right - screen().clip.right);
}

}  // namespace tarnivel::circuits
