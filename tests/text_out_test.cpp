// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// TextOut: where text lands, how it advances, what it leaves alone.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/text/font.h"
#include "platform/text/glyphs.h"
#include "platform/page/screen.h"
#include "platform/text/text_out.h"
#include "platform/outputs/trace.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::countPixels;

// Draws with TextOut and checks the result in the pixels, in textWidth and in the trace the
// fixture collects. TextOut takes the row before the column, then colour, font and spacing, while
// fill, countPixels and screen().at take x first: TextOut(104, 110, ...) starts at x=110, y=104.
// Tests that count a colour rely on a page that does not hold it yet.
class TextOutTest : public testing::TracedPageTest {
protected:
    static void fill(int x1, int y1, int x2, int y2, int colour) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) screen().plot(x, y, colour);
    }
};

TEST_F(TextOutTest, DrawsOnlyTheGlyphsPixelsSoTheAreaShowsBetweenStrokes) {
    fill(100, 100, 199, 119, 5);
    TextOut(104, 110, 14, 31, 1, "OHO");
    const int ink = countPixels(14, 100, 100, 199, 119);
    // Without this the sum below would also hold if nothing were drawn: 0 + 2000.
    EXPECT_GT(ink, 40);
    EXPECT_EQ(ink + countPixels(5, 100, 100, 199, 119), 100 * 20);  // nothing else was touched
    EXPECT_EQ(screen().at(113, 110), 5);                             // inside the O

    TextOut(104, 110, 5, 31, 1, "OHO");  // drawn again in the area's colour: erased
    EXPECT_EQ(countPixels(5, 100, 100, 199, 119), 100 * 20);
}

TEST_F(TextOutTest, ColoursKeepTheirLowFourBits) {
    // 63 & 15 is 15, the colour counted below.
    TextOut(10, 10, 63, 35, 1, "I");
    EXPECT_EQ(countPixels(15, 0, 0, 30, 30), 7);  // the 7-pixel stem of the capital I
}

TEST_F(TextOutTest, XAdvancesByWidthPlusSpacing) {
    struct Case {
        int slot, spacing;
        const char* text;
        int advance;
    };
    // The spacing follows every character, the last one too: "AB" is 9 + 7 wide and gets 2 more
    // with spacing 1.
    const Case cases[] = {
        {31, 1, "AB", 9 + 7 + 2}, {31, 0, "AB", 9 + 7}, {32, 0, "Ii", 2 + 2},
        {35, 1, "Ä ä", 8 + 3 + 6 + 3}, {34, 1, "Tarnivel", 50 + 8},
    };
    for (const Case& c : cases) EXPECT_EQ(textWidth(c.slot, c.spacing, c.text), c.advance) << c.text;

    // Drawn: with spacing 1 the A is where it was and the B one column further right.
    TextOut(0, 0, 1, 31, 0, "AB");
    TextOut(20, 0, 1, 31, 1, "AB");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 40; ++x) {
            // Column 9 of the second drawing is the A's spacing and is skipped: x=8 is compared
            // with 8, x=9 with 10.
            const int moved = x < 9 ? x : x + 1;  // A is 9 wide
            ASSERT_EQ(screen().at(x, y), screen().at(moved, 20 + y)) << "first difference at " << x << "," << y;
        }
}

TEST_F(TextOutTest, TheEndQuestionLeavesItsGapForTheEnterKeySign) {
    const std::string upToJOder = "=>    Wollen Sie das Programm wirklich verlassen  j oder";
    EXPECT_EQ(50 + textWidth(31, 1, upToJOder), 420);
    // Six spaces take 30 pixels, 5 each with their spacing, which leaves columns 420 to 449 free;
    // the counts below use these bounds.
    EXPECT_EQ(50 + textWidth(31, 1, upToJOder + "      "), 450);

    TextOut(440, 50, 4, 31, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ");
    EXPECT_GT(countPixels(4, 410, 440, 419, 451), 0);   // "r" ends just before 420
    EXPECT_EQ(countPixels(4, 420, 440, 449, 451), 0);   // the gap
    EXPECT_GT(countPixels(4, 450, 440, 460, 451), 0);   // "/"
}

TEST_F(TextOutTest, TheMenuTitleIs300PixelsWide) {
    // The text, font and spacing repeat those of kMenuTitle in the trace helpers, so a new title
    // must be changed in both places.
    EXPECT_EQ(textWidth(34, 1, ">>>>>         Tarnivel         <<<<<"), 300);
}

TEST_F(TextOutTest, ADegreeSignInTheNormalFontDrawsNothingAndTakesNoWidth) {
    EXPECT_EQ(textWidth(35, 1, "Strom IL um 90° ."), textWidth(35, 1, "Strom IL um 90 .") + 1);  // its spacing only
    // Spacing 0 this time, so the sign takes no column at all and the two drawings must agree
    // everywhere; with 1, all that follows it would stand one column further right.
    TextOut(100, 20, 3, 35, 0, "Strom IL um 90° .");
    TextOut(200, 20, 3, 35, 0, "Strom IL um 90 .");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(screen().at(x, 100 + y), screen().at(x, 200 + y)) << "first difference at " << x << "," << y;
}

TEST_F(TextOutTest, ClipsAtThePageEdgesWithoutWrapping) {
    TextOut(470, 630, 7, 31, 1, "Wechselstrom");  // runs off the right and the bottom
    EXPECT_GT(countPixels(7, 630, 470, 639, 479), 0);
    EXPECT_EQ(countPixels(7, 0, 0, 629, 479), 0);
    TextOut(-5, -3, 9, 31, 1, "Ende");
    EXPECT_GT(countPixels(9, 0, 0, 40, 6), 0);
    TextOut(500, 700, 9, 31, 1, "weg");
    TextOut(-40, 0, 9, 31, 1, "weg");
    // Covers all three calls in colour 9: "Ende" starts at row -5 and its 12 rows end at row 6,
    // while rows 700 and -40 lie wholly off the page.
    EXPECT_EQ(countPixels(9, 0, 7, 639, 479), 0);
}

TEST_F(TextOutTest, TracesEachCallOnceWithRoundedPlaceAndTheCodesAsDrawn) {
    // 465.6 becomes row 466 and 221.5 column 222; rounding a half up or to the even number gives
    // the same here.
    TextOut(465.6, 221.5, 63, 31, 1, std::string("ein »Nortavo") + glyph::makerMark + "« -Programm");
    EXPECT_EQ(trace_.str(), "@0 text x=222 y=466 font=31 colour=15 spacing=1 \"ein »Nortavo♪« -Programm\"\n");
    // Widths add up, so the mark begins where the text before it ends, counted from the rounded
    // column.
    const int markX = 222 + textWidth(31, 1, "ein »Nortavo");
    EXPECT_GT(countPixels(15, markX, 466, markX + 7, 477), 10);  // code 13 is the maker's mark, not a line end
}

TEST_F(TextOutTest, ATextWithASignItsFontLacksThrowsAndDrawsNothing) {
    const auto generation = screen().generation;
    // The font has the R that comes before the Ω, so the empty page below shows that the whole
    // text is checked before the first pixel is set.
    EXPECT_THROW(TextOut(10, 10, 15, 35, 1, "R = 1kΩ"), std::invalid_argument);
    EXPECT_THROW(TextOut(10, 10, 15, 36, 1, "R"), std::invalid_argument);
    EXPECT_THROW(TextOut(10, 10, 15, 31, 1, "1 €"), std::invalid_argument);  // not in code page 437
    EXPECT_EQ(countPixels(15, 0, 0, 639, 479), 0);
    EXPECT_EQ(screen().generation, generation);
    EXPECT_EQ(trace_.str(), "");
    // The counterpart: a text that is drawn does raise generation, so its standing still above
    // means something.
    TextOut(10, 10, 15, 35, 1, "R");
    EXPECT_GT(screen().generation, generation);
}

}  // namespace
}  // namespace tarnivel
