// SPDX-License-Identifier: GPL-3.0-or-later
// Hauptmenü: the list of topics and general entries, the blinking "Auswahl" prompt
// and the dispatch of the chosen key. Drawn from nothing on every entry, so a topic
// leaves the menu page however it found it.
#include "shell/menu.h"

#include "platform/page/drawing.h"
#include "platform/keys/key_recording.h"
#include "platform/keys/keyboard.h"
#include "platform/access/page_announcer.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_out.h"
#include "platform/run/window_title.h"
#include "shell/colour_selection.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/information_pages.h"
#include "shell/key_echo.h"
#include "shell/menu_dispatch.h"
#include "shell/page_conventions.h"

namespace tarnivel {

namespace {

struct MenuLine {
    int y, x, font;
    const char* text;
    const char* key;  // the key text at x 500, or nullptr
};

constexpr MenuLine kMenuLines[] = {
    {30, 30, 31, "* Entstehung einer sinusförmigen Wechselspannung  ", "= 1"},
    {42, 50, 35, "  Sinusförmige Darstellung und Zeigerdarstellung", nullptr},
    {57, 30, 31, "* Entstehung einer 3-Phasen-Wechselspannung  ", "= 2"},
    {69, 50, 35, "  Sinusförmige Darstellung und Zeigerdarstellung", nullptr},
    {84, 30, 31, "* Wechselstromkenngrößen", "= 3"},
    {96, 50, 35, "  Amplitude - Frequenz - Phasenlage", nullptr},
    {108, 50, 35, "  Scheitelwert - Effektivwert - Spitze-Spitze-Wert   ", nullptr},
    {120, 50, 35, "  Frequenz - Periodendauer - Wellenlänge", nullptr},
    {135, 30, 31, "* Strom und Spannung bei R - L - C  mit Zeigerbildern", "= 4"},
    {155, 30, 31, "* Blindwiderstände XL/XC:", "= 5"},
    {155, 200, 35, "  Entstehung - Abhängigkeiten - Frequenzgang", nullptr},
    {187, 30, 31, "* Reihenschaltung R - XL   und   R - XC   Scheinwiderstand Z ", "= 6"},
    {202, 30, 31, "* Parallelschaltung R - XL   und   R - XC   Scheinleitwert Y ", "= 7"},
    {217, 30, 31, "* Wechselstromleistungen - Darstellungen", "= 8"},
    {229, 50, 35, "  Wirkleistung P  -  Blindleistung Q  -  Scheinleistung S", nullptr},
    {249, 30, 31, "* Berechnungen zu RL/RC und zur Wechselstromleistung", "= 9"},
    {277, 30, 31, "* Allgemeines:", nullptr},
    {277, 200, 31, "  Farbauswahl          ", "= f"},
    {289, 200, 31, "  Hinweise zum Programm", "= F1"},
    {301, 200, 31, "  Hinweise zum Drucken ", "= F2"},
    {313, 200, 31, "  Programmende         ", "= <─┘"},
};

constexpr int kKeyColumnX = 500;

// The prompt of the menu, beside the list's upper right corner.
constexpr int kPromptRow = 10;
constexpr int kPromptColumn = 72;
// The question asked again when a key selected nothing.
constexpr int kAgainRow = 4;
constexpr int kAgainColumn = 52;
constexpr int kAgainPromptColumn = 61;
constexpr char kAgainCells[] = "          ";  // "Auswahl", the gap and the prompt cell

// F1 and F2 open their pages while the prompt blinks; every other key a topic may have
// left trapped is set free, so the menu reads it.
void setMenuKeyTraps() {
    enableKeyTrap(KeyF1);
    enableKeyTrap(KeyF2);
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

void drawMenuList() {
    for (const MenuLine& line : kMenuLines) {
        TextOut(line.y, line.x, inkWhite, line.font, 1, line.text);
        if (line.key) TextOut(line.y, kKeyColumnX, inkWhite, 31, 1, line.key);
    }
}

// An information page names the window while it is open.
void openInformationPage(std::string_view pageName, void (*show)()) {
    showPageName(pageName);
    show();
    showPageName(kMenuPageName);
}

void setInformationPageKeys() {
    setColours(inkYellow);
    setKeyHandler(KeyF1, [] { openInformationPage("Hinweise zum Programm", showProgramHints); });
    setKeyHandler(KeyF2, [] { openInformationPage("Hinweise zum Drucken", showPrintingHints); });
}

void drawChoiceLabel() {
    setTextCursor(9, 69);
    printText("Auswahl");
}

// The prompt cycle, with the information pages open to F1 and F2 while it blinks.
Key promptForChoice() {
    const Key key = cellPrompt(kPromptRow, kPromptColumn);
    echoKey(kPromptRow, kPromptColumn, key);
    disableKeyTrap(KeyF1);
    disableKeyTrap(KeyF2);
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
    enableKeyTrap(KeyF1);
    enableKeyTrap(KeyF2);
}

MenuChoice takeChoice() {
    for (;;) {
        if (const auto choice = menuChoiceFor(promptForChoice())) return *choice;
        if (const auto choice = menuChoiceFor(askAgain())) return *choice;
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
    const MenuChoice choice = takeChoice();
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
