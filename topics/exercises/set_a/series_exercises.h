// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele zur Reihenschaltung R/L und R/C (menu "9", "a"): the fixed data of
// its four exercises, their statements and circuits and their worked solutions. Every
// exercise block is drawn below its top line yBase.
#pragma once

#include <string>

namespace tarnivel::exercises {

inline constexpr float kKilo = 1000;

// Exercise 1: a coil measured with a multimeter and at an AC voltage.
inline constexpr double kCoilResistanceOhm = 45;
inline constexpr double kCoilVoltageV = 10;
inline constexpr double kCoilCurrentA = 0.082;
inline constexpr double kCoilFrequencyHz = 50;

// Exercise 2: an RL high-pass fed at two frequencies.
inline constexpr double kHighPassResistanceOhm = 1000;
inline constexpr double kHighPassInputVpp = 10;
inline constexpr double kHighPassInductanceH = 0.015;
inline constexpr double kHighPassFrequency1Hz = 5000;
inline constexpr double kHighPassFrequency2Hz = 15000;

// Exercise 3: the coupling capacitor Ck and gate resistor Rg of a FET stage, as a CR
// high-pass fed at two frequencies.
inline constexpr double kCouplingCapacitanceF = 33e-9;
inline constexpr double kGateResistanceOhm = 220e3;
inline constexpr double kGateInputVpp = 1;
inline constexpr double kGateFrequency1Hz = 20;
inline constexpr double kGateFrequency2Hz = 1000;

// Exercise 4: a heating winding whose power a series capacitor lowers, on the mains.
inline constexpr double kHeatingVoltageV = 230;
inline constexpr double kHeatingRatedPowerW = 70;
inline constexpr double kHeatingReducedPowerW = 20;
inline constexpr double kMainsFrequencyHz = 50;

// The data of exercises 1 and 2 as the pages show them (" 45Ω", "10Vss", " 5kHz").
struct CoilTexts {
    std::string resistance, voltage, current, frequency;
};
struct HighPassTexts {
    std::string resistance, inputVoltage, inductance, frequency1, frequency2;
};
CoilTexts coilTexts();
HighPassTexts highPassTexts();

// The data of exercise 3: in the drawing ("33n", "220k"), in the text ("33nF", "220kΩ",
// "1Vss", "20Hz", "1kHz").
struct GateTexts {
    std::string capacitorLabel, resistorLabel, capacitance, resistance, inputVoltage, frequency1, frequency2;
};
GateTexts gateTexts();
// The data of exercise 4: "230V", "70W", "20W", "50Hz".
struct HeatingTexts {
    std::string voltage, ratedPower, reducedPower, frequency;
};
HeatingTexts heatingTexts();

// The loss angle's sign (code 235).
inline constexpr char kDelta[] = "δ";

void drawExercise1Statement(double yBase);
void drawCoilEquivalentCircuit(double yBase);
void drawExercise2Statement(double yBase);
void drawHighPassCircuit(double yBase);
void drawExercise3Statement(double yBase);
void drawFetInputStage(double yBase);
void drawExercise4Statement(double yBase);
void drawHeatingResistorCircuit(double yBase);

// The worked solutions of exercises 1 to 4; any key returns.
void runExercise1Solution();
void runExercise2Solution();
void runExercise3Solution();
void runExercise4Solution();

}  // namespace tarnivel::exercises
