// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The motor of set c on the mains: the motor symbol (a circle with M and ~) between two
// rails, the voltage U and the current I, and for the compensation the capacitor C
// parallel to the motor with its current Ic and the new supply current I'.
#include "platform/page/drawing.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

namespace {

constexpr double kMotorRadius = 14;

void drawMotor(double x, double y0) {
    const double centre = y0 + kBranchLength / 2;
    drawLine(x, y0, x, centre - kMotorRadius, inkWhite);
    drawCircle(x, centre, kMotorRadius, inkWhite);
    drawLine(x, centre + kMotorRadius, x, y0 + kBranchLength, inkWhite);
    drawLabel(x - 3, centre - 8, "M", inkWhite);
    drawLabel(x - 3, centre + 1, "~", inkWhite);
}

}  // namespace

void drawMotorCircuit(double yBase, bool withCapacitor) {
    const double x0 = 480, y0 = yBase + 28, xC = x0 + 70, xM = x0 + 130;
    TextOut(yBase, x0 + 5, inkDarkGrey, 32, 1, withCapacitor ? "Motor mit Kondensator" : "Motor am Netz");
    drawRails(x0, y0, xM - x0, kBranchLength);
    drawMotor(xM, y0);
    drawSupplyArrows(x0, y0, withCapacitor ? "I'" : "I");
    if (!withCapacitor) return;
    drawVerticalCapacitor(xC, y0);
    drawJunction(xC, y0);
    drawJunction(xC, y0 + kBranchLength);
    drawLabel(xC - 18, y0 + 26, "C", inkWhite);
    drawBranchCurrent(xC + 12, y0, "Ic");
    drawArrow(xC + 20, y0 - 6, "TA0R25TA15NL6TA345NL6", inkRed);
    drawLabel(xC + 28, y0 - 16, "I", inkRed);
}

}  // namespace tarnivel::exercises
