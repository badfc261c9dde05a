// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Hinweise zum Drucken (F2 in the menu): how a learner keeps a page as a picture (Alt+G
// or PrintScreen in the window, Alt+G in the browser, --png and <shot:> in a key
// script) and prints it. The program itself does not print.
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/information_page_frame.h"
#include "shell/information_pages.h"

namespace tarnivel {

namespace {

constexpr int kTextX = 5;
constexpr int kCommentX = 338;  // what a command line does, beside it
constexpr int kFont = 32;
constexpr int kSpacing = 0;

void writeLine(int y, int colour, const char* text) { TextOut(y, kTextX, colour, kFont, kSpacing, text); }

void drawIntroduction() {
    writeLine(343, inkWhite,
              "Die Auflösung des Programms ist VGA (640*480 Pixel).  Ausdrucken einer Bildschirmseite: die Seite als PNG-Bild speichern und");
    writeLine(353, inkWhite,
              "dann das Bild drucken. Das Programm speichert jede Seite genau so, wie sie zu sehen ist, mit 640*480 Pixeln.");
}

void drawSavingInTheWindow() {
    writeLine(363, inkWhite,
              "1. Im Programmfenster die gewünschten Seiten jeweils mit 'ALT' + 'G' oder mit der 'Druck'-Taste abspeichern. Zwei kurze,");
    writeLine(373, inkWhite,
              "   ansteigende Töne bestätigen den Vorgang. Die gespeicherten Bildschirmseiten erscheinen als tarnivel-001.png,");
    writeLine(383, inkWhite,
              "   tarnivel-002.png usw. im Bilder-Ordner (XDG-Ordner PICTURES, z.B. ~/Bilder, sonst ~/Pictures).");
}

void drawSavingInTheBrowser() {
    writeLine(393, inkWhite,
              "2. Im Browser lädt 'ALT' + 'G' die Seite als tarnivel-001.png usw. in den Download-Ordner des Browsers herunter.");
}

// Two command lines, and what each of them does.
void drawScriptedPictures() {
    writeLine(403, inkWhite, "3. Bilder ohne Fenster, aus einer Tastenfolge im Terminal:");
    writeLine(413, inkBlue, "   tarnivel --headless --keys \"3 a x\" --png seite.png");
    writeLine(423, inkBlue, "   tarnivel --headless --keys \"3 a x <shot:a.png> <Up>\"");
    TextOut(413, kCommentX, inkYellow, kFont, kSpacing, "<=  speichert die Seite am Ende der Tastenfolge");
    TextOut(423, kCommentX, inkYellow, kFont, kSpacing, "<=  <shot:DATEI> speichert die Seite an dieser Stelle");
}

void drawPrinting() {
    writeLine(433, inkWhite,
              "4. Drucken: das Bild mit einem Bildprogramm oder im Browser öffnen und über Datei -> Drucken ausgeben, im Terminal");
    writeLine(443, inkWhite, "   z.B. mit  lp tarnivel-001.png .  Das Programm selbst druckt nicht.");
}

void drawColourTip() {
    writeLine(453, inkYellow,
              "Tipp: Für den Ausdruck vorher im Menü mit 'f' die Druckfarben wählen: 's' = Schwarz auf Weiß oder 'c' = farbig auf Weiß.");
}

void drawPrintingHints() {
    drawIntroduction();
    drawSavingInTheWindow();
    drawSavingInTheBrowser();
    drawScriptedPictures();
    drawPrinting();
    drawColourTip();
}

}  // namespace

void showPrintingHints() { showInformationPage(drawPrintingHints); }

}  // namespace tarnivel
