// Berechnungsbeispiele zur Parallelschaltung R/L und R/C (menu "9", "b"): the two
// exercises on parallel circuits, chosen with 1 and 2.
#include "platform/drawing.h"
#include "shell/colours.h"
#include "topics/exercises/exercises_topic.h"
#include "topics/exercises/parallel_exercises.h"

namespace tarnivel::exercises {

namespace {

void drawOverviewExercise1() {
    drawParallelRlStatement(20);
    drawParallelCircuit(20, Branch::Coil);
    drawChooseHint(18, 80, "1");
    drawLine(1, 116, 638, 116, inkWhite);
}

void drawOverviewExercise2() {
    drawParallelRcStatement(124);
    drawParallelCircuit(124, Branch::Capacitor);
    drawChooseHint(18, 184, "2");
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
