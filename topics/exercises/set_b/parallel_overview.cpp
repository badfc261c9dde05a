// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele zur Parallelschaltung R/L und R/C (menu "9", "b"): the two
// exercises on parallel circuits, chosen with 1 and 2.
#include "topics/exercises/set_b/parallel_exercises.h"
#include "topics/exercises/shared/exercises_topic.h"

namespace tarnivel::exercises {

namespace {

void drawOverviewExercise1() {
    drawShortExerciseBlock("1", 20, drawParallelRlStatement, [](double y) { drawParallelCircuit(y, Branch::Coil); },
                           true);
}

void drawOverviewExercise2() {
    drawShortExerciseBlock("2", 124, drawParallelRcStatement,
                           [](double y) { drawParallelCircuit(y, Branch::Capacitor); }, false);
}

constexpr OverviewExercise kParallelExercises[] = {
    {"1", drawOverviewExercise1, runParallelRlSolution},
    {"2", drawOverviewExercise2, runParallelRcSolution},
};

}  // namespace

void runParallelOverview() {
    runExerciseOverview({exerciseHeading("Berechnungsbeispiele zur Parallelschaltung R/L und R/C"), kParallelExercises});
}

}  // namespace tarnivel::exercises
