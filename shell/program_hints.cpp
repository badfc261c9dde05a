// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Hinweise zum Programm (F1 in the menu): what the program explains and that its
// values can be changed.
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/information_page_frame.h"
#include "shell/information_pages.h"

namespace tarnivel {

namespace {

void drawProgramHints() {
    constexpr int x = 5;
    TextOut(342, x, inkWhite, 35, 1,
            "* Das Programm erklärt die Entstehung von Wechselspannungen, dann die verschiedenen Wechselstromkenn-");
    // Two leading blanks stand in for the "* " of the line before, so that the continuation lines
    // up with the text of its point.
    TextOut(353, x, inkWhite, 35, 1,
            "  größen Amplitude - Frequenz - Phasenlage - Wellenlänge. Die Bedeutung des induktiven und des kapazitiven");
    TextOut(364, x, inkWhite, 35, 1,
            "  Blindwiderstandes und der Abhängigkeiten wird erklärt und grafisch dargestellt.    ");
    TextOut(375, x, inkWhite, 35, 1,
            "* Das Programm ist interaktiv, d.h. die Werte U - I - f - phi - R - L - C  lassen sich nach der Darstellung und");
    TextOut(386, x, inkWhite, 35, 1,
            "  den Berechnungen noch verändern, um damit die Zusammenhänge noch besser begreifen zu können.");
    TextOut(397, x, inkWhite, 35, 1,
            "* Berechnungen zur Reihen- und Parallelschaltung von R-L und R-C werden erklärt und durchgeführt.    ");
    TextOut(408, x, inkWhite, 35, 1,
            "* Auch die Wechselstromleistungen Wirk-, Blind- und Scheinleistung werden dargestellt und berechnet.");
    TextOut(419, x, inkWhite, 35, 1,
            "* Jede Menüzeile und jede Taste, die eine Seite nennt, lässt sich auch mit Maus, Finger oder Stift drücken.");
}

}  // namespace

// Passes the drawing function itself, uncalled, so that showInformationPage decides when the text
// is drawn.
void showProgramHints() { showInformationPage(drawProgramHints); }

}  // namespace tarnivel
