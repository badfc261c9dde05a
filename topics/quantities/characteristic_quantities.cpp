// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Wechselstromkenngrößen (menu "3"): the second choice a, b or c on the still visible
// menu page, and the end of the topic that all three pages share.
#include <string>

#include "platform/text/cp437.h"
#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/key_echo.h"
#include "shell/menu_description.h"
#include "shell/page_conventions.h"
#include "topics/common/second_choice.h"
#include "topics/quantities/quantities_topic.h"
#include "topics/topics.h"

namespace tarnivel {

namespace quantities {

namespace {

// The page the learner chose; forgotten when the topic ends.
Key secondChoice;

// The prompt cell beside the three sub-items of the menu page (pixel 400, 112).
constexpr int kChoiceRow = 8;
constexpr int kChoiceColumn = 51;

void drawChoiceKeys() {
    TextOut(96, 350, inkWhite, 35, 1, "= a");
    TextOut(108, 350, inkWhite, 35, 1, "= b");
    TextOut(120, 350, inkWhite, 35, 1, "= c");
}

}  // namespace

void endQuantitiesTopic() {
    secondChoice.clear();
    common::endSecondChoice();
}

void drawHalvedPageFrame() {
    drawPageFrame(inkWhite);
    drawLine(1, 237, 638, 237, inkWhite);
}

}  // namespace quantities

void runCharacteristicQuantities() {
    using namespace quantities;
    muteFunctionKeys();
    drawChoiceKeys();
    describeSecondChoice({"a: " + spokenMenuLine("3", 1), "b: " + spokenMenuLine("3", 2), "c: " + spokenMenuLine("3", 3)});
    setColours(inkYellow);
    secondChoice = cellPrompt(kChoiceRow, kChoiceColumn);
    if (secondChoice == keys::kEnter) throw BackToMenu{};
    echoKey(kChoiceRow, kChoiceColumn, secondChoice);
    common::runChosenPage(secondChoice,
                          {{"a", runAmplitudeFrequencyPhasePage}, {"b", runPeakValuesPage}, {"c", runWavelengthPage}});
    endQuantitiesTopic();
}

}  // namespace tarnivel
