// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele zur Reihenschaltung R/L und R/C (menu "9", "a"): the four
// exercises on series circuits, chosen with 1 to 4.
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "shell/colours.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/exercises_topic.h"

namespace tarnivel::exercises {

namespace {

// Each block function puts statement and circuit on the same top line, then the key hint, and the
// first three close with a white rule. The table ties each key to its block and its worked
// solution, and runSeriesOverview hands it with the heading to runExerciseOverview.
void drawOverviewExercise1() {
    drawExercise1Statement(20);
    drawCoilEquivalentCircuit(20);
    drawChooseHint(17, 75, "1");
    drawLine(1, 90, 638, 90, inkWhite);
}

void drawOverviewExercise2() {
    drawExercise2Statement(94);
    drawHighPassCircuit(94);
    drawChooseHint(18, 167, "2");
    drawLine(1, 183, 638, 183, inkWhite);
}

void drawOverviewExercise3() {
    drawExercise3Statement(190);
    drawFetInputStage(190);
    drawChooseHint(18, 260, "3");
    // Exercise 3 takes the tallest block, 150 from its top at 190 to this rule; the next block
    // starts 5 below, at 345. A move of one block means shifting its hint and rule too, as these
    // are fixed numbers.
    drawLine(1, 340, 638, 340, inkWhite);
}

void drawOverviewExercise4() {
    drawExercise4Statement(345);
    drawHeatingResistorCircuit(345);
    drawChooseHint(18, 415, "4");
}

// The key string repeats the digit that the block passes to drawChooseHint, so both must change
// together.
constexpr OverviewExercise kSeriesExercises[] = {
    {"1", drawOverviewExercise1, runExercise1Solution},
    {"2", drawOverviewExercise2, runExercise2Solution},
    {"3", drawOverviewExercise3, runExercise3Solution},
    {"4", drawOverviewExercise4, runExercise4Solution},
};

}  // namespace

void runSeriesOverview() {
    runExerciseOverview(
        {std::string(translated(">>>>         Berechnungsbeispiele zur Reihenschaltung R/L und R/C        <<<<")),
         kSeriesExercises});
}

}  // namespace tarnivel::exercises
