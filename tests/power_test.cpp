// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The AC power page (menu "8"): its values, the power triangle and the value keys.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/cp437.h"
#include "platform/page/screen.h"
#include "shell/colours.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel::testing {
namespace {

// The page with the keys after its first wait, which a key without a meaning ends.
ProgramRun runPage(const std::string& keys) { return runTarnivelHeadless("8 x " + keys); }

struct ShownValues {
    std::string u, phiU, i, phiI, phiS, s, p, q;
};

ShownValues shownValues(const std::string& trace) {
    return {lastTextAt(trace, 30, 212).value_or(""),  lastTextAt(trace, 10, 224).value_or(""),
            lastTextAt(trace, 115, 212).value_or(""), lastTextAt(trace, 105, 227).value_or(""),
            lastTextAt(trace, 50, 427).value_or(""),  lastTextAt(trace, 210, 427).value_or(""),
            lastTextAt(trace, 210, 439).value_or(""), lastTextAt(trace, 210, 451).value_or("")};
}

TEST(AcPower, FirstDisplayShowsTheStartValuesAndThePowerTriangle) {
    const ProgramRun run = runTarnivelHeadless("8");
    const ShownValues v = shownValues(run.trace);
    EXPECT_EQ(v.u, "U=100V");
    EXPECT_EQ(v.phiU, "phi(U)= 60°");
    EXPECT_EQ(v.i, "I= 80mA");
    EXPECT_EQ(v.phiI, "phi(I)= 0°");
    EXPECT_EQ(v.phiS, "phi(S)= 60°");
    EXPECT_EQ(v.s, "S = U * I = 70.7V * 56.6mA =  4.0VA");
    EXPECT_EQ(v.p, "P = S * cos(phiS) =  4.0VA * cos 60° =  4.0VA *  0.50 =  2.00W");
    EXPECT_EQ(v.q, "Q = S * sin(phiS) =  4.0VA * sin 60° =  4.0VA *  0.87 =  3.46var");
    EXPECT_TRUE(run.contains(
        R"(text x=40 y=2 font=31 colour=)" + std::to_string(inkBlue) +
        R"( spacing=1 ">>>>  Wechselstromleistungen: Wirkleistung - Blindleistung - Scheinleistung  <<<<")"));
    EXPECT_TRUE(run.contains(R"(spacing=0 "Es gilt auch:            S = √P² + Q²")"));
    EXPECT_FALSE(run.contains("Eingabe= F10"));

    const Screen& page = screen();
    // S: 64 pixels at 60 degrees; P: 32 pixels to the right; Q: about 55 pixels up.
    EXPECT_EQ(page.at(90 + 16, 340 - 28), inkGreen);
    EXPECT_EQ(page.at(121, 340), inkBrown);
    EXPECT_EQ(countPixels(inkBrown, 123, 339, 170, 341), 0);
    EXPECT_EQ(page.at(90, 340 - 54), inkMagenta);
    EXPECT_EQ(countPixels(inkMagenta, 89, 260, 91, 283), 0);
    // The P line 16 pixels above the power axis, at the mean of the power curve.
    EXPECT_EQ(countPixels(inkBrown, 191, 324, 629, 324), 439);
}

TEST(AcPower, TheKeysStopAtTheirLimitsAndThePhasesWrapRound) {
    struct Case {
        std::string keys;
        std::string u, phiU, i, phiI;
    };
    const Case cases[] = {
        {"<Up>", "U=100V", "phi(U)= 60°", "I= 80mA", "phi(I)= 0°"},
        {"<Down> <Down>", "U= 98V", "phi(U)= 60°", "I= 80mA", "phi(I)= 0°"},  // 78 pixels
        {"i " + repeatedKey("<Down>", 65), "U=100V", "phi(U)= 60°", "I=  0mA", "phi(I)= 0°"},
        {"i " + repeatedKey("<Up>", 17), "U=100V", "phi(U)= 60°", "I=100mA", "phi(I)= 0°"},
        {"i <Right>", "U=100V", "phi(U)= 60°", "I= 80mA", "phi(I)= 359°"},
        {"i <Right> <Left>", "U=100V", "phi(U)= 60°", "I= 80mA", "phi(I)= 0°"},
        {repeatedKey("<Left>", 299), "U=100V", "phi(U)= 359°", "I= 80mA", "phi(I)= 0°"},
        {repeatedKey("<Left>", 300), "U=100V", "phi(U)= 0°", "I= 80mA", "phi(I)= 0°"},
        // The current's keys leave the voltage alone, and "u" goes on from its values.
        {"i <Down> <Left> u <Down> <Left>", "U= 99V", "phi(U)= 61°", "I= 79mA", "phi(I)= 1°"},
        {"<F5> <F6> <F6>", "U=100V", "phi(U)= 60°", "I= 80mA", "phi(I)= 0°"},
    };
    for (const Case& c : cases) {
        const ShownValues v = shownValues(runPage(c.keys).trace);
        EXPECT_EQ(v.u, c.u) << c.keys;
        EXPECT_EQ(v.phiU, c.phiU) << c.keys;
        EXPECT_EQ(v.i, c.i) << c.keys;
        EXPECT_EQ(v.phiI, c.phiI) << c.keys;
    }
}

TEST(AcPower, ThePowerValuesFollowThePhaseDifference) {
    struct Case {
        std::string keys;
        std::string phiS, p, q;
    };
    const Case cases[] = {
        // Equal phases: no reactive power.
        {repeatedKey("<Right>", 60), "phi(S)= 0°", "P = S * cos(phiS) =  4.0VA * cos 0° =  4.0VA *  1.00 =  4.00W",
         "Q = S * sin(phiS) =  4.0VA * sin 0° =  4.0VA *  0.00 =  0.00var"},
        // Only differences above 180 degrees are shown as negative angles.
        {repeatedKey("<Left>", 240), "phi(S)=-60°", "P = S * cos(phiS) =  4.0VA * cos-60° =  4.0VA *  0.50 =  2.00W",
         "Q = S * sin(phiS) =  4.0VA * sin-60° =  4.0VA * -0.87 = -3.46var"},
        {repeatedKey("<Right>", 60) + "i " + repeatedKey("<Right>", 60), "phi(S)=-300°",
         "P = S * cos(phiS) =  4.0VA * cos-300° =  4.0VA *  0.50 =  2.00W",
         "Q = S * sin(phiS) =  4.0VA * sin-300° =  4.0VA *  0.87 =  3.46var"},
        {"i " + repeatedKey("<Down>", 64), "phi(S)= 60°", "P = S * cos(phiS) =  0.0VA * cos 60° =  0.0VA *  0.50 =  0.00W",
         "Q = S * sin(phiS) =  0.0VA * sin 60° =  0.0VA *  0.87 =  0.00var"},
    };
    for (const Case& c : cases) {
        const ShownValues v = shownValues(runPage(c.keys).trace);
        EXPECT_EQ(v.phiS, c.phiS) << c.keys;
        EXPECT_EQ(v.p, c.p) << c.keys;
        EXPECT_EQ(v.q, c.q) << c.keys;
    }
}

TEST(AcPower, ANegativeReactivePowerPointsDown) {
    runPage(repeatedKey("<Left>", 240));  // phi(S) 300 degrees
    const Screen& page = screen();
    EXPECT_EQ(page.at(90, 340 + 54), inkMagenta);
    EXPECT_EQ(countPixels(inkMagenta, 89, 300, 91, 335), 0);
    EXPECT_EQ(page.at(121, 340), inkBrown);
}

// U at 0 and I at 359 degrees: the S arrow lies 359 degrees clockwise, one degree above
// the axis, and is drawn there.
// An arrow of no length has no head: in the power triangle's box its colour shows at
// most in the one pixel at the centre, (90, 340).
TEST(AcPower, ArrowsOfNoLengthDrawNoHead) {
    struct Case {
        std::string keys;
        std::vector<int> (*headless)();
    };
    const Case cases[] = {
        {"8 x " + repeatedKey("<Right>", 60), [] { return std::vector<int>{inkMagenta}; }},   // Q = 0
        {"8 x i " + repeatedKey("<Down>", 64), [] { return std::vector<int>{inkGreen, inkBrown, inkMagenta}; }},
    };
    for (const Case& c : cases) {
        runTarnivelHeadless(c.keys);
        for (int colour : c.headless()) {
            const int atCentre = screen().at(90, 340) == colour ? 1 : 0;
            EXPECT_EQ(countPixels(colour, 10, 259, 170, 421), atCentre) << c.keys << ": colour " << colour;
        }
    }
}

TEST(AcPower, TheLargestNegativePhaseDifferenceIsDrawn) {
    const ProgramRun run = runPage(repeatedKey("<Right>", 60) + "i <Right>");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(lastTextAt(run.trace, 50, 427), "phi(S)=-359°");
    EXPECT_GT(countPixels(inkGreen, 91, 336, 160, 341), 10);  // mostly under the P arrow
}

TEST(AcPower, EnterGoesBackToTheMenu) {
    const ProgramRun run = runPage("<Enter>");
    EXPECT_EQ(run.exitStatus, 0);
    const std::size_t page = run.trace.find("Wechselstromleistungen: Wirkleistung");
    ASSERT_NE(page, std::string::npos);
    EXPECT_NE(run.trace.find(kMenuTitle, page), std::string::npos);
}

}  // namespace
}  // namespace tarnivel::testing
