// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Farbauswahl (menu "f"): five colour schemes, for the screen or for printed copies of
// a page, listed in the lower information area of the menu page.
#include "shell/colour_selection.h"

#include <map>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/globals.h"
#include "shell/key_echo.h"
#include "shell/menu_dispatch.h"
#include "shell/page_conventions.h"

namespace tarnivel {

namespace {

// Runs one round of choosing colours: it draws the schemes and their keys, describes them for a
// screen reader, reads one key and looks it up in kSchemeOfKey. The same map is searched by scheme
// to name the keys that lead to the colours in force. The list, the key column, the spoken choices
// and the map are separate texts and tables, so a change to a scheme or its key has to be made in
// all four.
void clearInformationArea() { fillBox(1, 343, 638, 462, colBackground); }

void drawSchemeList() {
    constexpr int x = 30;
    TextOut(360, x, inkWhite, 31, 1, "* Farbdarstellung in vollen Farben                        ");
    TextOut(375, x, inkWhite, 31, 1, "* Druckfarben Schwarz auf Weiß -  einfarbig               ");
    TextOut(390, x, inkWhite, 31, 1, "* Druckfarben Weiß auf Schwarz -  einfarbig               ");
    TextOut(405, x, inkWhite, 31, 1, "* Hintergrund schwarz, sonst farbig für den Bildschirm   ");
    TextOut(420, x, inkWhite, 31, 1, "* Hintergrund weiß,    sonst farbig für Farbdruck auf Weiß");
}

// The y values repeat those of drawSchemeList, 360 to 420 in steps of 15, which puts each key
// beside its scheme. Moving a line there means moving it here too.
void drawSchemeKeys() {
    constexpr int x = 470;
    TextOut(360, x, inkWhite, 31, 1, "=  RETURN = ");
    drawEnterSign(558, 360, inkWhite);
    TextOut(375, x, inkWhite, 31, 1, "=  s ");
    TextOut(390, x, inkWhite, 31, 1, "=  w ");
    TextOut(405, x, inkWhite, 31, 1, "=  f ");
    TextOut(420, x, inkWhite, 31, 1, "=  c ");
}

void describeSchemes() {
    page_description::newPage(kMenuPageName);  // on the menu's page
    page_description::choices({"Eingabetaste: Farbdarstellung in vollen Farben.", "s: Druckfarben Schwarz auf Weiß, einfarbig.",
                               "w: Druckfarben Weiß auf Schwarz, einfarbig.",
                               "f: Hintergrund schwarz, sonst farbig für den Bildschirm.",
                               "c: Hintergrund weiß, sonst farbig für Farbdruck auf Weiß."});
    page_description::prompt("Farbauswahl: Taste der Wahl drücken.");
}

// Row 463 lies just below the box that clearInformationArea fills, so the final clearing leaves
// this line standing.
void drawBottomLine() { drawLine(0, 463, 639, 463, inkWhite); }

// Returns whatever key was pressed, without checking it. Enter has no sign to show and is echoed
// as a blank.
Key askForScheme() {
    const Key key = alternatingPrompt(560, 390, inkRed, inkLightGreen);
    echoKey(27, 73, key);
    return key;
}

// Lookup is exact, so "S" finds nothing. Each scheme has a single key, which makes the search from
// scheme to key unambiguous.
const std::map<Key, ColourScheme> kSchemeOfKey = {
    {keys::kEnter, ColourScheme::FullColour},
    {"s", ColourScheme::BlackOnWhite},
    {"w", ColourScheme::WhiteOnBlack},
    {"f", ColourScheme::DosColourPrint},
    {"c", ColourScheme::WindowsColourPrint},
};

// Any key but the five keeps the scheme in force.
void applySchemeOfKey(const Key& key) {
    if (const auto it = kSchemeOfKey.find(key); it != kSchemeOfKey.end()) applyColourScheme(it->second);
}

}  // namespace

// With WhiteOnBlack in force the loop stops at "w" and gives "f w". The start-up scheme is tested
// first because it has a key as well and would otherwise give "f c".
std::string keysChoosingSchemeInForce() {
    if (colourSchemeInForce() == kStartUpScheme) return "";
    for (const auto& [key, scheme] : kSchemeOfKey) {
        if (scheme == colourSchemeInForce()) return std::string(kColourSelectionKey) + " " + keys::scriptName(key);
    }
    // Reached only by a scheme without an entry in the map.
    return "";
}

void runColourSelection() {
    clearInformationArea();
    drawSchemeList();
    drawSchemeKeys();
    drawBottomLine();
    describeSchemes();
    // The key is stored even when it selects no scheme.
    colourSelectionKey = askForScheme();
    applySchemeOfKey(colourSelectionKey);
    // This fill comes after the scheme is applied and so uses the new background, for example 0
    // after "w".
    clearInformationArea();
    throw BackToMenu{};
}

}  // namespace tarnivel
