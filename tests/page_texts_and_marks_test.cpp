// Pages leave no old marks, keep their frame lines whole, end their texts before the
// right frame line, and say what is physically so.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/cp437.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "shell/colours.h"
#include "tests/test_support.h"

namespace tarnivel {

namespace {

using testing::countPixels;
using testing::ProgramRun;
using testing::runTarnivelHeadless;

// The key n times, each after a blank.
std::string repeated(const std::string& key, int times) { return " " + testing::repeatedKey(key, times); }

// The rightmost column a traced text sets a pixel in.
int rightmostInk(int x, int fontSlot, int spacing, const std::string& utf8) {
    const Font& font = fontForSlot(fontSlot);
    int rightmost = -1;
    for (unsigned char code : toCp437(utf8)) {
        const Glyph& glyph = font.glyph(code);
        for (int gx = 0; gx < 32; ++gx) {
            for (int gy = 0; gy < glyph.height(); ++gy) {
                if (glyph.ink(gx, gy)) rightmost = std::max(rightmost, x + gx);
            }
        }
        x += glyph.width + spacing;
    }
    return rightmost;
}

// Every page, and the series page swept over its whole frequency range with the
// largest and smallest L and C (values of every size).
TEST(PageTexts, EveryTextEndsBeforeTheRightFrameLine) {
    const std::regex line(R"(text x=(\d+) y=\d+ font=(\d+) colour=\d+ spacing=(\d+) "(.*)\"$)");
    const std::string sweep = " u" + repeated("<Up>", 300) + repeated("<Left>", 300) + repeated("<Right>", 1000);
    for (const std::string& keys : {std::string("1 n"), std::string("2 n"), std::string("3 a x"), std::string("3 b x"),
                                    std::string("3 c"), std::string("4 x"), std::string("5 a x"), std::string("5 b x"),
                                    std::string("8 x"), "5 c x" + sweep,
                                    "5 c x" + repeated("<F6>", 80) + repeated("<F7>", 100) + sweep,
                                    "5 c x" + repeated("<F5>", 80) + repeated("<F8>", 100) + sweep}) {
        const ProgramRun run = runTarnivelHeadless(keys);
        std::istringstream in(run.trace);
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            if (!std::regex_search(text, m, line) || m[4].str().find('\\') != std::string::npos) continue;
            EXPECT_LE(rightmostInk(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), m[4]), 638) << keys << ": " << text;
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
        runTarnivelHeadless("f w 3 c" + repeated("<Right>", steps));
        for (int y = 55; y <= 125; ++y) {
            for (int x = 440; x <= 619; ++x) ASSERT_EQ(screen().at(x, y), start.at(x, y)) << x << "," << y << " after " << steps;
        }
    }
}

TEST(PageMarks, FieldLinesLeaveTheRightFrameLineWhole) {
    for (int steps : {5, 13, 30, 60}) {
        runTarnivelHeadless("3 c" + repeated("<Right>", steps));
        EXPECT_EQ(countPixels(inkWhite, 639, 0, 639, 479), 480) << steps;
    }
}

TEST(PageStatements, WavelengthLegendAndCableSpeeds) {
    const ProgramRun run = runTarnivelHeadless("3 c");
    EXPECT_TRUE(run.contains("\"Wellen laufen lassen: -> um je 30° weiter mit\""));
    EXPECT_TRUE(run.contains("(=Koaxialleitungen) ca. 200000km/s .... 260000km/s.\""));
    // Twelve steps of 30° are one wavelength: the waves stand as at the start again.
    runTarnivelHeadless("3 c" + repeated("<Right>", 12));
    const Screen twelve = screen();
    runTarnivelHeadless("3 c" + repeated("<Right>", 24));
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

}  // namespace

}  // namespace tarnivel
