// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The font data: widths, symbols, character sets and the look the pages rely on;
// the BDF reader; the text layer's set-up and its failure message.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/bdf.h"
#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/text/glyphs.h"
#include "platform/text/text_cells.h"
#include "platform/text/text_layer.h"
#include "platform/outputs/trace.h"
#include "shell/control_flow.h"
#include "shell/text_layer_failure.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

// Extraction skips any run of blanks, so the double spaces in the width tables only group the
// entries. Reading ends at the first thing that isn't a number, without an error, so a typing slip
// in a table shows up as a list that is too short.
std::vector<int> numbers(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    for (int n; in >> n;) out.push_back(n);
    return out;
}

// The advance widths of codes 32-126, in order, as the pages are laid out for them.
struct WidthList {
    int slot;
    // Entry i belongs to code 32 + i, so each list needs exactly 95 numbers.
    const char* widths;
};
// Each list is three adjacent string literals that the compiler joins. The second and third must
// begin with a blank, or the last number of one piece would merge with the first of the next. The
// pieces start at codes 32, 65 and 97: in font 31, "A" (index 33) is 9 wide and "a" (index 65) is
// 7 wide.
const WidthList kAsciiWidths[] = {
    {31, "4 3 6 8 7 9 7 3 4 4 5 7 4 5 3 6  7 5 7 7 7 7 7 7 7 7  4 4 6 7 6 7 12"
         "  9 7 8 8 7 7 8 8 3 6 8 7 9 8 8 8 8 8 7 7 8 9 9 9 9 9  4 6 4 6 7 3"
         "  7 7 7 7 7 4 7 7 3 3 7 3 9 7 7 7 7 4 6 4 7 7 9 6 6 6  5 3 5 8"},
    {32, "4 2 4 6 6 6 6 3 4 4 6 6 3 6 3 6  6 4 6 6 6 6 6 6 6 6  2 3 5 6 5 6 6"
         "  6 6 6 6 6 6 6 6 2 5 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6  5 6 5 6 6 3"
         "  6 6 6 6 6 4 6 6 2 4 5 2 6 6 6 6 6 5 6 3 6 6 6 6 6 6  4 3 4 6"},
    {34, "8 3 7 9 7 12 8 3 4 4 7 9 4 5 3 5  7 5 7 7 7 7 7 7 7 7  3 4 7 8 7 7 13"
         "  9 9 8 9 8 8 9 9 3 7 9 8 11 9 9 9 9 9 8 9 9 9 15 10 11 10  4 7 4 8 9 3"
         "  7 7 7 7 7 5 7 7 3 4 7 3 11 7 7 7 7 5 7 5 7 9 11 9 9 7  5 3 5 2"},
    {35, "3 2 4 6 6 8 6 2 3 3 4 6 3 5 2 5  6 4 6 6 6 6 6 6 6 6  2 3 5 7 5 6 11"
         "  8 6 7 7 6 6 7 7 2 5 7 6 8 6 7 7 7 7 6 6 7 8 12 8 8 8  3 5 3 6 7 2"
         "  6 6 6 6 6 3 6 6 2 2 6 2 8 6 6 6 6 3 5 3 6 6 8 5 5 5  4 2 4 8"},
};

TEST(FontWidths, CodesFrom32To126HaveTheWidthsOfTheLayout) {
    for (const WidthList& list : kAsciiWidths) {
        const std::vector<int> widths = numbers(list.widths);
        // This has to be an ASSERT: the loop below indexes up to widths[94], and a shorter list
        // would be read past its end.
        ASSERT_EQ(widths.size(), 95u) << "font " << list.slot;
        for (int code = 32; code <= 126; ++code) {
            EXPECT_EQ(requireGlyph(list.slot, code).width, widths[code - 32])
                << "font " << list.slot << ", \"" << cp437Char(code) << "\" (code " << code << ")";
        }
    }
}

TEST(FontWidths, GermanLettersAndTheSignsOfEachFont) {
    struct Case {
        int slot;
        const char* text;
        int width;
    };
    // A width of 0 means that the font has the sign but does not advance after it. A sign that the
    // font lacks makes textWidth throw instead, so the two cases can't be confused. The spacing
    // passed below is 0, which leaves the bare advance width.
    const Case cases[] = {
        {31, "ä", 7}, {31, "ö", 7}, {31, "ü", 7}, {31, "ß", 7}, {31, "Ä", 9}, {31, "Ö", 8}, {31, "Ü", 8},
        {34, "ä", 7}, {34, "ö", 7}, {34, "ü", 7}, {34, "ß", 7}, {34, "Ä", 9}, {34, "Ö", 9}, {34, "Ü", 9},
        {35, "ä", 6}, {35, "ö", 6}, {35, "ü", 6}, {35, "ß", 6}, {35, "Ä", 8}, {35, "Ö", 7}, {35, "Ü", 7},
        {35, "û", 7},
        {35, "°", 0}, {35, "≈", 0}, {35, "π", 0}, {35, "∙", 0}, {35, "√", 0}, {35, "²", 0},
        {32, "ä", 5},
        {31, "•", 5}, {31, "♪", 8}, {31, "↕", 11}, {31, "§", 7}, {31, "▬", 7}, {31, "↨", 7}, {31, "↑", 7},
        {31, "┼", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(textWidth(c.slot, 0, c.text), c.width) << "font " << c.slot << " " << c.text;
}

TEST(FontWidths, TheSmallFontHasEveryCodeFrom1To254AndTheUpperOnesAre6Wide) {
    for (int code = 1; code <= 254; ++code) {
        // Checks the present flag on the glyph itself. The widths up to code 126 are left to the
        // list test above; from 127 on, the single exception is 132, the code of "ä", which is 5
        // wide here as in the test before.
        const Glyph& glyph = fontForSlot(32).glyph(code);
        EXPECT_TRUE(glyph.present) << "code " << code;
        if (code > 126) {
            EXPECT_EQ(glyph.width, code == 132 ? 5 : 6) << "code " << code;
        }
    }
}

// Ink extent of a glyph: columns and rows from the cell's top-left corner.
struct Extent {
    // The start values are deliberately inverted: the first ink pixel replaces all four through
    // min and max. A glyph without ink keeps right = -1, which the cell font test uses to detect
    // an empty picture.
    int left = 99, right = -1, top = 99, bottom = -1;
};
// The bounds are inclusive. A row is a 32-bit word with its leftmost pixel in the top bit, hence
// the scan over 32 columns whatever the glyph's width.
Extent inkExtent(const Glyph& g) {
    Extent e;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < 32; ++x)
            if (g.ink(x, y)) e = {std::min(e.left, x), std::max(e.right, x), std::min(e.top, y), std::max(e.bottom, y)};
    return e;
}

TEST(FontSymbols, TheBoldFontsSymbolsHaveTheirSizes) {
    struct Case {
        unsigned char code;
        int inkWidth, inkHeight;
    };
    // The Enter arrow, key-cap frame and solid arrows fill their boxes from the cell's
    // top-left corner, so that an arrow drawn 2 pixels right and down sits inside the frame.
    const Case cases[] = {{7, 5, 7}, {18, 11, 11}, {21, 7, 7}, {22, 7, 7}, {23, 7, 7}, {24, 7, 7}};
    for (const Case& c : cases) {
        const Extent e = inkExtent(requireGlyph(31, c.code));
        EXPECT_EQ(e.left, 0) << int(c.code);
        EXPECT_EQ(e.top, 0) << int(c.code);
        // Since right is the last inked column and left is 0, the width is right + 1: the frame,
        // code 18, ends in column 10 and is 11 wide.
        EXPECT_EQ(e.right + 1, c.inkWidth) << int(c.code);
        EXPECT_EQ(e.bottom + 1, c.inkHeight) << int(c.code);
    }
    // These two must keep their ink within their advance of 8, so column 7 is the last one
    // allowed; anything further right would run into the next character.
    for (unsigned char code : {13, 197}) {
        const Glyph& g = requireGlyph(31, code);
        EXPECT_EQ(g.width, 8);
        EXPECT_EQ(g.height(), 12);
        EXPECT_LE(inkExtent(g).right, 7);
    }
}

TEST(FontSymbols, NamedGlyphsStandForTheirCodes) {
    struct Case {
        const char* glyph;
        unsigned char code;
    };
    const Case cases[] = {
        {glyph::enterArrow, 7},      {glyph::makerMark, 13},      {glyph::keyCap, 18},
        {glyph::solidArrowUp, 21},   {glyph::solidArrowDown, 22}, {glyph::solidArrowRight, 23},
        {glyph::solidArrowLeft, 24}, {glyph::enterLine, 196},     {glyph::timeAxisArrow, 197},
        {glyph::enterCorner, 217},   {glyph::smallArrowUp, 24},   {glyph::smallArrowDown, 25},
        {glyph::smallArrowRight, 26}, {glyph::smallArrowLeft, 27}, {glyph::cornerArrow, 165},
    };
    // Comparing with a one-byte string also proves that each name converts to a single code. The
    // mapping can't be turned round: solidArrowLeft and smallArrowUp both give 24.
    for (const Case& c : cases) EXPECT_EQ(toCp437(c.glyph), std::string(1, static_cast<char>(c.code))) << c.glyph;
}

// The box of the set pixels, from the point the text is drawn at: the small font's "I"
// is one column in rows 1-6, its "g" reaches down to the cell's last row.
TEST(FontWidths, InkBoxHoldsExactlyTheSetPixels) {
    struct Case {
        const char* text;
        InkBox box;
    };
    // The boxes are left, top, right, bottom, all inclusive. In " I" the blank advances 4 and the
    // spacing adds 1, so the "I" stands in column 5. In "Ig" the "g" starts at 2 + 1 = 3 and its
    // columns 0-4 end at 7; no spacing after the last character is counted.
    const Case cases[] = {
        {"I", {0, 1, 0, 6}}, {"g", {0, 3, 4, 7}}, {" I", {5, 1, 5, 6}}, {"Ig", {0, 1, 7, 7}},
    };
    for (const Case& c : cases) {
        const InkBox box = textInkBox(kFontSmall, 1, c.text);
        EXPECT_EQ(box.left, c.box.left) << c.text;
        EXPECT_EQ(box.top, c.box.top) << c.text;
        EXPECT_EQ(box.right, c.box.right) << c.text;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.text;
    }
    EXPECT_TRUE(textInkBox(kFontSmall, 1, "  ").empty());
}

TEST(FontCoverage, EveryCharacterThePagesDrawExistsInItsFont) {
    struct Case {
        int slot;
        const char* text;
    };
    const Case cases[] = {
        {31, "ABCXYZ abcxyz 0189 äöüÄÖÜß »« ¿? ° ² µ Ω π δ φ √ ≈ ∙ ± ≤ ≥ ─┘ <─┘ => -> <- \r"},
        {31, "• ♪ ↕ § ▬ ↨ ↑ ┼"},
        {32, "ABCXYZ abcxyz 0189 äöüÄÖÜß ûµΩδπφα √²≈∙°± ←↑→↓ Ñ «» ¿ ┘ ─"},
        {34, ">>>>>         Tarnivel         <<<<< äöüÄÖÜß"},
        {35, "ABCXYZ abcxyz 0189 äöüÄÖÜß û !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ °≈π∙√²"},
    };
    // The width itself doesn't matter here: textWidth looks up every character and throws for one
    // the font lacks.
    for (const Case& c : cases) EXPECT_NO_THROW(textWidth(c.slot, 1, c.text)) << "font " << c.slot << ": " << c.text;
}

TEST(FontCoverage, ASignAFontLacksIsAnErrorNamingIt) {
    // Caught by hand because the message is checked too: it must contain the missing sign in the
    // same UTF-8 spelling as the text passed in.
    try {
        textWidth(35, 1, "R = 1kΩ");
        FAIL() << "font 35 has no Ω";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Ω"), std::string::npos) << e.what();
    }
    EXPECT_THROW(textWidth(34, 1, "µ"), std::invalid_argument);
    EXPECT_THROW(textWidth(33, 1, "A"), std::invalid_argument);  // no such slot
}

TEST(FontLook, LettersSitInsideTheCellWithBlankRowsAboveAndBelow) {
    for (int slot : kFontSlots) {
        const Font& font = fontForSlot(slot);
        for (int code = 33; code <= 126; ++code) {
            const Glyph& g = font.glyph(code);
            // Glyphs of these fonts store all the rows of the cell, so the row numbers from
            // inkExtent can be compared directly with cellHeight.
            EXPECT_EQ(g.height(), font.cellHeight) << "font " << slot << " code " << code;
            const Extent e = inkExtent(g);
            EXPECT_GE(e.top, 1) << "font " << slot << " \"" << cp437Char(code) << "\"";
            // The small font's descenders use its last row.
            const bool descends = slot == 32 && std::string("gjpqy,;_{|}@$").find(char(code)) != std::string::npos;
            if (!descends) {
                // The last row is cellHeight - 1, so this bound keeps it blank.
                EXPECT_LE(e.bottom, font.cellHeight - 2) << "font " << slot << " \"" << cp437Char(code) << "\"";
            }
        }
    }
}

// In a bold font no ink pixel of a letter or digit stands alone in its row: strokes
// are two pixels wide. The regular faces draw "l" one pixel wide.
TEST(FontLook, BoldFontsHaveTwoPixelStrokes) {
    const std::string letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int slot : {31, 34}) {
        // The loop variable is unsigned so that codes above 127 stay positive: "ä" is 132, but
        // would be -124 in a signed char and no valid glyph index.
        for (unsigned char code : toCp437(letters + "äöüÄÖÜß")) {
            const Glyph& g = fontForSlot(slot).glyph(code);
            for (int y = 0; y < g.height(); ++y)
                for (int x = 0; x < 32; ++x)
                    if (g.ink(x, y)) {
                        // A neighbour on either side is enough. For ink in column 0 this asks
                        // about column -1, so ink() must accept a column just outside the glyph.
                        EXPECT_TRUE(g.ink(x - 1, y) || g.ink(x + 1, y))
                            << "font " << slot << " \"" << cp437Char(code) << "\" pixel " << x << "," << y;
                    }
        }
    }
    // A right edge of 0 means that column 0 is the only one with ink.
    for (int slot : {32, 35}) EXPECT_EQ(inkExtent(fontForSlot(slot).glyph('l')).right, 0) << "font " << slot;
}

TEST(CellFont, HasEveryCodeAsAWholeEightBySixteenCell) {
    const Font& font = cellFont();
    EXPECT_EQ(font.cellHeight, 16);
    for (int code = 0; code < 256; ++code) {
        EXPECT_TRUE(font.glyph(code).present) << code;
        EXPECT_EQ(font.glyph(code).width, 8) << code;
    }
    for (unsigned char code : toCp437("Az09äöüÄÖÜß¿°─│┘↑→µΩ")) EXPECT_GE(inkExtent(font.glyph(code)).right, 0) << int(code);
}

using CellTest = testing::PageTest;

TEST_F(CellTest, DrawCellReplacesTheWholeCell) {
    // Paints the target cell, its neighbours left and right, and the row of cells below in colour
    // 5, so that any pixel drawCell misses or overruns can be counted.
    for (int y = 16; y < 48; ++y)
        for (int x = 0; x < 24; ++x) screen().plot(x, y, 5);
    drawCell(2, 2, 'A', 30);  // row 2, column 2: pixels (8..15, 16..31)
    const int ink = testing::countPixels(14, 8, 16, 15, 31);
    EXPECT_GT(ink, 10);
    // Ink and background together must fill all 128 pixels, so none of the old colour shows
    // through between the strokes. Colour 30 appears on the page as 14, on background 0.
    EXPECT_EQ(ink + testing::countPixels(0, 8, 16, 15, 31), 8 * 16);
    EXPECT_EQ(testing::countPixels(5, 0, 16, 23, 47), 24 * 32 - 8 * 16);  // the neighbours keep theirs
}

TEST(Bdf, PlacesGlyphsAgainstTheAscentAndReportsBadInput) {
    const std::string bdf =
        "STARTFONT 2.1\nFONTBOUNDINGBOX 4 6 0 -2\nSTARTPROPERTIES 2\nFONT_ASCENT 4\nFONT_DESCENT 2\nENDPROPERTIES\n"
        "CHARS 2\n"
        "STARTCHAR a\nENCODING 97\nDWIDTH 5 0\nBBX 3 2 1 0\nBITMAP\nE0\nA0\nENDCHAR\n"
        "STARTCHAR gone\nENCODING 300\nDWIDTH 5 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
        "ENDFONT\n";
    // The box of "a" is 3 x 2, shifted 1 right, with its bottom on the baseline: ascent 4 minus
    // height 2 leaves two blank rows. E0 is 111 in binary and moves one pixel right to 0111,
    // giving 0x7 in the top digit; A0, 101, becomes 0101, giving 0x5. Encoding 300 lies outside
    // the 256 codes and must be skipped without an error.
    const Font font = parseBdf(bdf);
    EXPECT_EQ(font.cellHeight, 6);
    const Glyph& a = font.glyph('a');
    EXPECT_EQ(a.width, 5);
    // Only the rows down to the bottom of the box are stored, so this is 4 although the cell is 6
    // high. The ASSERT guards the two row accesses below.
    ASSERT_EQ(a.height(), 4);  // two blank rows above the box, which ends at the baseline
    EXPECT_EQ(a.rows[2], 0x70000000u);
    EXPECT_EQ(a.rows[3], 0x50000000u);
    EXPECT_FALSE(font.glyph('b').present);

    try {
        // The bad row "ZZ" is the eighth line, counted from 1, and the error has to name it.
        parseBdf("STARTFONT 2.1\nFONT_ASCENT 4\nSTARTCHAR x\nENCODING 1\nDWIDTH 1 0\nBBX 1 1 0 0\nBITMAP\nZZ\n");
        FAIL() << "a bad bitmap row was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 8"), std::string::npos) << e.what();
    }
    EXPECT_THROW(parseBdf("STARTFONT 2.1\nFONT_ASCENT 4\n"), std::runtime_error);  // no ENDFONT
}

TEST(TextLayer, AcceptsWorkBuffersFrom1024To65000Bytes) {
    struct Case {
        int bytes;
        bool starts;
    };
    const Case cases[] = {{1023, false}, {1024, true}, {kTextWorkBufferBytes, true}, {65000, true}, {65001, false}};
    for (const Case& c : cases) EXPECT_EQ(startTextLayer(c.bytes), c.starts) << c.bytes;
    // The last case above was refused, so this also shows that a failed start leaves an earlier
    // successful one in force.
    EXPECT_TRUE(textLayerStarted());
}

using TextLayerFailure = testing::TracedPageTest;

TEST_F(TextLayerFailure, BeepsPrintsTheTwoLinesWaitsForAKeyAndEndsWithStatus1) {
    testing::freshRun("x");
    // The function leaves by throwing EndProgram. If it returned normally, status would stay -1
    // and the check below would fail.
    int status = -1;
    try {
        reportTextLayerFailure();
    } catch (const EndProgram& end) {
        status = end.exitStatus;
    }
    EXPECT_EQ(status, 1);
    // The whole trace is compared, so an extra, missing or reordered step fails. The beep takes up
    // 13 ticks before the first line is printed, and the key comes from the script "x".
    EXPECT_EQ(trace_.str(),
              "@0 beep\n"
              "@13 print row=1 col=1 colour=15 "
              "\"LAUFZEITFEHLER: POWERGRAPH GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.\"\n"
              "@13 print row=2 col=1 colour=15 "
              "\"ÄNDERN SIE DEN WERT VON %PBG.MEMSPACE IN PBGRAPH AUF MIND. 1024 BYTES.\"\n"
              "@13 key x\n");
    EXPECT_GT(testing::countPixels(15, 0, 0, 639, 31), 500);  // both lines in the cell font
}

}  // namespace
}  // namespace tarnivel
