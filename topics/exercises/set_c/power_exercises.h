// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele zur Wirk-, Blind- und Scheinleistung (menu "9", "c"): the fixed
// data of the motor and of its compensation, the statements, the circuit and the
// motor's powers that both solutions start from.
#pragma once

#include <string>

namespace tarnivel::exercises {

// Exercise c1: a motor on the mains with its current and power factor.
inline constexpr double kMotorVoltageV = 230;
inline constexpr double kMotorFrequencyHz = 50;
inline constexpr double kMotorCurrentA = 4;
inline constexpr double kMotorPowerFactor = 0.8;
// Exercise c2: the power factor a parallel capacitor brings the motor to.
inline constexpr double kCompensatedPowerFactor = 0.95;

// The data as the pages show them: "230V", "50Hz", "4A", "0.8", "0.95".
struct MotorTexts {
    std::string voltage, frequency, current, powerFactor, compensatedPowerFactor;
};
MotorTexts motorTexts();

// The motor's powers: apparent S in VA, active P in W, reactive Q in var, phi in degrees.
struct MotorPower {
    double apparentVA, activeW, reactiveVar, phaseDeg;
};
MotorPower motorPower();

void drawMotorStatement(double yBase);
void drawCompensationStatement(double yBase);
// The motor on the mains, with the compensation capacitor parallel to it when asked.
void drawMotorCircuit(double yBase, bool withCapacitor);

// The worked solutions of c1 and c2; any key returns.
void runMotorPowerSolution();
void runCompensationSolution();

}  // namespace tarnivel::exercises
