// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its page, its dispatch, the question after a key that selects
// nothing, and the information pages F1 and F2 during its prompt.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/page_layout.h"
#include "platform/page/screen.h"
#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::countPixels;
using testing::kMenuTitle;
using testing::layoutFaults;
using testing::occurrences;
using testing::runTarnivelHeadless;
using testing::textLine;
using testing::traceAfter;

// Runs the program with key scripts and checks the menu in two ways: by the texts in the trace and
// by counting pixels on the screen the run leaves behind. screen() and countPixels look at the
// latest run, so each pixel check has to follow its own run before another one starts. Where a
// text could also have been drawn earlier, the trace is first cut after the key or question
// concerned. These constants are pieces of trace that show which page has opened or that the menu
// has asked again.
const std::string kSinglePhaseTitle = "Erzeugung der sinusförmigen Wechselspannung   <<<<<";
const std::string kThreePhaseTitle = "Erzeugung der Dreiphasen-Wechselspannung   <<<<<";
const std::string kProgramHints = "* Das Programm erklärt die Entstehung von Wechselspannungen";
const std::string kPrintingHints = "Die Auflösung des Programms ist VGA (640*480 Pixel).";
// The second question stands at row 4, column 52, away from the menu's own prompt at row 9, column
// 69, so the position tells the two apart. A raw string keeps the trace's quotes readable.
const std::string kAskedAgain = R"(print row=4 col=52 colour=8 "Auswahl")";

TEST(MenuPage, DrawsEveryLineAndKeyTextAtItsPlace) {
    // An empty key marks a line that only describes the topic above it and has no key text to look
    // for.
    struct Line {
        int y, x, font;
        std::string text, key;
    };
    const Line lines[] = {
        {30, 30, 31, "* Entstehung einer sinusförmigen Wechselspannung  ", "= 1"},
        {42, 50, 35, "  Sinusförmige Darstellung und Zeigerdarstellung", ""},
        {57, 30, 31, "* Entstehung einer 3-Phasen-Wechselspannung  ", "= 2"},
        {69, 50, 35, "  Sinusförmige Darstellung und Zeigerdarstellung", ""},
        {84, 30, 31, "* Wechselstromkenngrößen", "= 3"},
        {96, 50, 35, "  Amplitude - Frequenz - Phasenlage", ""},
        {108, 50, 35, "  Scheitelwert - Effektivwert - Spitze-Spitze-Wert   ", ""},
        {120, 50, 35, "  Frequenz - Periodendauer - Wellenlänge", ""},
        {135, 30, 31, "* Strom und Spannung bei R - L - C  mit Zeigerbildern", "= 4"},
        {155, 30, 31, "* Blindwiderstände XL/XC:", "= 5"},
        {155, 200, 35, "  Entstehung - Abhängigkeiten - Frequenzgang", ""},
        {187, 30, 31, "* Reihenschaltung R - XL   und   R - XC   Scheinwiderstand Z ", "= 6"},
        {202, 30, 31, "* Parallelschaltung R - XL   und   R - XC   Scheinleitwert Y ", "= 7"},
        {217, 30, 31, "* Wechselstromleistungen - Darstellungen", "= 8"},
        {229, 50, 35, "  Wirkleistung P  -  Blindleistung Q  -  Scheinleistung S", ""},
        {249, 30, 31, "* Berechnungen zu RL/RC und zur Wechselstromleistung", "= 9"},
        {277, 30, 31, "* Allgemeines:", ""},
        {277, 200, 31, "  Farbauswahl          ", "= f"},
        {289, 200, 31, "  Hinweise zum Programm", "= F1"},
        {301, 200, 31, "  Hinweise zum Drucken ", "= F2"},
        {313, 200, 31, "  Programmende         ", "= <─┘"},
    };
    // With no keys the run ends when the menu first waits for one, so the trace holds just the
    // start page.
    const auto run = runTarnivelHeadless("");
    // Stops here if the menu never appeared, instead of reporting every line below as missing.
    ASSERT_TRUE(run.contains(kMenuTitle));
    for (const Line& line : lines) {
        EXPECT_TRUE(run.contains(textLine(line.x, line.y, line.font, 8, 1, line.text))) << line.text;
        if (!line.key.empty()) {
            // All key texts share column 500 and take the y of their line, so the table needs no
            // position of its own for them.
            EXPECT_TRUE(run.contains(textLine(500, line.y, 31, 8, 1, line.key))) << line.key;
        }
    }
    EXPECT_TRUE(run.contains(textLine(222, 466, 31, 8, 1, "ein »Nortavo♪« -Programm")));
    EXPECT_TRUE(run.contains(R"(print row=9 col=69 colour=6 "Auswahl")"));
}

TEST(MenuPage, ShowsTheStartUpSchemeWhitePageLightBlueTitleBarDarkGreyText) {
    runTarnivelHeadless("");
    const Screen& page = screen();
    EXPECT_EQ(page.backgroundColour, 63);
    // Both corners are included: x 1 to 638 gives 638 columns and y 342 to 462 gives 121 rows.
    EXPECT_EQ(countPixels(0, 1, 342, 638, 462), 638 * 121) << "the empty lower area shows the page";
    // The bar has 640 * 16 = 10240 pixels; asking for more than 9000 leaves room for the ink of
    // the title.
    EXPECT_GT(countPixels(9, 0, 0, 639, 15), 600 * 15) << "title bar";
    EXPECT_GT(countPixels(15, 70, 0, 370, 15), 0) << "white title";
    EXPECT_GT(countPixels(8, 30, 30, 378, 41), 0) << "first menu line";
    // The frame and the whole list are dark grey on the page and nothing else.
    const int listArea = 539 * 324;
    // x 0 to 538 and y 17 to 340 make 539 * 324 = 174636 pixels. The two colours must add up to
    // exactly that, so a single pixel of another colour fails the check.
    EXPECT_EQ(countPixels(0, 0, 17, 538, 340) + countPixels(8, 0, 17, 538, 340), listArea);
}

TEST(MenuDispatch, OpensWhatEachKeyNames) {
    struct Case {
        std::string keys, opens;
    };
    const Case cases[] = {
        {"f", "* Farbdarstellung in vollen Farben"},
        {"1", kSinglePhaseTitle},
        {"2", kThreePhaseTitle},
        {"3", textLine(350, 96, 35, 8, 1, "= a")},
        {"<Enter>", "Wollen Sie das Programm wirklich verlassen"},
        {"F", kAskedAgain},  // case-sensitive: only "f" opens the colour selection
    };
    for (const Case& c : cases) {
        const auto run = runTarnivelHeadless(c.keys);
        // Works because each case is a single key, which the trace records as " key " and its
        // name. The cut leaves out what the start page had already drawn.
        const std::string afterKey = traceAfter(run.trace, " key " + c.keys);
        EXPECT_NE(afterKey.find(c.opens), std::string::npos) << c.keys;
    }
    // Searches the whole run, since the case above shows only that the question came, not that the
    // colour page stayed shut.
    EXPECT_FALSE(runTarnivelHeadless("F").contains("Farbdarstellung"));
}

TEST(MenuDispatch, AKeyThatSelectsNothingAsksAgainAndTheAnswerCounts) {
    const auto askedAgain = runTarnivelHeadless("x f x");
    // The rejected key is still echoed at the menu prompt. The question then shows "?" at row 4,
    // column 61, until the answer "f" replaces it there.
    EXPECT_TRUE(askedAgain.contains(R"(print row=10 col=72 colour=6 "x")"));
    EXPECT_TRUE(askedAgain.contains(R"(print row=4 col=61 colour=8 "?")"));
    EXPECT_TRUE(askedAgain.contains(R"(print row=4 col=61 colour=8 "f")"));
    // The colour page has to come after the question, which proves that "f" was taken as its
    // answer.
    EXPECT_NE(traceAfter(askedAgain.trace, kAskedAgain).find("Farbdarstellung"), std::string::npos);
    // What the answer opens finds the menu's colour, as after a first answer.
    EXPECT_TRUE(askedAgain.contains(R"(print row=27 col=73 colour=6 "x")"));

    // Nothing twice: the question goes and the menu prompt blinks again, F1 included.
    const auto again = runTarnivelHeadless("x y <F1> <Space> 1");
    const std::string afterSecond = traceAfter(again.trace, " key y");
    // Ten blanks from column 52 reach column 61, so they wipe both the word "Auswahl" and the
    // answer beside it.
    EXPECT_NE(afterSecond.find(R"(print row=4 col=52 colour=6 "          ")"), std::string::npos);
    EXPECT_NE(afterSecond.find(kProgramHints), std::string::npos);
    // Space only closes the F1 page; "1" then selects from the menu as if nothing had gone wrong
    // before.
    EXPECT_NE(afterSecond.find(kSinglePhaseTitle), std::string::npos);
}

TEST(MenuDispatch, KeysATopicLeftTrappedReachTheMenuAgain) {
    // Page a of topic 3 leaves its arrow keys trapped when it ends, the circuit pages
    // F3 and F4.
    for (const auto& [keys, key] : {std::pair{"3 a <Enter> x <Up>", " key <Up>"}, {"6 <Enter> <F3>", " key <F3>"},
                                    {"7 <Enter> <F4>", " key <F4>"}}) {
        const auto run = runTarnivelHeadless(keys);
        // A key still trapped would go to the topic's handler and never be read by the menu. That
        // the menu asks again shows it received the key as an ordinary one that selects nothing.
        EXPECT_NE(traceAfter(run.trace, key).find(kAskedAgain), std::string::npos) << keys;
    }
}

TEST(InformationPages, OpenDuringThePromptAndTakeTheirClosingKey) {
    struct Case {
        std::string key, firstLine;
    };
    for (const Case& c : {Case{"<F1>", kProgramHints}, Case{"<F2>", kPrintingHints}}) {
        // "1" closes the page and is not a menu choice; the menu then answers "2".
        const auto run = runTarnivelHeadless(c.key + " 1 2");
        EXPECT_TRUE(run.contains(c.firstLine)) << c.key;
        EXPECT_TRUE(run.contains(R"(text x=5 y=466 font=31 colour=6 spacing=0 "-> Weiter mit beliebiger Taste!")"));
        // Had the closing "1" also been passed on to the menu, topic 1 would have opened here.
        EXPECT_FALSE(run.contains(kSinglePhaseTitle)) << c.key;
        EXPECT_TRUE(run.contains(kThreePhaseTitle)) << c.key;
        EXPECT_EQ(occurrences(run.trace, kMenuTitle), 1) << "the page opened on the menu, which stayed";
    }
}

TEST(InformationPages, ClosingClearsTheAreaAndTheHintButKeepsTheMakerBanner) {
    runTarnivelHeadless("<F1> <Enter>");
    // Colour 8 is the menu's text colour, and the F1 page writes in it too, so a zero count means
    // no text is left in the lower area.
    EXPECT_EQ(countPixels(8, 1, 342, 638, 462), 0) << "area cleared";
    // The hint starts at x 5 and its ink is looked for up to x 175, while the banner starts at x
    // 222. A refill that ends at 200 removes the first without touching the second.
    EXPECT_EQ(countPixels(15, 1, 464, 200, 478), 200 * 15) << "bottom bar refilled up to x 200";
    EXPECT_GT(countPixels(8, 222, 466, 399, 478), 0) << "maker banner intact";
}

// How this program keeps a page as a picture, where the program runs today; nothing of
// screen grabbers, batch files or old systems. All lines inside the area, apart.
TEST(InformationPages, PrintingHintsTellHowThisProgramSavesAPage) {
    const auto run = runTarnivelHeadless("<F2>");
    for (const char* fact : {"'ALT' + 'G'", "'Druck'-Taste", "Zwei kurze,", "tarnivel-001.png", "PICTURES",
                             "~/Pictures", "Im Browser", "--png seite.png", "<shot:", "Datei -> Drucken",
                             "im Menü mit 'f'", "'s' = Schwarz auf Weiß"}) {
        EXPECT_TRUE(run.contains(fact)) << fact;
    }
    for (const char* gone : {"pcxgrab", "GRAB_01", "Windows", ".bat", ".exe", "PCX", "Zwischenspeicher"}) {
        EXPECT_FALSE(run.contains(gone)) << gone;
    }
    // Unlike the word checks above, this looks at where the lines of the page stand.
    for (const std::string& fault : layoutFaults(run.trace, kPrintingHints)) ADD_FAILURE() << fault;
}

TEST(InformationPages, TheTrappedFunctionKeysDoNotCloseThem) {
    runTarnivelHeadless("<F1> <F1> <F2>");
    // Closing refills this strip, as the test above shows, so ink of the hint here means the page
    // is still open after both keys.
    EXPECT_GT(countPixels(6, 5, 466, 175, 478), 0) << "the hint to go on is still there";
    EXPECT_GT(countPixels(8, 1, 342, 638, 420), 0) << "and the page's text";
}

}  // namespace
}  // namespace tarnivel
