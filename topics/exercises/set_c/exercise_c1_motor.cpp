// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe c1, Leistungen eines Motors: the data, the motor's powers and the statement.
#include <cmath>

#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "shell/globals.h"
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

// Supplies the power exercises with the motor's data as page text and its powers as numbers, and
// draws the statement of c1. Texts and powers come from the same constants, so a changed constant
// reaches the statement and the calculation together.
MotorTexts motorTexts() {
    return {formatNumber("###V", kMotorVoltageV), formatNumber("##Hz", kMotorFrequencyHz),
            formatNumber("#A", kMotorCurrentA), formatNumber("#.#", kMotorPowerFactor),
            formatNumber("#.##", kCompensatedPowerFactor)};
}

MotorPower motorPower() {
    // With 230 V, 4 A and 0.8 this gives S = 920 VA, P = 736 W, phi = 36.87 degrees and Q = 920 *
    // 0.6 = 552 var.
    const double s = kMotorVoltageV * kMotorCurrentA;
    const double phi = std::acos(kMotorPowerFactor);
    // std::sin needs phi in radians, so only the returned angle is converted to degrees.
    return {s, s * kMotorPowerFactor, s * std::sin(phi), 180 / pi * phi};
}

void drawMotorStatement(double yBase) {
    const MotorTexts data = motorTexts();
    drawStatementLine(3, yBase, 0, tr("1. Ein Wechselstrommotor nimmt an U = %s, f = %s einen Strom I = %s auf.",
                                      {data.voltage, data.frequency, data.current}));
    drawStatementLine(18, yBase, 1, tr("Sein Leistungsfaktor beträgt cos phi = %s. Berechnen Sie die Scheinleistung S,",
                                       {data.powerFactor}));
    drawStatementLine(18, yBase, 2, "die Wirkleistung P, die Blindleistung Q und den Phasenverschiebungswinkel phi.");
    drawStatementLine(18, yBase, 3, "Zeichnen Sie das Leistungsdreieck!");
}

}  // namespace tarnivel::exercises
