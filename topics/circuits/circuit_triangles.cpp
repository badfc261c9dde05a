// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_triangles.h"

#include <cmath>

#include "platform/draw_commands.h"
#include "platform/drawing.h"
#include "platform/text_out.h"
#include "shell/colours.h"

namespace tarnivel::circuits {

namespace {

constexpr float kBarbTurn = 15;
constexpr float kFullTurn = 360;
constexpr float kArcRadius = 14;
// A barb turn that reaches a full turn counts from 0 again; the draw commands turn by
// no more than 360 degrees.
float belowFullTurn(float degrees) { return degrees >= kFullTurn ? degrees - kFullTurn : degrees; }
float notBelowZero(float degrees) { return degrees < 0 ? degrees + kFullTurn : degrees; }

std::string arrowCommands(int colour, float angleDegrees, float length) {
    return drawCommand("C", colour) + drawCommand("TA", angleDegrees) + drawCommand("R", length) +
           drawCommand("TA", belowFullTurn(angleDegrees + kBarbTurn)) + "NL7" +
           drawCommand("TA", notBelowZero(angleDegrees - kBarbTurn)) + "NL7TA0";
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
    runDrawCommands(arrowCommands(colour, angleDegrees, length));
}

void drawAngleArc(double x, double y, float theta, bool aboveAxis) {
    if (aboveAxis) {
        drawArc(x, y, kArcRadius, inkYellow, 0, theta);
    } else {
        drawArc(x, y, kArcRadius, inkYellow, theta, 0);
    }
}

void drawLabel(double x, double y, int colour, const char* text) {
    TextOut(std::round(y), std::round(x), colour, 32, 1, text);
}

}  // namespace tarnivel::circuits
