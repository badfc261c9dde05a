// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as text for a screen reader: the readings of signs and units, the texts in
// reading order, the values, and what is said after a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run/app.h"
#include "platform/run/command_line.h"
#include "platform/page/drawing.h"
#include "platform/access/page_announcer.h"
#include "platform/access/page_text.h"
#include "platform/access/page_text_json.h"
#include "platform/access/shown_values.h"
#include "platform/access/spoken_text.h"
#include "platform/text/text_out.h"
#include "shell/startup.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

// Follows a page's text from the drawn signs to what a listener hears. The early tests take the
// stages one by one: signs become spoken German, drawn texts are gathered into a PageText, values
// are picked out of its lines, and two pages are compared to find what to say. The later ones run
// the whole program headless through toldFor, which collects what the announcer reports for a key
// script. Following the drawing and listening to the announcer are both global switches, turned on
// before anything is drawn and off again afterwards.
TEST(SpokenText, ReadsSignsAndUnitsInGerman) {
    struct Case {
        const char* shown;
        const char* said;
    };
    // The decimal point becomes a comma and a unit is set apart from its number, but its letters
    // stay; words such as Volt appear only in the announcements further down. The angle brackets
    // round a title vanish, while the pair in "f<>=" is read as "ändern mit".
    const Case cases[] = {
        {"U1=100V", "U1 = 100 V"},
        {"I1= 80mA", "I1 = 80 mA"},
        {"f = 1.20kHz", "f = 1,20 kHz"},
        {"phi(U1)= 90°", "Phi(U1) = 90°"},
        {"XL=2∙π∙f∙L", "XL = 2 mal Pi mal f mal L"},
        {"Z=√R²+XL²", "Z = Wurzel aus R Quadrat +XL Quadrat"},
        {"Ueff≈0.707∙û", "Ueff ungefähr 0,707 mal û"},
        {">>>>  Reihenschaltungen  <<<<", "Reihenschaltungen"},
        {"<┘=Menü", "Eingabetaste = Menü"},
        {"f<>=", "f ändern mit"},
        {"F5/F6", "F5/F6"},
    };
    for (const Case& c : cases) EXPECT_EQ(spokenLine(c.shown), c.said) << c.shown;
}

TEST(SpokenText, NamesTheFontsSymbolsByFont) {
    // The font number has to come along because one code draws different symbols: \x18 points left
    // in font 31 and up in font 32.
    EXPECT_EQ(spokenLine(spokenGlyphs(31, "\x15")), "Pfeil nach oben");
    EXPECT_EQ(spokenLine(spokenGlyphs(31, "\x18")), "Pfeil nach links");  // the bold face's left arrow
    EXPECT_EQ(spokenLine(spokenGlyphs(32, "\x18")), "Pfeil nach oben");   // the small face's up arrow
    EXPECT_EQ(spokenLine(spokenGlyphs(31, "\x12")), "");                  // the key-cap frame says nothing
}

class PageTextTest : public testing::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Following starts after the base set-up and stops before the base tear-down, so it covers
        // just the drawing of the test itself.
        page_text::follow(true);
    }
    void TearDown() override {
        page_text::follow(false);
        PageTest::TearDown();
    }
};

TEST_F(PageTextTest, KeepsOnlyTheTextsStillSeen) {
    TextOut(100, 20, 15, 31, 1, "erst");
    TextOut(200, 20, 15, 31, 1, "überdeckt");
    TextOut(300, 20, 15, 31, 1, "gelöscht");
    TextOut(400, 20, 15, 31, 1, "U=1V");
    // TextOut takes y before x, fillBox x before y. The box spans x 10 to 300 and y 195 to 215, so
    // of the four texts it hits only the one at y 200.
    fillBox(10, 195, 300, 215, 0);       // covered by a fill
    TextOut(300, 20, 0, 31, 1, "gelöscht");  // drawn again in the background
    TextOut(400, 20, 15, 31, 1, "U=2V");     // a new value in the same place
    const PageText text = page_text::current();
    EXPECT_EQ(text.paragraphs, (std::vector<std::string>{"erst", "U = 2 V"}));
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(text.values.size(), 1u);
    EXPECT_EQ(text.values[0].text, "U = 2 V");
}

TEST_F(PageTextTest, ReadsTitleRowsAndRunningTextInOrder) {
    TextOut(2, 40, 1, 31, 1, ">>>>  Titel  <<<<");
    // Drawn before its left neighbour in the same row, so the expected order can come only from
    // the positions, not from the order of drawing.
    TextOut(100, 300, 15, 35, 1, "rechts");
    TextOut(100, 20, 15, 35, 1, "links");
    TextOut(130, 5, 15, 35, 1, "Eine Zeile, die so lang ist, dass sie in der nächsten Zeile");
    // Twelve pixels below a line that breaks off in mid-sentence, this text is joined to it with a
    // blank instead of becoming a paragraph of its own.
    TextOut(142, 12, 15, 35, 1, "weitergeht.");
    // The four texts at y 466 and 467 end up in the legend, not among the paragraphs. "Ändern:",
    // "U=" and the key cap one pixel lower form one entry, "Eingabe= F10" the next.
    TextOut(466, 5, 14, 31, 1, "Ändern:");
    TextOut(466, 60, 14, 31, 1, "U=");
    TextOut(467, 81, 14, 32, 1, "u");  // in a key cap
    TextOut(466, 100, 14, 31, 1, "Eingabe= F10");
    const PageText text = page_text::current();
    EXPECT_EQ(text.heading, "Titel");
    EXPECT_EQ(text.paragraphs, (std::vector<std::string>{
                                   "links", "rechts", "Eine Zeile, die so lang ist, dass sie in der nächsten Zeile weitergeht."}));
    EXPECT_EQ(text.legend, (std::vector<std::string>{"Ändern: U = u", "Eingabe = F10"}));
}

TEST(PageValues, AreTheStatementsEndingInANumber) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    // The input is already in spoken form. A chain of equals signs shrinks to its name and its
    // last number, so XL skips the formula and the numbers put into it. Without a name, as in "=
    // 1", or without a closing number, as in "R = UR/I", nothing is returned.
    const Case cases[] = {
        {"Uges = 100 V I = 62,3 mA", {"Uges = 100 V", "I = 62,3 mA"}},
        {"XL = 2 mal Pi mal f mal L = 2 mal Pi mal 1,00 kHz mal 200 mH = 1,26 kΩ", {"XL = 1,26 kΩ"}},
        {"Phi(U1) = 90° Phi = -53,0°", {"Phi(U1) = 90°", "Phi = -53,0°"}},
        {"UR = 62 V tan Phi = 0,5", {"UR = 62 V", "tan Phi = 0,5"}},
        {"sin Phi = =", {}},
        {"R = UR/I", {}},
        {"= 1", {}},
        {"* Wechselstromkenngrößen", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shownValues(c.text), c.values) << c.text;
}

TEST(PageAnnouncer, NamesTheChangedValuesOrTheNewTitle) {
    PageText before;
    PageText after;
    // Uges is the same on both pages and stays unsaid; only XL differs.
    after.values = {{5, 205, "XL = 1,26 kΩ", {}, {}}, {5, 159, "Uges = 100 V", {}, {}}};
    before.values = {{5, 205, "XL = 1,13 kΩ", {}, {}}, {5, 159, "Uges = 100 V", {}, {}}};
    EXPECT_EQ(page_announcer::describeChange(before, after), "XL = 1,26 kΩ");
    // XL still differs here, but a new heading takes the place of the changed values.
    after.heading = "Neue Seite";
    EXPECT_EQ(page_announcer::describeChange(before, after), "Neue Seite");
}

TEST(PageTextJson, EscapesQuotesBackslashesAndControlCodes) {
    PageText page;
    page.heading = "Titel \"A\"";
    page.paragraphs = {"a\\b", "c\td"};
    page.legend = {"Eingabetaste = Menü"};
    EXPECT_EQ(pageTextJson(page, "L", "U = 1 V"),
              "{\"heading\":\"Titel \\\"A\\\"\",\"paragraphs\":[\"a\\\\b\",\"c\\u0009d\"],"
              "\"legend\":[\"Eingabetaste = Menü\"],\"label\":\"L\",\"announcement\":\"U = 1 V\"}");
}

// What the program says, change by change, for a key script.
struct Told {
    std::vector<std::string> announcements;
    // Page and label are overwritten at each report and describe the last one after the run; the
    // announcements pile up.
    PageText page;
    std::string label;
};

Told toldFor(const std::string& keys) {
    Told told;
    page_announcer::listen([&](const PageText& page, const std::string& label, const std::string& announcement) {
        // A report may come with nothing to say. It adds no announcement, but its page and label
        // are still taken.
        if (!announcement.empty()) told.announcements.push_back(announcement);
        told.page = page;
        told.label = label;
    });
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = keys;
    runProgram(options, {}, runTarnivel);
    // The listener holds a reference to the local told, so it must be replaced before the function
    // returns.
    page_announcer::listen({});
    return told;
}

TEST(PageAnnouncer, SaysTheNewPageThenOnlyTheValuesThatChanged) {
    // With a wait after each press, the three arrow keys give three announcements: from 100 down
    // to 99 and 98, then up to 99. The key u adds none.
    const Told told = toldFor("3 a u <wait:0.5> <Down> <wait:0.5> <Down> <wait:0.5> <Up>");
    ASSERT_FALSE(told.announcements.empty());
    EXPECT_TRUE(told.announcements.front().starts_with("Hauptmenü. 1: Entstehung einer sinusförmigen Wechselspannung"));
    // The first entry is compared with itself, as only its beginning is checked above; the other
    // five are fixed word for word.
    const std::vector<std::string> expected = {
        told.announcements.front(),
        "a: Amplitude - Frequenz - Phasenlage. b: Scheitelwert - Effektivwert - Spitze-Spitze-Wert. "
        "c: Frequenz - Periodendauer - Wellenlänge. Auswahl: Buchstabe der Wahl, Eingabetaste: zurück zum Menü.",
        "Wechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase. Die Tasten ändern U1.",
        "U1 gleich 99 Volt",
        "U1 gleich 98 Volt",
        "U1 gleich 99 Volt",
    };
    EXPECT_EQ(told.announcements, expected);
    // Unlike an announcement, the label also lists values that did not change, such as I1.
    EXPECT_EQ(told.label,
              "Wechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase. Zeiger und Sinuskurven: "
              "U1 gleich 99 Volt, Phi von U1 gleich 90 Grad, I1 gleich 80 Milliampere, Phi von I1 gleich 0 Grad, "
              "relative Frequenz gleich 1,0.");
    EXPECT_EQ(told.page.legend.back(), "Eingabetaste = Menü");
}

TEST(PageAnnouncer, NamesEachChangedValueOnce) {
    struct Case {
        const char* keys;
        const char* said;  // after the last key
    };
    // The x ends the page's first wait, so that the last key acts. F6 changes two values: L rises
    // from 159.2 to 169.2 mH, and f follows because XL stays at 1 kΩ, 1000 / (2π · 0.1692) being
    // about 941 Hz.
    const Case cases[] = {
        {"3 a x <Left>", "Phi von U1 gleich 91 Grad"},
        {"5 a x <F6>", "f gleich 0,94 Kilohertz, L gleich 169,2 Millihenry"},
        {"6 x <F4>", "Schaltung 1: I gleich 62,0 Milliampere, R gleich 1,01 Kiloohm, Phi gleich 51,2 Grad, U R gleich 63 Volt"},  // shown twice, said once
    };
    for (const Case& c : cases) {
        const Told told = toldFor(c.keys);
        ASSERT_FALSE(told.announcements.empty()) << c.keys;
        EXPECT_EQ(told.announcements.back(), c.said) << c.keys;
    }
}

TEST(PageAnnouncer, SaysAnAnimationsStartAndEndOnly) {
    const Told told = toldFor("1 <wait:60>");
    ASSERT_GE(told.announcements.size(), 3u);
    EXPECT_EQ(told.announcements[1], "Erzeugung der sinusförmigen Wechselspannung. Animation läuft.")
        << "a page that opens with its animation is named first";
    // Entry 1 already holds the first start, so the count begins at 1 and the loop at entry 2.
    int starts = 1;
    int ends = 0;
    for (std::size_t n = 2; n < told.announcements.size(); ++n) {
        const std::string& a = told.announcements[n];
        starts += a == "Animation läuft.";
        ends += a.starts_with("Animation beendet.");
        EXPECT_TRUE(a.starts_with("Animation ")) << a;
    }
    EXPECT_GE(starts, ends);
    // The script can run out in the middle of an animation, which leaves one start without its
    // end.
    EXPECT_LE(starts, ends + 1);
}

TEST(PageAnnouncer, EveryPageHasAHeadingAndAKeyLegend) {
    for (const std::string& path : testing::kPagePaths) {
        // The page kept is the last one reported, so a path has to stop at the page it is meant to
        // check.
        const Told told = toldFor(path);
        EXPECT_FALSE(told.page.heading.empty()) << path;
        EXPECT_FALSE(told.page.legend.empty()) << path;
        EXPECT_FALSE(told.page.paragraphs.empty()) << path;
    }
}

TEST(PageAnnouncer, TheInteractivePagesLabelTheirDrawingWithTheirValues) {
    for (const char* path : {"3 a", "4", "5 a", "6", "7", "8"}) {
        const Told told = toldFor(path);
        EXPECT_NE(told.label.find(": "), std::string::npos) << path << ": " << told.label;
        // Either form counts, the sign as in "U = 100 V" or the word as in "U1 gleich 99 Volt".
        EXPECT_TRUE(told.label.find(" = ") != std::string::npos || told.label.find(" gleich ") != std::string::npos)
            << path << ": " << told.label;
    }
    // With no keys the program gets no further than the menu, whose label is its bare title
    // without values.
    EXPECT_EQ(toldFor("").label, "Hauptmenü");
}

}  // namespace
}  // namespace tarnivel
