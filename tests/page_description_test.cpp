// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a page that describes itself: its values named as the
// page computes them, its formulas as they are written, what each key changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/access/page_announcer.h"
#include "platform/access/page_description.h"
#include "platform/run/app.h"
#include "platform/run/command_line.h"
#include "shell/startup.h"

namespace tarnivel {
namespace {

// What one run of the program told its listener. The announcements pile up in the order they came,
// while page and label are overwritten at each call, so after the run they hold the state at the
// end of the key script.
struct Heard {
    std::vector<std::string> announcements;
    PageText page;
    std::string label;
    // The newline after each paragraph keeps a search for a sentence from matching across two
    // paragraphs.
    std::string text() const {  // the text view: every paragraph
        std::string all;
        for (const std::string& p : page.paragraphs) all += p + "\n";
        return all;
    }
};

// Plays the key script through a complete headless run that starts at the menu, so a script has to
// name the whole way to its page: "7 x <Up>" opens topic 7 first. The listener is set before the
// run because the menu's own announcement counts too.
Heard heardFor(const std::string& keys) {
    Heard heard;
    page_announcer::listen([&](const PageText& page, const std::string& label, const std::string& announcement) {
        // The listener can be called with nothing to say; page and label are still taken over
        // then.
        if (!announcement.empty()) heard.announcements.push_back(announcement);
        heard.page = page;
        heard.label = label;
    });
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = keys;
    runProgram(options, {}, runTarnivel);
    // The listener refers to the local variable heard, so it is replaced by an empty one before
    // the function returns. Left in place, it could write into an object that is gone in a later
    // run.
    page_announcer::listen({});
    return heard;
}

// Pins the word forms of single quantities: the decimal point becomes a comma, a leading space in
// the number is dropped, and ".758" gains its zero. The minus of a value stays a sign ("-90"),
// unlike the minus between two terms of a formula, which is spoken.
TEST(PageDescription, SaysNamesUnitsAndNumbersInWords) {
    using namespace page_description;
    struct Case {
        DescribedQuantity quantity;
        const char* said;
    };
    const Case cases[] = {
        {{"", "XL", "1.26", "kΩ"}, "X L gleich 1,26 Kiloohm"},
        {{"", "Iges", "125", "mA"}, "I ges gleich 125 Milliampere"},
        {{"", "Xc", " 0.80", "kΩ"}, "X C gleich 0,80 Kiloohm"},
        {{"", "phi(U1)", "-90", "°"}, "Phi von U1 gleich -90 Grad"},
        {{"", "+û", "0.99", "V"}, "plus u Dach gleich 0,99 Volt"},
        {{"", "BL", ".758", "mS"}, "B L gleich 0,758 Millisiemens"},
        {{"", "Scheinleistung S", "3.9", "VA"}, "Scheinleistung S gleich 3,9 Voltampere"},
        {{"", "relative Frequenz", "1.0", ""}, "relative Frequenz gleich 1,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(spoken(c.quantity), c.said) << c.said;
}

// Operators become words, and letters of a name are spoken apart ("RL" as "R L"), but a digit
// stays with its letter ("P2"). A number written against its unit is split from it, so "1.2kΩ"
// gives "1,2 Kiloohm".
TEST(PageDescription, ReadsDrawnFormulasAsWritten) {
    using page_description::spokenFormula;
    EXPECT_EQ(spokenFormula("Z²-RL²"), "Z Quadrat minus R L Quadrat");
    EXPECT_EQ(spokenFormula("(1.2kΩ)²+(0.5kΩ)²"), "( 1,2 Kiloohm ) Quadrat plus ( 0,5 Kiloohm ) Quadrat");
    EXPECT_EQ(spokenFormula("P2∙R"), "P2 mal R");
    EXPECT_EQ(spokenFormula("U/I = 1.5kΩ"), "U durch I gleich 1,5 Kiloohm");
}

// The page's text after a key script: each sentence must be in it, each named wrong
// thing must not.
TEST(PageDescription, NamesEveryValueAsThePageComputesIt) {
    struct Case {
        const char* keys;
        std::vector<const char*> heard;  // in the page's text
        // Mostly a name paired with its neighbour's number, such as f with the 210 of L, or raw
        // formula text that was not turned into words.
        std::vector<const char*> notHeard;
    };
    // The numbers agree with each other: 210 mH at 1 kHz gives 2π · 1000 · 0.21 ≈ 1319 Ω, heard as
    // 1,32 Kiloohm, and its inverse is 0,758 Millisiemens. In topic 6, the root of 1.00² + 1.26²
    // is 1.61. A change to a page's start values therefore touches several sentences here.
    const Case cases[] = {
        {"7 x <F6>",
         {"Schaltung 1: f gleich 1,00 Kilohertz, L gleich 210 Millihenry, U gleich 100 Volt, I ges gleich 125 Milliampere",
          "X L gleich 1,32 Kiloohm, B L gleich 0,758 Millisiemens"},
         {"f = 210", "U = 125"}},
        {"7 x <Up>", {"U gleich 101 Volt"}, {"U = 129"}},
        {"6 x 2 <Up>", {"Schaltung 2: f gleich 1,00 Kilohertz, U ges gleich 101 Volt", "U C gleich 81 Volt", "Phi gleich -53,0 Grad"},
         {"Phi = 81"}},
        {"6 x", {"Schaltung 1: Z gleich Wurzel aus R L Quadrat plus X L Quadrat gleich Wurzel aus (1,00 Kiloohm) Quadrat plus "
                 "(1,26 Kiloohm) Quadrat gleich 1,61 Kiloohm",
                 "C gleich 120 Nanofarad", "Z gleich 1,66 Kiloohm"},
         {"RL Quadrat +XL Quadrat", "C = 1,66"}},
        {"6 x <wait:0.5> <F10>",  // the text covers circuit 2's calculation lines
         {"Dabei zeichnet man zuerst die gemeinsame Größe für alle Bauelemente", "Anleitung zur Darstellung der Zeigerbilder: weiter mit Eingabetaste.",
          "C gleich 120 Nanofarad"},
         {"U C gleich", "X C gleich 1 durch"}},
        {"3 b x e <Down>", {"U eff gleich 0,700 Volt", "U eff gleich U max durch Wurzel aus 2 gleich 0,707 mal U max",
                            "P mittel gleich P eff gleich ein halb mal P max"},
         {"VUeff", "sin Phi = ="}},
        {"3 c", {"Lambda gleich Ausbreitungsgeschwindigkeit v durch Frequenz f"}, {}},
        {"5 a x", {"U L gleich", "X L gleich 2 mal Pi mal f mal L gleich 2 mal Pi mal 1,00 Kilohertz mal"}, {"Auch ="}},
        {"5 c x <Right>", {"X L C gleich", "I L C gleich"}, {}},
        {"8 x", {"Scheinleistung S gleich", "Blindleistung Q gleich", "Voltampere"}, {"Siemens"}},
        {"9 a 1", {"X L gleich Wurzel aus Z Quadrat minus R L Quadrat gleich Wurzel aus"}, {"XL = Z Quadrat"}},
        {"9 b 1", {"I gleich Wurzel aus"}, {}},
        {"9 c 1", {"S gleich Wurzel aus P Quadrat plus Q Quadrat gleich Wurzel aus"}, {}},
        {"3 a x <F10>", {"Geben Sie ein: U2 in Volt, 1 bis 100."}, {}},
        {"<Enter>", {"Wollen Sie das Programm wirklich verlassen? j oder Eingabetaste: ja, n: nein."}, {"j oder / n"}},
    };
    for (const Case& c : cases) {
        const Heard heard = heardFor(c.keys);
        const std::string text = heard.text();
        // The whole page text goes into the message, because a missing sentence is usually there
        // in a slightly different wording.
        for (const char* s : c.heard) EXPECT_NE(text.find(s), std::string::npos) << c.keys << " lacks: " << s << "\n" << text;
        for (const char* s : c.notHeard) EXPECT_EQ(text.find(s), std::string::npos) << c.keys << " says: " << s << "\n" << text;
    }
}

// What the last key of a script makes the reader say.
TEST(PageDescription, SaysEachChangeOnce) {
    struct Case {
        const char* keys;
        // A null pointer means that the announcement is checked by its beginning alone.
        const char* said;
    };
    // One key can change several values, and they come as one announcement: Left in topic 4 turns
    // all six phases by one degree, from 90 to 91 for the voltage of the coil, for example. After
    // a key that selects something, the selection is told instead of a value.
    const Case cases[] = {
        {"7 x <Up>", "Schaltung 1: U gleich 101 Volt, I ges gleich 129 Milliampere"},
        {"6 x 2", "Die Tasten ändern Schaltung 2 mit R und C."},
        {"3 a x <F5>", "relative Frequenz gleich 0,9"},
        {"3 a x i", "Die Tasten ändern I1."},
        {"3 b x u <Right>", "Teil 1, Scheitelwerte: Winkel gleich 46 Grad, u von t gleich 71,9 Volt"},
        {"3 c <Right>", "Schritte der Wellen gleich 1"},
        {"3 b x <wait:0.5> e", "Die Tasten ändern Teil 2, Effektivwert."},
        {"<F2>", "Hinweise zum Drucken"},
        {"4 x <Left>", "Widerstand R: Phi von U gleich 1 Grad, Phi von I gleich 1 Grad. Spule L: Phi von U gleich 91 Grad, "
                       "Phi von I gleich 1 Grad. Kondensator C: Phi von U gleich 271 Grad, Phi von I gleich 1 Grad"},
        {"5 c x <Up>", "U gleich 10,1 Volt"},
        {"3 a x <F10> <wait:0.5> 50 <Enter>", "Geben Sie ein: Phi von U2 in Grad, 0 bis 360."},
        {"3", "a: Amplitude - Frequenz - Phasenlage. b: Scheitelwert - Effektivwert - Spitze-Spitze-Wert. "
              "c: Frequenz - Periodendauer - Wellenlänge. Auswahl: Buchstabe der Wahl, Eingabetaste: zurück zum Menü."},
        {"<Enter> j", "Das Programm ist beendet."},
        {"f", "Eingabetaste: Farbdarstellung in vollen Farben. s: Druckfarben Schwarz auf Weiß, einfarbig. w: Druckfarben "
              "Weiß auf Schwarz, einfarbig. f: Hintergrund schwarz, sonst farbig für den Bildschirm. c: Hintergrund weiß, "
              "sonst farbig für Farbdruck auf Weiß. Farbauswahl: Taste der Wahl drücken."},
        {"1 <wait:60>", "Animation beendet. Nochmals? j: ja, n: nein. Zum Menü zweimal Eingabetaste."},
        {"6 x <Enter>", nullptr},  // back in the menu: its title first
    };
    for (const Case& c : cases) {
        const Heard heard = heardFor(c.keys);
        // back() on an empty vector is undefined, so this has to stop the test rather than just
        // record a failure.
        ASSERT_FALSE(heard.announcements.empty()) << c.keys;
        if (c.said) {
            EXPECT_EQ(heard.announcements.back(), c.said) << c.keys;
        } else {
            EXPECT_TRUE(heard.announcements.back().starts_with("Hauptmenü. 1: ")) << c.keys << ": " << heard.announcements.back();
        }
    }
}

// Keys in a row, a held key's repeats among them, are told once, where they stop; a
// blinking prompt is not told at all.
TEST(PageDescription, SaysAHeldKeyWhereItSettles) {
    // The wait lets the page itself be announced before the key run starts; line two of the checks
    // below depends on that.
    std::string held = "3 a x <wait:0.5>";
    for (int n = 0; n < 20; ++n) held += " <wait:0.05> <Right>";
    const Heard heard = heardFor(held + " <wait:2>");
    ASSERT_FALSE(heard.announcements.empty());
    // The phase starts at 90 degrees and Right lowers it by one, so 20 presses end at 70.
    EXPECT_EQ(heard.announcements.back(), "Phi von U1 gleich 70 Grad");
    // The page's announcement stands directly before the final value, which shows that none of the
    // values from 89 down to 71 was told.
    EXPECT_EQ(heard.announcements.end()[-2], "Wechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase. Die Tasten ändern U1.");

    // The same key with half a second between presses: now the steps count as separate changes,
    // and 89, 88 and 87 are all told.
    const Heard apart = heardFor("3 a x <wait:0.5> <Right> <wait:0.5> <Right> <wait:0.5> <Right>");
    const std::vector<std::string> each(apart.announcements.end() - 3, apart.announcements.end());
    EXPECT_EQ(each, (std::vector<std::string>{"Phi von U1 gleich 89 Grad", "Phi von U1 gleich 88 Grad", "Phi von U1 gleich 87 Grad"}));

    // Without a key the menu stays up for five seconds while its prompt blinks.
    const Heard blinking = heardFor("<wait:5>");
    EXPECT_EQ(blinking.announcements.size(), 1u) << "the menu once, nothing for its blinking prompt";
}

TEST(PageDescription, SaysTheSecondChoiceWhole) {
    const Heard heard = heardFor("5");
    const std::string said = "a: X L. b: X C. c: X L und X C, Berechnungen. Auswahl: Buchstabe der Wahl, Eingabetaste: zurück zum Menü.";
    // Compares whole announcements, so a shortened or split one fails, but leaves open where in
    // the list it comes.
    EXPECT_NE(std::find(heard.announcements.begin(), heard.announcements.end(), said), heard.announcements.end());
}

TEST(PageDescription, TheCanvasNameCarriesTheDescribedValues) {
    // The 2 selects the second circuit and Up raises its voltage from 100 to 101 Volt, so the
    // label must follow both the selection and the new value.
    const Heard heard = heardFor("7 x 2 <Up>");
    EXPECT_NE(heard.label.find("Schaltung 2: f gleich 1,00 Kilohertz, C gleich 120 Nanofarad, U gleich 101 Volt"), std::string::npos)
        << heard.label;
    // Comparing the complete list shows that after leaving, no paragraph of the menu or of the
    // question remains.
    EXPECT_EQ(heardFor("<Enter> j").page.paragraphs, std::vector<std::string>{"Das Programm ist beendet."});
}

}  // namespace
}  // namespace tarnivel
