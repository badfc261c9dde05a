// Berechnungsbeispiele zur Wirk-, Blind- und Scheinleistung (menu "9", "c"): the motor's
// powers and their compensation, chosen with 1 and 2.
#include "platform/drawing.h"
#include "shell/colours.h"
#include "topics/exercises/exercises_topic.h"
#include "topics/exercises/power_exercises.h"

namespace tarnivel::exercises {

namespace {

void drawOverviewExercise1() {
    drawMotorStatement(20);
    drawMotorCircuit(20, false);
    drawChooseHint(18, 80, "1");
    drawLine(1, 116, 638, 116, inkWhite);
}

void drawOverviewExercise2() {
    drawCompensationStatement(124);
    drawMotorCircuit(124, true);
    drawChooseHint(18, 184, "2");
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
