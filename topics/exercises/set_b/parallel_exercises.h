// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele zur Parallelschaltung R/L und R/C (menu "9", "b"): the fixed data
// of its two exercises, their statements, the parallel circuit and the worked solution
// they share.
#pragma once

#include <string>

namespace tarnivel::exercises {

// Exercise b1: a resistor parallel to a loss-free coil on the mains.
inline constexpr double kParallelRlResistanceOhm = 470;
inline constexpr double kParallelRlInductanceH = 0.5;
inline constexpr double kParallelRlVoltageV = 230;
inline constexpr double kParallelRlFrequencyHz = 50;

// Exercise b2: a resistor parallel to a capacitor at an audio frequency.
inline constexpr double kParallelRcResistanceOhm = 10e3;
inline constexpr double kParallelRcCapacitanceF = 10e-9;
inline constexpr double kParallelRcVoltageV = 10;
inline constexpr double kParallelRcFrequencyHz = 1000;

enum class Branch { Coil, Capacitor };

// One parallel exercise: its number, its reactive branch, what feeds it (in the dative,
// "dem Netz", "der Quelle") and its data, as values and as the statement, the drawing
// and the solution show them.
struct ParallelExercise {
    const char* number;
    Branch branch;
    const char* supply;
    double resistanceOhm, reactiveValue, voltageV, frequencyHz;  // reactiveValue: L in H or C in F
    std::string resistance, reactive, voltage, frequency;         // "470Ω", "0.5H", "230V", "50Hz"
};
ParallelExercise parallelRlExercise();
ParallelExercise parallelRcExercise();

void drawParallelRlStatement(double yBase);
void drawParallelRcStatement(double yBase);
// R and the coil or capacitor between two rails, with U, I and the branch currents.
void drawParallelCircuit(double yBase, Branch branch);

// The worked solution of a parallel exercise; any key returns.
void runParallelSolution(const ParallelExercise& exercise);
void runParallelRlSolution();
void runParallelRcSolution();

}  // namespace tarnivel::exercises
