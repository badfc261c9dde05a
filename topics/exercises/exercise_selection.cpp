// Berechnungen zu RL/RC und zur Wechselstromleistung (menu "9"): the second choice
// a, b or c on the still visible menu page. Only "a", the series circuits, is built.
#include "platform/text_out.h"
#include "shell/colours.h"
#include "shell/page_conventions.h"
#include "topics/exercises/exercises_topic.h"
#include "topics/topics.h"

namespace tarnivel {

namespace exercises {

namespace {

void drawSubChoiceRow() {
    TextOut(261, 60, inkWhite, 35, 1, "RL/RC in Reihe = a");
    TextOut(261, 210, inkWhite, 35, 1, "RL/RC parallel = b");
    TextOut(261, 360, inkWhite, 35, 1, "P/Q/S = c");
}

// The parallel circuits and the power have no exercises yet.
[[noreturn]] void showMissingNotice() {
    TextOut(249, 410, inkYellow, 35, 1, "*)");
    TextOut(273, 30, inkYellow, 35, 1, "*) <- fehlt noch, weiter mit RETURN");
    awaitAnyKey();
    leaveToMenu();
}

}  // namespace

}  // namespace exercises

void runCalculationExercises() {
    using namespace exercises;
    muteFunctionKeys();
    drawSubChoiceRow();
    const Key choice = markPrompt(450, 261, 271);
    if (choice == keys::kEnter) leaveToMenu();
    drawKeyInPromptBox(450, 261, 271, choice);
    if (choice == "a") runExerciseOverview();
    showMissingNotice();
}

}  // namespace tarnivel
