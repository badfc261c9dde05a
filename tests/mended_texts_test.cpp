// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a teacher would correct, as the pages now write them: each shown whole, clear of
// the frame and of other ink, where its key script leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/page_layout.h"
#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {
namespace {

// Pairs a key script with one text that must stand on the page the script leads to. The first test
// runs the program once for each row, cuts the trace after the last key, looks for the text in
// quotes and then searches the layout faults for that same text. The second test runs a few
// scripts and checks that certain names do not turn up. Both work on the trace of drawn texts, not
// on pixels.
struct MendedText {
    // Keys are separated by blanks, with special keys in angle brackets. It must not be null,
    // since the test reads its first character; an empty script stands for the start page.
    const char* script;
    const char* text;  // the whole text as drawn, after the script's last key
    bool clear = true;  // false: a guide line of the page touches it, as it always did
};

// Each row holds one drawn line, so a sentence that wraps takes several rows and a word may be
// split, as in "umge-" and "kehrte". Blanks at either end belong to the text and have to match
// exactly. Rows with the same script are independent, and each starts its own run.
const MendedText kMendedTexts[] = {
    {"3 b", "-û = -100V"},
    {"3 b", "û heißt auch Amplitude. "},
    {"3 b", "-û oder -Umax."},
    {"3 c", "Dargestellt ist jeweils ein Momentanzustand der Spannungswelle und der Stromwelle, die über die "
            "Leitung lau-"},
    {"3 c", "fen. Positive Halbwellen = Elektronenverdünnungen, negative Halbwellen = Elektronenverdichtungen", false},
    {"1", "* Weil die sinusförmige Darstellung recht aufwendig ist und weil die Sinuskurve"},
    {"2", "* Das rotierende Polrad induziert 3 um jeweils 120°     "},
    {"2", "* Die Strangspannung in L2 eilt um 120° der Strangspan- "},
    {"2", "  nung in L1 nach, und die Strangspannung in L3 eilt um "},
    {"2", "  120° der Strangspannung in L2 nach.                   "},
    {"2", "*) Stern: Leiterspannung = 1,73 mal Strangspannung"},
    {"4", "Zuerst muss Strom fließen, bis"},
    {"4", "Uc eilt dem Ic um 90°  nach."},
    {"5 a", "Frequenzgang  XL = f(f)"},
    {"5 a", "Diese Hemmung des Stromes heißt"},
    {"5 a", "* Je größer die Induktivität L ist,"},
    {"5 a", "  umso größer ist auch die Induk-"},
    {"5 a", "  tionsspannung und damit XL."},
    {"5 b", "Frequenzgang  Xc = f(f)"},
    {"5 b", "Diese Hemmung des Stromes heißt"},
    {"5 b", "* Je größer die Kapazität C ist, umso"},
    {"5 c", "Frequenzgang  XL,Xc,XLc = f(f)"},
    {"5 c", "Da XL und Xc umge-"},
    {"5 c", "kehrte Phasenlage haben, ist"},
    {"5 c", "quenz XL + Xc = 0."},
    {"5 c", "werden sehr groß, theore-"},
    {"5 c", "tisch unendlich. Die Verlust-"},
    {"5 c", "widerstände Rv von L und C"},
    {"5 c", "begrenzen sie in der Praxis."},
    {"6 x <F10>", "die geometrische Summe Uges = 'UR+UL'."},
    {"7 x <F10>", "Es entsteht das sog. Stromdreieck. Da sich"},
    {"7 x <F10>", "Merke auch: phi wird immer negativ gesetzt, wenn U"},
    {"7 x <F10>", "dem Strom Iges nacheilt, also bei RC."},
    {"8 x", "umgerechnet in Effektivwerte!"},
    {"", "* Entstehung einer 3-Phasen-Wechselspannung  "},
    {"f", "* Druckfarben Weiß auf Schwarz -  einfarbig               "},
    {"f", "* Hintergrund schwarz, sonst farbig für den Bildschirm   "},
    {"f", "* Hintergrund weiß,    sonst farbig für Farbdruck auf Weiß"},
    {"<F1>", "* Das Programm ist interaktiv, d.h. die Werte U - I - f - phi - R - L - C  lassen sich nach der "
             "Darstellung und"},
    {"<F1>", "  den Berechnungen noch verändern, um damit die Zusammenhänge noch besser begreifen zu können."},
    {"<F1>", "* Auch die Wechselstromleistungen Wirk-, Blind- und Scheinleistung werden dargestellt und berechnet."},
    {"<F1>", "-> Weiter mit beliebiger Taste!"},
    {"<F2>", "Die Auflösung des Programms ist VGA (640*480 Pixel).  Ausdrucken einer Bildschirmseite: die Seite "
             "als PNG-Bild speichern und"},
    {"<F2>", "Tipp: Für den Ausdruck vorher im Menü mit 'f' die Druckfarben wählen: 's' = Schwarz auf Weiß oder "
             "'c' = farbig auf Weiß."},
    {"9 a", "Zur Berechnung wählen Sie die '1'!"},
    {"9 a", "Zeichnen Sie zunächst die Zeigerbilder!"},
    {"9 a", "Berechnen Sie daraus die Induktivität L und den Verlustwinkel delta (δ)."},
    {"9 b", "und den Phasenverschiebungswinkel phi. Zeichnen Sie das Stromdreieck!"},
    {"9 c", "Zeichnen Sie das Leistungsdreieck!"},
    {"9 a 1", "Bei der Gleichstrommessung mit dem Multimeter ist XL=0. Man misst also nur RL."},
    {"9 a 1", "weil RL und XL nicht zu trennen sind."},
    {"9 a 1", "URL"},
    {"9 a 1", "Je größer der Verlustwiderstand RL, umso größer ist auch δ."},
    {"9 a 2", "(1kΩ)²+(0.47kΩ)² = 1.10kΩ"},
    {"9 a 2", "Hinweis: Berechnen Sie UL ebenso für weitere Frequenzen von 10Hz bis 100kHz und zeichnen Sie daraus "
              "die gesamte"},
    {"9 a 2", "Durchlasskurve des Hochpasses. Wie XL mit der Frequenz wächst, zeigt Menüpunkt 5, Seite a."},
    {"9 a 3", "Ergebnis: Bei 20Hz erreichen nur ûg1 = 337mV das Gate, um 47.6° voreilend;"},
    {"9 a 3", "bei 1kHz sind es ûg2 = 499.9mV mit nur 1.26° Phasenverschiebung."},
    {"9 a 4", "Das Netz müsste dann 20W + 17.4W = 37.4W liefern, mit Cv nur 20W."},
};

TEST(MendedTexts, AreShownWholeAndClearOfOtherInk) {
    for (const MendedText& m : kMendedTexts) {
        const ProgramRun run = runTarnivelHeadless(m.script);
        // An empty script has no last key to cut after, so its whole trace is taken. Otherwise the
        // cut keeps a text drawn on an earlier page, such as the menu, from satisfying the row.
        const std::string page = *m.script ? traceAfterLastKey(run.trace) : run.trace;
        // With the quotes the match covers a complete traced text: a row holding only the
        // beginning of a longer line would not be found.
        const std::string quoted = "\"" + std::string(m.text) + "\"";
        // A missing text ends the test here, leaving the later rows unchecked, whereas a layout
        // fault below is recorded and the loop goes on.
        ASSERT_NE(page.find(quoted), std::string::npos) << m.script << ": " << m.text;
        if (!m.clear) continue;
        // The faults cover the whole page; only those that quote this row's text count, so trouble
        // between two other texts does not fail the row.
        for (const std::string& fault : layoutFaults(page, ""))
            if (fault.find(quoted) != std::string::npos) ADD_FAILURE() << m.script << ": " << fault;
    }
}

// What the learner has not got: other programs, other systems, and the old names.
TEST(MendedTexts, NameNoProgramOrSystemTheLearnerHasNot) {
    // The scripts cover the three-phase page, the colour selection, the printing hints, one
    // solution page and the three reactance pages.
    for (const char* script : {"2", "f", "<F2>", "9 a 2", "5 a", "5 b", "5 c"}) {
        const ProgramRun run = runTarnivelHeadless(script);
        // Here the run is not cut at the last key, so a name on a page passed on the way fails
        // too. "Leiterspannung in" has its second word because the table above requires
        // "Leiterspannung = 1,73" for script "2"; the bare word would contradict it.
        for (const char* gone : {".exe", "DOS", "Windows", "Bode", "Ankermagnet", "Leiterspannung in"})
            EXPECT_FALSE(run.contains(gone)) << script << ": " << gone;
    }
}

}  // namespace
}  // namespace tarnivel::testing
