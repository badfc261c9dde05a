// Aufgaben 3 und 4 auf eigener Seite: the statement and circuit of the exercise with
// the captions for the given data, the wanted quantities and the solution.
#include <functional>
#include <string>

#include "platform/drawing.h"
#include "platform/text_out.h"
#include "shell/colours.h"
#include "topics/exercises/exercises_topic.h"

namespace tarnivel::exercises {

namespace {

void drawSolutionCaptions() {
    TextOut(85, 23, inkWhite, 32, 0, "geg.:");
    TextOut(97, 23, inkWhite, 32, 0, "ges.:");
    TextOut(109, 6, inkWhite, 32, 0, "Lösung:");
    drawLine(48, 80, 48, 463, inkWhite);
}

void runExercisePage(const std::string& heading, const std::function<void(double)>& drawStatement,
                     const std::function<void(double)>& drawCircuit) {
    drawExerciseFrame(heading);
    drawExercisePageFooter();
    drawStatement(20);
    drawCircuit(20);
    drawReturnFooter();
    drawSolutionCaptions();
    awaitAnyKey();
}

}  // namespace

void runExercise3Page() {
    runExercisePage(">>>>           Reihenschaltung Ck-Rg vor einer FET-Verstärkerstufe          <<<<",
                    drawExercise3Statement, drawFetInputStage);
}

void runExercise4Page() {
    runExercisePage(">>>>                Vorschaltkapazität zur Leistungsminderung            <<<<",
                    drawExercise4Statement, drawHeatingResistorCircuit);
}

}  // namespace tarnivel::exercises
