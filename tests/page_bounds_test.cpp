// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pages keep their drawings inside their regions and their numbers inside their fields
// whatever values the keys reach, leave no old marks, keep their frame lines whole, end
// their texts before the right frame line and say what is physically so; at a limit a
// key leaves its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/page_layout.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel {

namespace {

using testing::countPixels;
using testing::lastTextAt;
using testing::ProgramRun;
using testing::repeatedKey;
using testing::runTarnivelHeadless;

// The rightmost column a traced text sets a pixel in.
int rightmostInk(const testing::TracedText& t) {
    int rightmost = -1;
    for (const testing::PagePixel& p : testing::inkPixels(t)) rightmost = std::max(rightmost, p.x);
    return rightmost;
}

// Every page in both languages, and the series page swept over its whole frequency
// range with the largest and smallest L and C (values of every size).
TEST(PageTexts, EveryTextEndsBeforeTheRightFrameLine) {
    const std::string sweep = " u" + repeatedKey("<Up>", 300) + repeatedKey("<Left>", 300) + repeatedKey("<Right>", 1000);
    for (const std::string& keys : {std::string("1 n"), std::string("2 n"), std::string("3 a x"), std::string("3 b x"),
                                    std::string("3 c"), std::string("4 x"), std::string("5 a x"), std::string("5 b x"),
                                    std::string("8 x"), "5 c x" + sweep,
                                    "5 c x" + repeatedKey("<F6>", 80) + repeatedKey("<F7>", 100) + sweep,
                                    "5 c x" + repeatedKey("<F5>", 80) + repeatedKey("<F8>", 100) + sweep}) {
        for (const char* language : {"de", "en"}) {
            const ProgramRun run = runTarnivelHeadless(keys, language);
            for (const testing::TracedText& t : testing::tracedTexts(run.trace)) {
                EXPECT_LE(rightmostInk(t), 638)
                    << language << " " << keys << ": \"" << cp437ToUtf8(t.codes) << "\" at x=" << t.x;
            }
        }
    }
}

// Description columns, in both languages: every line of the column starts at the
// column's left edge and ends at least 2 pixels before the line on its right.
TEST(PageTexts, ColumnLinesStartAtTheColumnEdgeAndKeepClearOfTheLines) {
    struct Column {
        const char* keys;
        int firstY, lastY;  // rows of the lines looked at
        int leftLine, leftEdge, rightLine;
    };
    for (const Column c : {Column{"1 n", 257, 449, 180, 185, 639}, Column{"5 a x", 389, 450, 423, 427, 639},
                           Column{"5 b x", 413, 449, 423, 427, 639}, Column{"5 c x", 295, 451, 465, 470, 639}}) {
        for (const char* language : {"de", "en"}) {
            const ProgramRun run = runTarnivelHeadless(c.keys, language);
            int lines = 0;
            for (const testing::TracedText& t : testing::tracedTexts(run.trace)) {
                if (t.y < c.firstY || t.y > c.lastY || t.x <= c.leftLine) continue;
                const std::string text = cp437ToUtf8(t.codes);
                if (t.font == 35) {
                    EXPECT_EQ(t.x, c.leftEdge) << c.keys << ": " << text;
                    ++lines;
                }
                EXPECT_LE(rightmostInk(t), c.rightLine - 3) << language << " " << c.keys << ": " << text;
            }
            EXPECT_GE(lines, 2) << c.keys;
        }
    }
}

// From the 24th step the waves stand where they stood at the start; no point of the
// waves before is left between the labels and the line end. (In the white-on-black
// scheme a label erased in the background role leaves attribute 0, as an erased point.)
TEST(PageMarks, WavelengthPageErasesTheWavesItDrew) {
    runTarnivelHeadless("f w 3 c");
    const Screen start = screen();
    for (int steps : {24, 48}) {
        runTarnivelHeadless("f w 3 c" + repeatedKey("<Right>", steps));
        for (int y = 55; y <= 125; ++y) {
            for (int x = 440; x <= 619; ++x) ASSERT_EQ(screen().at(x, y), start.at(x, y)) << x << "," << y << " after " << steps;
        }
    }
}

// Erasing the labels of the step before takes no points of the new waves: 3 and 27
// steps show the same waves, with the labels elsewhere.
TEST(PageMarks, WaveLabelsMoveWithoutTakingPointsOfTheWaves) {
    runTarnivelHeadless("f w 3 c" + repeatedKey("<Right>", 3));  // labels at x 97 ... 114
    const Screen three = screen();
    runTarnivelHeadless("f w 3 c" + repeatedKey("<Right>", 27));  // labels at x 457 ... 474
    for (int y = 55; y <= 125; ++y) {
        for (int x = 21; x <= 619; ++x) {
            if ((x >= 96 && x <= 116) || (x >= 456 && x <= 476)) continue;
            ASSERT_EQ(screen().at(x, y), three.at(x, y)) << x << "," << y;
        }
    }
}

TEST(PageMarks, FieldLinesLeaveTheRightFrameLineWhole) {
    for (int steps : {5, 13, 30, 60}) {
        runTarnivelHeadless("3 c" + repeatedKey("<Right>", steps));
        EXPECT_EQ(countPixels(inkWhite, 639, 0, 639, 479), 480) << steps;
    }
}

TEST(PageStatements, WavelengthLegendAndCableSpeeds) {
    const ProgramRun run = runTarnivelHeadless("3 c");
    EXPECT_TRUE(run.contains("\"Wellen laufen lassen: -> um je 30° weiter mit\""));
    EXPECT_TRUE(run.contains("(=Koaxialleitungen) ca. 200000km/s .... 260000km/s.\""));
    // Twelve steps of 30° are one wavelength: the waves stand as at the start again.
    runTarnivelHeadless("3 c" + repeatedKey("<Right>", 12));
    const Screen twelve = screen();
    runTarnivelHeadless("3 c" + repeatedKey("<Right>", 24));
    for (int x = 440; x <= 619; ++x) ASSERT_EQ(screen().at(x, 90 - 35), twelve.at(x, 90 - 35)) << x;
}

// The root's bar runs over the whole of P² + Q², right of the root sign.
TEST(PageStatements, ApparentPowerIsTheRootOfTheSquares) {
    const ProgramRun run = runTarnivelHeadless("8 x");
    EXPECT_TRUE(run.contains("\"Es gilt auch:            S = √P² + Q²\""));
    EXPECT_GE(countPixels(inkDarkGrey, 560, 212, 605, 212), 40);
}

// U is zero at 0 degrees, where the magnet's pole faces the winding L1 (the flux through
// it is largest and does not change); after a whole turn the magnet stands so again.
TEST(PageStatements, GeneratorMagnetFacesTheWindingWhereTheVoltageIsZero) {
    for (const char* keys : {"1 n", "2 n"}) {
        runTarnivelHeadless(keys);
        EXPECT_EQ(screen().at(110, 360), 12) << keys;  // light red pole towards L1
        EXPECT_EQ(screen().at(70, 360), 10) << keys;
        EXPECT_NE(screen().at(90, 380), 12) << keys;
    }
}

// With a low frequency and a large XL the reactance line ends on the top edge of its box:
// nothing of it above y 240, right of the phasor panel.
TEST(ReactanceBounds, SteepXLLineStaysInItsBox) {
    runTarnivelHeadless("5 a x" + repeatedKey("<Down>", 186) + repeatedKey("<F6>", 80) + repeatedKey("<Up>", 185) + " i" +
                        repeatedKey("<Down>", 185) + " <Up>");
    EXPECT_EQ(countPixels(inkLightGreen, 97, 0, 639, 239), 0);
    EXPECT_GT(countPixels(inkLightGreen, 16, 240, 414, 241), 0);
}

// The largest values the keys reach fit their fields: a shorter number form from 10 kHz
// and below -10 kΩ, L in H and C in µF from 10 H and 10 µF on.
TEST(ReactanceBounds, LargestValuesFitTheirFields) {
    struct FieldCase {
        std::string keys;
        int x, y;
        const char* text;
    };
    const std::string highXL = " i" + repeatedKey("<Down>", 200);  // 100 V / 10 mA
    const std::string lowXL = " u" + repeatedKey("<Down>", 200) + " i" + repeatedKey("<Up>", 200);
    for (const FieldCase& c : {
             FieldCase{"5 a x" + highXL + repeatedKey("<F5>", 200), 428, 77, "= 53.1kHz"},
             FieldCase{"5 a x" + lowXL + repeatedKey("<F6>", 100) + highXL + " u" + repeatedKey("<Up>", 200), 580, 77,
                       "=80.000H"},
             FieldCase{"5 b x" + highXL + repeatedKey("<F8>", 100) + lowXL, 580, 77, "=80.000µF"},
             FieldCase{"5 b x" + lowXL + repeatedKey("<F7>", 200), 428, 77, "= 53.1kHz"},
             FieldCase{"5 c x" + repeatedKey("<F5>", 100) + repeatedKey("<F7>", 100) + repeatedKey("<Right>", 600), 584, 42,
                       "10.00kHz"},
             FieldCase{"5 c x" + repeatedKey("<F6>", 80) + repeatedKey("<F7>", 100) + " u" + repeatedKey("<Up>", 300) +
                           repeatedKey("<Left>", 200),
                       474, 195, "= 0.48kΩ -55.56kΩ =-55.1kΩ"},
         }) {
        const ProgramRun run = runTarnivelHeadless(c.keys);
        EXPECT_EQ(lastTextAt(run.trace, c.x, c.y), c.text) << c.keys;
        EXPECT_FALSE(run.contains("%")) << c.keys;
    }
}

// F5/F6 change L and F7/F8 C within their ranges, Left/Right the frequency; a value that
// follows from the others beyond that range stays where it is.
TEST(ReactanceBounds, AKeyAtItsLimitLeavesTheValue) {
    struct LimitCase {
        std::string keys;
        int x, y;
        const char* text;
    };
    for (const LimitCase& c : {
             LimitCase{"5 a x" + repeatedKey("<F6>", 80) + " <Left>", 428, 77, "= 0.20kHz"},
             LimitCase{"5 a x i" + repeatedKey("<Down>", 200) + " <F6>", 580, 77, "=1591.5mH"},
             LimitCase{"5 b x i" + repeatedKey("<Down>", 200) + " <F7>", 580, 77, "=  15.9nF"},
             LimitCase{"5 b x u" + repeatedKey("<Down>", 200) + repeatedKey("<F7>", 200) + " <Right>", 428, 77,
                       "= 53.1kHz"},
         }) {
        EXPECT_EQ(lastTextAt(runTarnivelHeadless(c.keys).trace, c.x, c.y), c.text) << c.keys;
    }
}

// The phasor column of the series page stops under the title line and above the footer
// line, also with the longest XL and Xc phasors.
TEST(ReactanceBounds, SeriesPhasorsStayBetweenTheFrameLines) {
    for (const std::string& keys : {"5 c x" + repeatedKey("<F6>", 80) + repeatedKey("<F8>", 80) + repeatedKey("<Right>", 100),
                                    "5 c x" + repeatedKey("<Left>", 100)}) {
        runTarnivelHeadless(keys);
        EXPECT_EQ(countPixels(inkWhite, 424, 16, 464, 16), 41) << keys;
        EXPECT_EQ(countPixels(inkWhite, 424, 463, 464, 463), 41) << keys;
    }
}

}  // namespace

}  // namespace tarnivel
