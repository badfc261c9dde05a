// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Rahmen, Fußzeilen und Auswahlmarke der Berechnungsbeispiele: what every page of the
// exercises shares.
#include <algorithm>
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/run/clock.h"
#include "platform/text/catalogue.h"
#include "platform/text/font.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/key_echo.h"
#include "topics/exercises/shared/exercises_topic.h"

namespace tarnivel::exercises {

namespace {
// Builds the heading, frame and footers of the exercise pages and handles their key input.
// drawExerciseFrame clears the page, so everything else on it is drawn afterwards. A solution page
// ends in awaitAnyKey, while a choice goes through markPrompt, whose caller acts on the returned
// key.
constexpr double kBlinkSeconds = 0.2;
constexpr double kMarkBoxWidth = 10;
constexpr int kHeadingWidth = 511;  // ">>>>  ...  <<<<" of set a's overview in font 31

}  // namespace

std::string exerciseHeading(const std::string& title) {
    const int blankWidth = textWidth(31, 1, " ");
    const std::string text(translated(title));
    const int free = kHeadingWidth - textWidth(31, 1, ">>>><<<<" + text);
    // Integer division shares the free width between both sides: 100 free pixels and 8-pixel
    // blanks give 6 each. The lower bound of 1 also keeps an overlong title from turning a
    // negative count into a huge size.
    const std::string blanks(static_cast<std::size_t>(std::max(1, free / (2 * blankWidth))), ' ');
    return ">>>>" + blanks + text + blanks + "<<<<";
}

void drawExerciseFrame(const std::string& heading) {
    page_description::clear();  // a new page: its formulas come with it
    clearPage();
    drawBox(0, 0, 639, 479, inkWhite);
    drawLine(0, 16, 639, 16, inkWhite);
    drawLine(0, 463, 639, 463, inkWhite);
    TextOut(2, 60, inkBlue, 31, 1, heading);
}

void drawExercisePageFooter() {
    TextOut(466, 490, colFooterText, 31, 1, "<┘=Menü");
    drawLine(485, 464, 485, 478, inkWhite);
    drawLine(552, 464, 552, 478, inkWhite);
}

void drawReturnFooter() {
    // Wipes the Menü footer up to 549 but spares the line at 552, so drawExercisePageFooter has to
    // come first.
    fillBox(1, 464, 549, 478, colBackground);
    TextOut(466, 480, colFooterText, 31, 1, "<┘=zurück");
    drawLine(475, 464, 475, 478, inkWhite);
}

void awaitAnyKey() {
    awaitKeyWaiting();
    // Without this the awaited key would still be waiting and would answer the next prompt.
    discardWaitingKeys();
}

void leaveToMenu() {
    discardWaitingKeys();
    clearPage();
    // Control does not return to the caller; the throw is what ends the endless loop of an
    // overview.
    throw BackToMenu{};
}

Key markPrompt(double x, double y, double boxBottom) {
    for (;;) {
        const Key key = promptReadKey();
        fillBox(x, y, x + kMarkBoxWidth, boxBottom, colBackground);
        TextOut(y, x, inkYellow, 31, 1, "?");
        delaySeconds(kBlinkSeconds);
        fillBox(x, y, x + kMarkBoxWidth, boxBottom, colBackground);
        TextOut(y, x, inkYellow, 31, 1, "¿");
        delaySeconds(kBlinkSeconds);
        // A key read before the blink is returned only after the full cycle, about 0.4 s later.
        if (!key.empty()) return key;
    }
}

void drawKeyInPromptBox(double x, double y, double boxBottom, const Key& key) {
    fillBox(x, y, x + kMarkBoxWidth, boxBottom, colBackground);
    echoKeyInFont(x, y, inkYellow, 31, 1, key);
}

}  // namespace tarnivel::exercises
