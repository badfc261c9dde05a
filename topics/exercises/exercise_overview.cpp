// Berechnungsbeispiele zur Reihenschaltung R/L und R/C: the four exercises one below
// the other, each with its statement, its circuit and the key that opens it.
#include "platform/drawing.h"
#include "platform/text_out.h"
#include "shell/colours.h"
#include "topics/exercises/exercises_topic.h"

namespace tarnivel::exercises {

namespace {

void drawChooseHint(double x, double y, const char* key) {
    TextOut(y, x, inkYellow, 32, 1, std::string("Zur Berechnung wählen Sie die '") + key + "'  !");
}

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
    drawLine(1, 340, 638, 340, inkWhite);
}

void drawOverviewExercise4() {
    drawExercise4Statement(345);
    drawHeatingResistorCircuit(345);
    drawChooseHint(18, 415, "4");
}

void drawOverviewFooter() {
    fillBox(1, 464, 638, 478, colBackground);
    TextOut(466, 5, colFooterText, 31, 1, "Wählen Sie 1 - 2 - 3 - 4:");
    TextOut(466, 490, colFooterText, 31, 1, "<┘=Menü");
    drawLine(485, 464, 485, 478, inkWhite);
    drawLine(550, 464, 550, 478, inkWhite);
}

void drawOverviewPage() {
    drawExerciseFrame(">>>>         Berechnungsbeispiele zur Reihenschaltung R/L und R/C        <<<<");
    drawOverviewExercise1();
    drawOverviewExercise2();
    drawOverviewExercise3();
    drawOverviewExercise4();
    drawOverviewFooter();
}

// The exercise chosen at the overview's prompt; a key that chooses none is ignored.
void runChosenExercise() {
    for (;;) {
        const Key key = markPrompt(180, 466, 478);
        if (key == keys::kEnter) leaveToMenu();
        if (key == "1") return runExercise1Solution();
        if (key == "2") return runExercise2Solution();
        if (key == "3") return runExercise3Solution();
        if (key == "4") return runExercise4Solution();
    }
}

}  // namespace

void runExerciseOverview() {
    for (;;) {
        drawOverviewPage();
        runChosenExercise();
    }
}

}  // namespace tarnivel::exercises
