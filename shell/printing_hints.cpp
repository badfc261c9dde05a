// SPDX-License-Identifier: GPL-3.0-or-later
// Hinweise zum Drucken (F2 in the menu): how a learner can keep a copy of a page with
// a screen grabber. The program itself neither prints nor saves pictures.
#include "platform/text_out.h"
#include "shell/colours.h"
#include "shell/information_page_frame.h"
#include "shell/information_pages.h"

namespace tarnivel {

namespace {

void drawGrabbingSteps() {
    constexpr int x = 5;
    TextOut(343, x, inkWhite, 32, 0,
            "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis Windows 98 mit der 'Druck'-Taste");
    TextOut(353, x, inkWhite, 32, 0,
            "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann 'ALT+Druck', um die Bildschirmseite");
    TextOut(363, x, inkWhite, 32, 0,
            "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> Einfügen aufrufen und bearbeiten.");
    TextOut(373, x, inkWhite, 32, 0,
            "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:");
    TextOut(383, x, inkWhite, 32, 0, "1.  pcxgrab.exe aus dem Internet downloaden.");
    TextOut(393, x, inkWhite, 32, 0, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)");
    TextOut(403, x, inkWhite, 32, 0, "   erstellen, z.B. hier Tarnivel.bat benennen und speichern, dann");
    TextOut(413, x, inkWhite, 32, 0, "   mit Tarnivel.bat das Programm starten, dann");
}

// The three lines of the batch file, and what each of them does.
void drawBatchFile() {
    TextOut(393, 338, inkBlue, 32, 0, "=>  pcxgrab/I");
    TextOut(403, 338, inkBlue, 32, 0, "=>  Tarnivel.exe");
    TextOut(413, 338, inkBlue, 32, 0, "=>  pcxgrab/R");
    TextOut(393, 433, inkYellow, 32, 0, "<=  pcxgrab.exe wird gestartet ");
    TextOut(403, 433, inkYellow, 32, 0, "<=  Nortavo-Programm wird gestartet");
    TextOut(413, 433, inkYellow, 32, 0, "<=  Ende: pcxgrab.exe wird geschlossen.");
}

void drawSavingSteps() {
    constexpr int x = 5;
    TextOut(423, x, inkWhite, 32, 0,
            "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge bestätigt den Vorgang.");
    TextOut(433, x, inkWhite, 32, 0,
            "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im gleichen Verzeichnis.");
    TextOut(443, x, inkWhite, 32, 0, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a.");
    TextOut(453, x, inkYellow, 32, 0,
            "Achtung: pcxgrab.exe + *.bat-Datei + Nortavo-Progr. müssen im gleichen Verzeichnis stehen.");
}

void drawPrintingHints() {
    drawGrabbingSteps();
    drawBatchFile();
    drawSavingSteps();
}

}  // namespace

void showPrintingHints() { showInformationPage(drawPrintingHints); }

}  // namespace tarnivel
