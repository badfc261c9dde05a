// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Programmende (Enter in the menu): three rising tones, the question in red, and
// three falling tones when the learner confirms.
#include "shell/program_end.h"

#include "platform/access/page_announcer.h"
#include "platform/access/page_description.h"
#include "platform/keys/keyboard.h"
#include "platform/text/numbers.h"
#include "platform/run/sound.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/globals.h"
#include "shell/menu_dispatch.h"
#include "shell/page_conventions.h"

namespace tarnivel {

namespace {

// The speaker takes whole hertz, halves rounded to even: 698.46 -> 698, 1046.5 -> 1046.
int wholeHertz(float pitch) { return static_cast<int>(roundTo(pitch, 0)); }

// Queued: they sound while the question is drawn.
void playOpeningTones() {
    playTone(wholeHertz(noteF5), 3);
    playTone(wholeHertz(noteA4), 3);
    playTone(wholeHertz(noteC6), 5);
}

void playClosingTones() {
    playTone(wholeHertz(noteC6), 3);
    playTone(wholeHertz(noteA4), 3);
    playTone(wholeHertz(noteF5), 5);
}

// The gap after "j oder" holds the Enter-key sign: Enter answers "j" as well.
void drawEndQuestion() {
    TextOut(440, 50, inkRed, 31, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ");
    drawEnterSign(425, 440, inkRed);
}

Key askToLeave() {
    const Key answer = alternatingPrompt(560, 440, inkRed, inkRed);
    return answer == keys::kEnter ? Key("j") : answer;
}

}  // namespace

void runProgramEnd() {
    playOpeningTones();
    drawEndQuestion();
    page_description::newPage(kMenuPageName);  // asked on the menu's page
    page_description::prompt("Wollen Sie das Programm wirklich verlassen? j oder Eingabetaste: ja, n: nein.");
    const Key answer = askToLeave();
    page_description::prompt({});
    if (answer == "n" || answer == "N") throw BackToMenu{};
    if (answer == "j" || answer == "J") playClosingTones();
    page_announcer::tellEnd();
    throw EndProgram{0};
}

}  // namespace tarnivel
