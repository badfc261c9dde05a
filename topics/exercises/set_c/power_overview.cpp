// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele zur Wirk-, Blind- und Scheinleistung (menu "9", "c"): the motor's
// powers and their compensation, chosen with 1 and 2.
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/exercises_topic.h"

namespace tarnivel::exercises {

namespace {

void drawOverviewExercise1() {
    drawShortExerciseBlock("1", 20, drawMotorStatement, [](double y) { drawMotorCircuit(y, false); }, true);
}

void drawOverviewExercise2() {
    drawShortExerciseBlock("2", 124, drawCompensationStatement, [](double y) { drawMotorCircuit(y, true); }, false);
}

constexpr OverviewExercise kPowerExercises[] = {
    {"1", drawOverviewExercise1, runMotorPowerSolution},
    {"2", drawOverviewExercise2, runCompensationSolution},
};

}  // namespace

void runPowerOverview() {
    runExerciseOverview({exerciseHeading("Berechnungsbeispiele zur Wirk-, Blind- und Scheinleistung"), kPowerExercises});
}

}  // namespace tarnivel::exercises
