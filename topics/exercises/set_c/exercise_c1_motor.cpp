// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe c1, Leistungen eines Motors: the data, the motor's powers and the statement.
#include <cmath>

#include "platform/text/numbers.h"
#include "shell/globals.h"
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

MotorTexts motorTexts() {
    return {formatNumber("###V", kMotorVoltageV), formatNumber("##Hz", kMotorFrequencyHz),
            formatNumber("#A", kMotorCurrentA), formatNumber("#.#", kMotorPowerFactor),
            formatNumber("#.##", kCompensatedPowerFactor)};
}

MotorPower motorPower() {
    const double s = kMotorVoltageV * kMotorCurrentA;
    const double phi = std::acos(kMotorPowerFactor);
    return {s, s * kMotorPowerFactor, s * std::sin(phi), 180 / pi * phi};
}

void drawMotorStatement(double yBase) {
    const MotorTexts data = motorTexts();
    drawStatementLine(3, yBase, 0, "1. Ein Wechselstrommotor nimmt an U = " + data.voltage + ", f = " + data.frequency +
                                       " einen Strom I = " + data.current + " auf.");
    drawStatementLine(18, yBase, 1, "Sein Leistungsfaktor beträgt cos phi = " + data.powerFactor +
                                        ". Berechnen Sie die Scheinleistung S,");
    drawStatementLine(18, yBase, 2, "die Wirkleistung P, die Blindleistung Q und den Phasenverschiebungswinkel phi.");
    drawStatementLine(18, yBase, 3, "Zeichnen Sie das Leistungsdreieck!");
}

}  // namespace tarnivel::exercises
