// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Blindwiderstände XL/XC (menu "5"): the second choice a, b or c on the still visible
// menu page. Enter there leads back to the menu; any other way out of the topic starts
// the program again.
#include "topics/reactance/reactance_topic.h"

#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"
#include "shell/menu_description.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/key_echo.h"
#include "shell/page_conventions.h"
#include "topics/common/second_choice.h"
#include "topics/topics.h"

namespace tarnivel {

namespace reactance {

std::string subPage;
float freq = 1000;
float freqStep = 10;
float xL = 1000;
float xC = 1000;
float resFreq = 0;
float cursorFreq = 0;

namespace {

// The prompt beside the three choices, on the free line under the topic's menu line.
constexpr double kPromptX = 350;
constexpr double kPromptY = 167;

void drawChoiceKeys() {
    writeAt(60, 168, inkWhite, 35, "XL = a");
    writeAt(120, 168, inkWhite, 35, "Xc = b");
    writeAt(180, 168, inkWhite, 35, "XL+Xc/Berechnungen = c");
}

// The chosen key over the prompt.
void echoChoice(const Key& key) { echoKeyInFont(kPromptX, kPromptY, inkYellow, 31, 1, key); }

}  // namespace

void restartAfterTopic() {
    awaitKeyWaiting();
    discardWaitingKeys();
    clearPage();
    throw RestartStartSequence{};
}

}  // namespace reactance

void runReactances() {
    using namespace reactance;
    muteFunctionKeys();
    drawChoiceKeys();
    describeSecondChoice({"a: X L", "b: X C", "c: X L und X C, Berechnungen"});
    const Key choice = alternatingPrompt(kPromptX, kPromptY, inkYellow, inkYellow);
    if (choice == keys::kEnter) throw BackToMenu{};
    echoChoice(choice);
    subPage = choice;
    common::runChosenPage(choice, {{"a", runInductivePage}, {"b", runCapacitivePage}, {"c", runSeriesResonancePage}});
    restartAfterTopic();
}

}  // namespace tarnivel
