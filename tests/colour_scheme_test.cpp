// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour selection of the menu: its page and the effect of each scheme on the
// menu drawn afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/page/screen.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::runTarnivelHeadless;
using testing::traceAfterLastKey;

// The traced texts are compared down to the blanks that pad them inside the quotes, so a change in
// wording, column width, place or colour shows up here. Each scheme's description and its key are
// separate texts that share a y, 15 pixels from row to row.
TEST(ColourSelection, ListsTheSchemesWithTheirKeysAndAsksInRedAndGreen) {
    const auto run = runTarnivelHeadless("f");
    for (const std::string line : {
             R"(text x=30 y=360 font=31 colour=8 spacing=1 "* Farbdarstellung in vollen Farben                        ")",
             R"(text x=30 y=375 font=31 colour=8 spacing=1 "* Druckfarben Schwarz auf Weiß -  einfarbig               ")",
             R"(text x=30 y=390 font=31 colour=8 spacing=1 "* Druckfarben Weiß auf Schwarz -  einfarbig               ")",
             R"(text x=30 y=405 font=31 colour=8 spacing=1 "* Hintergrund schwarz, sonst farbig für den Bildschirm   ")",
             R"(text x=30 y=420 font=31 colour=8 spacing=1 "* Hintergrund weiß,    sonst farbig für Farbdruck auf Weiß")",
             R"(text x=470 y=360 font=31 colour=8 spacing=1 "=  RETURN = ")",
             R"(text x=558 y=363 font=31 colour=8 spacing=1 "•")",
             R"(text x=562 y=360 font=31 colour=8 spacing=1 "─")",
             R"(text x=568 y=359 font=31 colour=8 spacing=1 "┘")",
             R"(text x=470 y=375 font=31 colour=8 spacing=1 "=  s ")",
             R"(text x=470 y=390 font=31 colour=8 spacing=1 "=  w ")",
             R"(text x=470 y=405 font=31 colour=8 spacing=1 "=  f ")",
             R"(text x=470 y=420 font=31 colour=8 spacing=1 "=  c ")",
         }) {
        EXPECT_TRUE(run.contains(line)) << line;
    }
    // Both question marks stand at the same place, one in colour 12 and one in colour 2, so only
    // the trace can show that both were drawn; the page keeps no record of an overdrawn text.
    const auto answered = runTarnivelHeadless("f x");
    EXPECT_TRUE(answered.contains(R"(text x=560 y=390 font=31 colour=12 spacing=0 "?")"));
    EXPECT_TRUE(answered.contains(R"(text x=560 y=390 font=31 colour=2 spacing=0 "¿")"));
    EXPECT_TRUE(answered.contains(R"(print row=27 col=73 colour=6 "x")"));
}

TEST(ColourSelection, EachKeyRedrawsTheMenuInItsScheme) {
    struct Case {
        std::string keys;
        int background, titleBar, titleText, text;
    };
    // The background is compared as the value the screen holds, which may be 63, whereas the title
    // bar is a pixel read from the page and lies between 0 and 15.
    const Case cases[] = {
        {"f <Enter>", 7, 1, 15, 15},  // full colours
        {"f s", 63, 15, 8, 8},
        {"f w", 0, 0, 15, 15},
        {"f f", 0, 9, 15, 15},
        {"f w f c", 63, 9, 15, 8},
        {"f w f x", 0, 0, 15, 15},  // any other key keeps the scheme
        {"f w 5 <Enter>", 0, 0, 15, 15},  // and it lasts past a topic
    };
    for (const Case& c : cases) {
        const auto run = runTarnivelHeadless(c.keys);
        // The screen outlives the run, so the page read here is the one the last key left behind.
        const Screen& page = screen();
        EXPECT_EQ(page.backgroundColour, c.background) << c.keys;
        EXPECT_EQ(page.at(2, 8), c.titleBar) << c.keys;
        // Earlier menus of the same run are in the trace too, the first one in the scheme before
        // any choice. Without this cut, a text of such a menu could satisfy the searches below.
        const std::string lastMenu = traceAfterLastKey(run.trace);
        // The blank after the number ends the match: without it, a search for colour 8 would also
        // accept a longer number that begins with 8.
        EXPECT_NE(lastMenu.find("font=34 colour=" + std::to_string(c.titleText) + " "), std::string::npos) << c.keys;
        EXPECT_NE(lastMenu.find("y=30 font=31 colour=" + std::to_string(c.text) + " "), std::string::npos) << c.keys;
    }
}

TEST(ColourSelection, BlackOnWhiteMakesEveryInkDarkGreyAndRemembersTheKey) {
    runTarnivelHeadless("f s");
    EXPECT_EQ(colourSelectionKey, "s");
    // The inks are variables that the chosen scheme sets. The list must be built after the run, or
    // it would hold the values from before the choice.
    for (const int ink : {inkWhite, inkYellow, inkRed, inkLightGreen, inkBlue, inkGreen, inkCyan, inkMagenta,
                          inkBrown, inkLightGrey, inkDarkGrey, inkLightBlue}) {
        EXPECT_EQ(ink, 8);
    }
}

}  // namespace
}  // namespace tarnivel
