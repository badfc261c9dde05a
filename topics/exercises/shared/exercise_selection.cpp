// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungen zu RL/RC und zur Wechselstromleistung (menu "9"): the second choice
// on the still visible menu page: a the series circuits, b the parallel circuits, c the
// power.
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/menu_description.h"
#include "shell/page_conventions.h"
#include "topics/common/second_choice.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/topics.h"

namespace tarnivel {

namespace exercises {

namespace {

void drawSubChoiceRow() {
    TextOut(261, 60, inkWhite, 35, 1, "RL/RC in Reihe = a");
    TextOut(261, 210, inkWhite, 35, 1, "RL/RC parallel = b");
    TextOut(261, 360, inkWhite, 35, 1, "P/Q/S = c");
}

}  // namespace

}  // namespace exercises

void runCalculationExercises() {
    using namespace exercises;
    muteFunctionKeys();
    drawSubChoiceRow();
    describeSecondChoice({"a: R L und R C in Reihe", "b: R L und R C parallel", "c: Wirkleistung, Blindleistung, Scheinleistung"});
    const Key choice = markPrompt(450, 261, 271);
    if (choice == keys::kEnter) leaveToMenu();
    drawKeyInPromptBox(450, 261, 271, choice);
    common::runChosenPage(choice, {{"a", runSeriesOverview}, {"b", runParallelOverview}, {"c", runPowerOverview}});
    common::endSecondChoice();
}

}  // namespace tarnivel
