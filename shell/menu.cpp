// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Hauptmenü: the list of topics and general entries, the blinking "Auswahl" prompt
// and the dispatch of the chosen key. Drawn from nothing on every entry, so a topic
// leaves the menu page however it found it.
#include "shell/menu.h"

#include <string>
#include <string_view>

#include "platform/page/drawing.h"
#include "platform/keys/key_recording.h"
#include "platform/keys/keyboard.h"
#include "platform/access/page_announcer.h"
#include "platform/access/page_description.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "platform/run/window_title.h"
#include "shell/colour_selection.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/key_echo.h"
#include "shell/menu_description.h"
#include "shell/menu_dispatch.h"
#include "shell/page_conventions.h"

namespace tarnivel {

namespace {

// The heading of the general entries, beside the first of them.
constexpr MenuLine kGeneralHeading = {277, 30, 31, "* Allgemeines:"};

constexpr int kKeyColumnX = 500;

// The prompt of the menu, beside the list's upper right corner.
constexpr int kPromptRow = 10;
constexpr int kPromptColumn = 72;
// The question asked again when a key selected nothing.
constexpr int kAgainRow = 4;
constexpr int kAgainColumn = 52;
constexpr int kAgainPromptColumn = 61;
constexpr char kAgainCells[] = "          ";  // "Auswahl", the gap and the prompt cell

// The trap of a choice that opens while the prompt blinks.
int trapOf(const MenuChoice& choice) { return keyNumberOf(*keys::fromScriptName(choice.key)); }

// The choices that open while the prompt blinks have their keys trapped, or set free.
void trapPromptChoices(bool trapped) {
    for (const MenuChoice& choice : generalChoices()) {
        if (choice.opens != MenuOpens::whilePromptBlinks) continue;
        if (trapped) {
            enableKeyTrap(trapOf(choice));
        } else {
            disableKeyTrap(trapOf(choice));
        }
    }
}

// F1 and F2 open their pages while the prompt blinks; every other key a topic may have
// left trapped is set free, so the menu reads it.
void setMenuKeyTraps() {
    trapPromptChoices(true);
    for (int number = KeyF3; number <= KeyCursorDown; ++number) disableKeyTrap(number);
    disableKeyTrap(KeyF12);
}

void clearMenuPage() {
    clearPage();
    setColours(inkWhite, colBackground);
}

void drawTitleAndBottomBars() {
    fillBox(0, 0, 639, 16, colTitleBar);
    fillBox(0, 463, 639, 479, colFooterBar);
}

void drawTitle() { TextOut(0, 70, colTitleText, 34, 1, ">>>>>         Tarnivel         <<<<<"); }

// The page frame and the line above the lower information area.
void drawMenuFrame() {
    drawPageFrame(inkWhite);
    drawLine(0, 341, 639, 341, inkWhite);
}

// A key as its cap in the menu shows it: Enter as its arrow, a function key without
// its brackets.
std::string keyCap(std::string_view key) {
    if (key == "<Enter>") return "<─┘";
    if (key.starts_with("<F")) return std::string(key.substr(1, key.size() - 2));
    return std::string(key);
}

void drawMenuLine(const MenuLine& line) { TextOut(line.y, line.x, inkWhite, line.font, 1, line.text); }

// A choice's lines, its key beside the first.
void drawChoice(const MenuChoice& choice) {
    for (const MenuLine& line : choice.lines) {
        drawMenuLine(line);
        if (&line == &choice.lines.front()) TextOut(line.y, kKeyColumnX, inkWhite, 31, 1, "= " + keyCap(choice.key));
    }
}

void drawMenuList() {
    for (const MenuChoice& choice : topicChoices()) drawChoice(choice);
    drawMenuLine(kGeneralHeading);
    for (const MenuChoice& choice : generalChoices()) drawChoice(choice);
}

// An information page names the window while it is open.
void openInformationPage(const MenuChoice& choice) {
    const PageDescription menu = page_description::current();
    page_description::newPage(choice.pageName);
    showPageName(choice.pageName);
    choice.action();
    showPageName(kMenuPageName);
    page_description::restore(menu);
}

void setInformationPageKeys() {
    setColours(inkYellow);
    for (const MenuChoice& choice : generalChoices()) {
        if (choice.opens == MenuOpens::whilePromptBlinks) setKeyHandler(trapOf(choice), [&choice] { openInformationPage(choice); });
    }
}

void drawChoiceLabel() {
    setTextCursor(9, 69);
    printText("Auswahl");
}

// The prompt cycle, with the information pages open to F1 and F2 while it blinks.
Key promptForChoice() {
    const Key key = cellPrompt(kPromptRow, kPromptColumn);
    echoKey(kPromptRow, kPromptColumn, key);
    trapPromptChoices(false);
    return key;
}

// A key that selected nothing: "Auswahl" is asked once more beside the list, and the
// answer counts as the choice. The menu's own colour comes back afterwards, so what
// the answer opens finds the menu as a first answer leaves it.
Key askAgain() {
    setColours(inkWhite);
    setTextCursor(kAgainRow, kAgainColumn);
    printText("Auswahl");
    const Key key = cellPrompt(kAgainRow, kAgainPromptColumn);
    echoKey(kAgainRow, kAgainPromptColumn, key);
    setColours(inkYellow);
    return key;
}

// Neither answer selected anything: the second question goes and the menu prompt
// blinks again, with F1 and F2 open as before.
void resumeChoicePrompt() {
    setTextCursor(kAgainRow, kAgainColumn);
    printText(kAgainCells);
    trapPromptChoices(true);
}

const MenuChoice& takeChoice() {
    for (;;) {
        if (const MenuChoice* choice = menuChoiceFor(promptForChoice())) return *choice;
        if (const MenuChoice* choice = menuChoiceFor(askAgain())) return *choice;
        resumeChoicePrompt();
    }
}

void runMenu() {
    // A link to the state on screen starts here: a topic sets its values on entry, and
    // only the colour scheme outlasts it.
    key_recording::mark(keysChoosingSchemeInForce());
    showPageName(kMenuPageName);
    page_announcer::setDrawing({});
    setMenuKeyTraps();
    clearMenuPage();
    drawTitleAndBottomBars();
    drawTitle();
    drawMakerBanner();
    drawMenuFrame();
    drawMenuList();
    setInformationPageKeys();
    drawChoiceLabel();
    describeMenu();
    const MenuChoice& choice = takeChoice();
    page_description::clear();  // what it opens describes itself
    showPageName(choice.pageName);
    page_announcer::setDrawing(choice.drawing);
    choice.action();
}

}  // namespace

void runMenuLoop() {
    for (;;) {
        try {
            runMenu();
        } catch (const BackToMenu&) {
        }
    }
}

}  // namespace tarnivel
