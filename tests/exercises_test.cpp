// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/page_layout.h"
#include "platform/text/cp437.h"
#include "platform/text/font.h"
#include "platform/page/screen.h"
#include "shell/colours.h"
#include "topics/exercises/shared/quantity_text.h"
#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {
namespace {

// Runs the whole program without a display on scripted keys and checks what the exercises of topic
// 9 draw, from choosing a set through its overview to the worked solutions. Most tests search the
// returned trace, usually cut to what followed the last key, so that texts of earlier pages cannot
// satisfy them. Some read pixels from screen() instead, which holds the picture of the latest run
// and must be read before another run starts. Expected results are recomputed step by step from
// rounded intermediate values and looked up by text position. The tests at the end hold the listed
// pages to common layout rules.
const std::string kOverviewHeading =
    ">>>>         Berechnungsbeispiele zur Reihenschaltung R/L und R/C        <<<<";

// The short wait gives the prompt time to blink, so that both of its forms, "?" and "¿", turn up
// in the trace at the same spot.
TEST(ExerciseSelection, NineOffersTheThreeSeriesOfExercisesOnTheMenuPage) {
    const ProgramRun run = runTarnivelHeadless("9 <wait:1>");
    EXPECT_EQ(run.exitStatus, 0);
    // The arguments of textLine are x, y, font, colour, spacing and text. The result is matched as
    // one piece, so a text that moves by a pixel or changes its ink fails just as a changed word
    // does.
    EXPECT_TRUE(run.contains(textLine(60, 261, 35, inkWhite, 1, "RL/RC in Reihe = a")));
    EXPECT_TRUE(run.contains(textLine(210, 261, 35, inkWhite, 1, "RL/RC parallel = b")));
    EXPECT_TRUE(run.contains(textLine(360, 261, 35, inkWhite, 1, "P/Q/S = c")));
    EXPECT_TRUE(run.contains(textLine(450, 261, 31, inkYellow, 1, "?")));
    EXPECT_TRUE(run.contains(textLine(450, 261, 31, inkYellow, 1, "¿")));
}

// The trace lines without their ticks: what was drawn, in order.
std::string withoutTicks(const std::string& trace) {
    std::string out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        // The first word goes only if it starts with '@' and a blank follows, so "@12 beep"
        // becomes "beep". Other lines pass unchanged. Ticks depend on when something was drawn,
        // and two runs compared with each other may differ in that.
        const bool ticked = line.starts_with('@') && blank != std::string::npos;
        // Each line gets a newline, even a last one that had none, so two traces do not differ
        // merely in how they end.
        out.append(ticked ? line.substr(blank + 1) : line).push_back('\n');
    }
    return out;
}

// A key that chooses no set shows itself and ends the choice as a wrong key on topic
// 3's row does (the maker banner, a beep, the menu once a key is pressed); nothing says
// that something is missing.
TEST(ExerciseSelection, AKeyThatChoosesNoSetEndsTheChoiceAsOnTopicThreesRow) {
    // This run supplies the expected ending. Its trace is cut behind the echoed "x", because the
    // echo is drawn elsewhere on topic 3's row than on this one and would spoil the comparison.
    const ProgramRun topicThree = runTarnivelHeadless("3 x");
    const std::string topicThreeEnd = withoutTicks(traceAfter(traceAfterLastKey(topicThree.trace), "\"x\""));
    // Without a beep the reference is not the ending of a wrong key, and comparing against it
    // would prove nothing. The test therefore stops here instead of going on to the loop.
    ASSERT_NE(topicThreeEnd.find("beep"), std::string::npos);
    // "d" is the letter right after the three sets on offer, and "1" is a digit that would open a
    // solution on an overview but has no meaning on this row.
    for (const std::string key : {"x", "d", "1"}) {
        const ProgramRun run = runTarnivelHeadless("9 " + key);
        const std::string echo = textLine(450, 261, 31, inkYellow, 1, key);
        EXPECT_TRUE(run.contains(echo)) << key;
        EXPECT_EQ(withoutTicks(traceAfter(traceAfterLastKey(run.trace), echo)), topicThreeEnd) << key;
        EXPECT_FALSE(run.contains("fehlt noch")) << key;
        EXPECT_FALSE(run.contains("\"*)\"")) << key;
        // The menu returns once a further key is pressed, so "q" is needed here. It must bring up
        // the menu title exactly once and no exercise heading on the way.
        const ProgramRun back = runTarnivelHeadless("9 " + key + " q");
        EXPECT_FALSE(back.contains("font=31 colour=1 spacing=1 \">>>>")) << key;  // no overview
        EXPECT_EQ(occurrences(traceAfterLastKey(back.trace), kMenuTitle), 1) << key;
    }
}

TEST(ExerciseSelection, EnterOnTheChoiceRowOrTheOverviewLeadsBackToTheMenu) {
    // Four ways to the same Enter: straight from the choice row, from the overview, after a key
    // the overview passes over, and after a solution page that "q" has closed.
    for (const std::string script : {"9 <Enter>", "9 a <Enter>", "9 a x <Enter>", "9 a 3 q <Enter>"}) {
        const ProgramRun run = runTarnivelHeadless(script);
        EXPECT_EQ(run.exitStatus, 0) << script;
        // One title comes from the start of the program and the second from the return. The next
        // check makes sure that this second one was drawn after Enter and not by an earlier key.
        EXPECT_EQ(occurrences(run.trace, kMenuTitle), 2) << script;
        EXPECT_EQ(occurrences(traceAfterLastKey(run.trace), kMenuTitle), 1) << script;
    }
}

TEST(ExerciseOverview, ShowsTheFourExercisesWithTheirKeysAndTheFooter) {
    const ProgramRun run = runTarnivelHeadless("9 a <wait:1>");
    // The headings, statements, captions and footer are static, but the "?" in the last entry
    // belongs to the blinking mark, which is why the script ends with a wait.
    const std::vector<std::string> expected = {
        textLine(60, 2, 31, inkBlue, 1, kOverviewHeading),
        textLine(3, 20, 32, inkWhite, 0,
                 "1.  Die Induktivität einer Spule soll bestimmt werden.  Dazu hat man den ohmschen Widerstand"),
        textLine(17, 75, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '1'!"),
        textLine(3, 94, 32, inkWhite, 0,
                 "2. In einer Hochpass-Schaltung sind ein Widerstand von 1kΩ mit einer Spule von 15mH"),
        textLine(18, 167, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '2'!"),
        textLine(3, 190, 32, inkWhite, 0,
                 "3. Am Eingang einer Spannungsverstärkerschaltung mit einem N-Kanal-MOS-FET"),
        textLine(18, 260, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '3'!"),
        textLine(18, 385, 32, inkWhite, 0, "Xc die Vorschalt-Kapazität Cv."),
        textLine(18, 415, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '4'!"),
        textLine(470, 20, 32, inkDarkGrey, 1, "Ersatzschaltbild einer Spule"),
        textLine(490, 94, 32, inkDarkGrey, 1, "RL-Glied als Hochpass"),
        textLine(451, 189, 32, inkDarkGrey, 0, "kapazitive Einkopplung über Ck - Rg"),
        textLine(455, 345, 32, inkDarkGrey, 0, "Heizwiderstand mit Vorschaltkapazität"),
        textLine(5, 466, 31, colFooterText, 1, "Wählen Sie 1 - 2 - 3 - 4:"),
        textLine(490, 466, 31, colFooterText, 1, "<┘=Menü"),
        textLine(180, 466, 31, inkYellow, 1, "?"),
    };
    for (const auto& line : expected) EXPECT_TRUE(run.contains(line)) << line;
    // The circuits at their places: the left terminals of exercises 1 to 4.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{480, 50}, {480, 124}, {451, 280}, {460, 385}})
        EXPECT_EQ(screen().at(x + 2, y), inkWhite) << x << "," << y;
}

// The data of exercises 1 and 2 as their statements show them.
TEST(ExerciseOverview, StatementsShowTheFormattedData) {
    const ProgramRun run = runTarnivelHeadless("9 a");
    // The double blanks before the numbers belong to the expected text: a two-digit number is
    // padded, as in "an  50Hz". Taking them out would break the exact match.
    for (const std::string& line :
         {textLine(17, 30, 32, inkWhite, 0, "der Spule mit einem Multimeter zu RL=  45Ω gemessen."),
          textLine(17, 40, 32, inkWhite, 0,
                   "Legt man die Spule an  50Hz-Wechselspannung, so fließt bei  10V ein Strom von  82mA."),
          textLine(17, 60, 32, inkWhite, 0,
                   "Berechnen Sie daraus die Induktivität L und den Verlustwinkel delta (δ).")})
        EXPECT_TRUE(run.contains(line)) << line;
}

TEST(ExercisePages, ExerciseThreeAndFourShowStatementCircuitAndCaptionsThenTheOverviewAgain) {
    struct Case {
        std::string key, heading, firstLine;
    };
    for (const Case& c :
         {Case{"3", ">>>>           Reihenschaltung Ck-Rg vor einer FET-Verstärkerstufe          <<<<",
               "3. Am Eingang einer Spannungsverstärkerschaltung mit einem N-Kanal-MOS-FET"},
          Case{"4", ">>>>                Vorschaltkapazität zur Leistungsminderung            <<<<",
               "4. Zur Leistungsminderung soll eine Heizwicklung (z.B. Lötkolben) mit 230V/70W durch"}}) {
        const ProgramRun page = runTarnivelHeadless("9 a " + c.key);
        // The overview quotes the beginning of exercise 3 as well. Cutting at the last key ties
        // the texts to the solution page itself.
        const std::string shown = traceAfterLastKey(page.trace);
        for (const auto& line : {textLine(60, 2, 31, inkBlue, 1, c.heading),
                                 textLine(3, 20, 32, inkWhite, 0, c.firstLine),
                                 textLine(480, 466, 31, colFooterText, 1, "<┘=zurück"),
                                 textLine(23, 85, 32, inkWhite, 0, "geg.:"), textLine(23, 97, 32, inkWhite, 0, "ges.:"),
                                 textLine(6, 109, 32, inkWhite, 0, "Lösung:")})
            EXPECT_NE(shown.find(line), std::string::npos) << c.key << ": " << line;
        // The range is one pixel wide and runs from y 80 to y 463, which makes 463 - 80 + 1 = 384
        // pixels. The count therefore demands an unbroken white vertical line at x 48. It has to
        // be taken before the next run draws over the picture.
        EXPECT_EQ(countPixels(inkWhite, 48, 80, 48, 463), 384) << c.key;

        const ProgramRun back = runTarnivelHeadless("9 a " + c.key + " q");
        EXPECT_NE(traceAfterLastKey(back.trace).find(kOverviewHeading), std::string::npos) << c.key;
    }
}

// The expected figures show that the page calculates on with rounded values. 10V/82mA gives 122Ω,
// the root of 122² - 45² gives 113Ω, and 113Ω/(2∙π∙50Hz) gives 360mH. Carried through without
// rounding, the inductance would read 361mH.
TEST(ExerciseSolutions, ExerciseOneWorksOutInductanceAndLossAngle) {
    const ProgramRun run = runTarnivelHeadless("9 a 1");
    for (const auto& line : {
             textLine(160, 135, 32, inkWhite, 1, "= 122Ω"),
             textLine(285, 155, 32, inkWhite, 1, " = 113Ω"),
             textLine(55, 179, 32, inkWhite, 1, "L = XL/(2∙π∙f) = 113Ω/(2∙π∙ 50Hz) = 360mH"),
             textLine(55, 191, 32, inkWhite, 1, "δ = arctan(RL/XL) = arctan( 45Ω/113Ω) = 21.7°"),
             textLine(60, 2, 31, inkBlue, 1,
                      ">>>>            Induktivität und Verlustwiderstand einer Spule           <<<<"),
         })
        EXPECT_TRUE(run.contains(line)) << line;
    // The coil's equivalent circuit sits at yBase 20 on its own page too.
    EXPECT_EQ(screen().at(482, 50), inkWhite);
}

// The two blocks follow the same steps at 5kHz and at 15kHz. Three times the frequency triples the
// reactance from 0.47kΩ to 1.41kΩ, the angle grows from 25.2° to 54.7°, and 10Vss times its sine
// rises from 4.3Vss to 8.2Vss.
TEST(ExerciseSolutions, ExerciseTwoWorksOutBothFrequencies) {
    const ProgramRun run = runTarnivelHeadless("9 a 2");
    for (const auto& line : {
             textLine(165, 119, 32, inkWhite, 1, "2∙π∙ 5kHz∙ 15mH = 0.47kΩ"),
             textLine(168, 131, 32, inkWhite, 1, "(1kΩ)²+(0.47kΩ)² = 1.10kΩ"),
             textLine(190, 143, 32, inkWhite, 1, "arctan(0.47kΩ/1kΩ) = 25.2°"),
             textLine(162, 155, 32, inkWhite, 1, "90° - 25.2° = 64.8°"),
             textLine(190, 167, 32, inkWhite, 1, "10Vss∙sin(25.2°) = 4.3Vss"),
             textLine(165, 185, 32, inkWhite, 1, "2∙π∙15kHz∙ 15mH = 1.41kΩ"),
             textLine(168, 197, 32, inkWhite, 1, "(1kΩ)²+(1.41kΩ)² = 1.73kΩ"),
             textLine(162, 221, 32, inkWhite, 1, "90° - 54.7° = 35.3°"),
             textLine(190, 233, 32, inkWhite, 1, "10Vss∙sin(54.7°) = 8.2Vss"),
             textLine(55, 255, 32, inkWhite, 0,
                      "Ergebnis: Die Ausgangsspannung hat bei 5kHz 4.3Vss und bei 15kHz 8.2Vss. "
                      "Das zeigt den Hochpasscharakter."),
         })
        EXPECT_TRUE(run.contains(line)) << line;
    // The high-pass moved with yBase: its resistor's upper edge at y0 - 5 = 45.
    EXPECT_EQ(screen().at(510, 45), inkWhite);
}

TEST(ExerciseSolutions, AnyKeyEndsASolutionPageAndRedrawsTheOverview) {
    for (const std::string key : {"1", "2", "3", "4"}) {
        const ProgramRun run = runTarnivelHeadless("9 a " + key + " <Space>");
        // The heading was already drawn once on the way to the solution. Only its appearance after
        // the last key shows that the overview came back.
        EXPECT_NE(traceAfterLastKey(run.trace).find(kOverviewHeading), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace tarnivel::testing

namespace tarnivel::testing {
namespace {

constexpr double kPi = 3.14159265358979;

// Three (or the given number of) significant digits with a unit prefix, the way a
// learner writes a result.
std::string threeDigits(double value, const std::string& unit, int digits = 3) {
    // The index is the power of 1000 plus 4, so "p" stands for -4, the empty prefix for 0 and "M"
    // for 2. A value must not be zero, as its logarithm has no finite value, and must fall within
    // these seven groups.
    static const char* const prefixes[] = {"p", "n", "µ", "m", "", "k", "M"};
    // Rounding down before the cast matters for small values. 0.000628 has a logarithm of about
    // -3.2, a third of that is -1.07, and floor makes it -2, the group of "µ". The cast alone
    // would give -1 and so "m".
    int group = static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3));
    double mantissa = value / std::pow(1000.0, group);
    // A mantissa that would round up to 1000 moves to the next prefix. With three digits the limit
    // is 999.5, so 999.7Ω becomes 1.00kΩ. With four digits it is 999.95, so 999.76mV stays and
    // reads 999.8mV.
    if (std::fabs(mantissa) >= 1000 - 0.5 * std::pow(10.0, 3 - digits)) mantissa /= 1000, ++group;
    // Digits before the point, counted as they will be after rounding to three digits: 99.96
    // counts as three because it is shown as 100, and 9.996 as two because it is shown as 10.0.
    const int before = std::fabs(mantissa) >= 99.95 ? 3 : std::fabs(mantissa) >= 9.995 ? 2 : 1;
    char text[32];
    // printf treats a negative precision as if none were given and would print six decimals. The
    // lower bound of 0 prevents that when fewer digits are asked for than stand before the point.
    std::snprintf(text, sizeof text, "%.*f", std::max(0, digits - before), mantissa);
    return text + std::string(prefixes[group + 4]) + unit;
}

// The value as a learner reads it back from its shown significant digits, to work the
// next step out from.
double asShown(double value, int digits = 3) {
    // The place value of the last digit kept. For 755.71 the logarithm rounds down to 2, so with
    // three digits the place is 1 and the result 756. For 0.1627 it is 0.001 and the result 0.163.
    // Zero has no such place and must not be passed.
    const double place = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - digits + 1);
    return std::round(value / place) * place;
}

std::string degrees(double radians) {
    const double d = radians * 180 / kPi;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f°", std::fabs(d) >= 99.95 ? 0 : std::fabs(d) >= 9.995 ? 1 : 2, d);
    return text;
}

// The text the page drew at (x, y), "" if none.
std::string textAt(const ProgramRun& run, int x, int y) {
    std::string found;
    // A later text at the same place replaces an earlier one, as it does on the screen. The codes
    // are turned into UTF-8 so that the result can be compared with the literals in this source.
    for (const TracedText& t : tracedTexts(traceAfterLastKey(run.trace)))
        if (t.x == x && t.y == y) found = cp437ToUtf8(t.codes);
    return found;
}

// x and y are where the text with the values begins, not where its result stands. The result is
// what follows the last "= " of that text.
struct ShownResult {
    int x, y;
    std::string result;
};

// Runs the script once and checks the end of the text at each given place. The "= " is part of the
// comparison, so an expected "13Ω" does not pass for "113Ω". Where nothing was drawn the text is
// empty and the check fails.
void expectResults(const std::string& script, const std::vector<ShownResult>& results) {
    const ProgramRun run = runTarnivelHeadless(script);
    for (const ShownResult& r : results) {
        const std::string text = textAt(run, r.x, r.y);
        EXPECT_TRUE(text.ends_with("= " + r.result)) << script << " at (" << r.x << "," << r.y << "): \"" << text
                                                     << "\" should end with " << r.result;
    }
}

TEST(ExerciseResults, ThreeSignificantDigitsWithAUnitPrefix) {
    struct Case {
        double value;
        const char* unit;
        const char* shown;
    };
    // Beside plain rounding, these cases cover the change of prefix by rounding (999.7Ω to
    // 1.00kΩ), a negative value that keeps its sign, and zero, which has no magnitude and is shown
    // without decimals.
    for (const Case& c : {Case{241.14e3, "Ω", "241kΩ"}, Case{0.62832e-3, "A", "628µA"}, Case{1.0, "V", "1.00V"},
                          Case{0.67395, "Vss", "674mVss"}, Case{15.915e3, "Ω", "15.9kΩ"}, Case{999.7, "Ω", "1.00kΩ"},
                          Case{2.6637e-6, "F", "2.66µF"}, Case{-552, "var", "-552var"}, Case{0, "W", "0W"}})
        EXPECT_EQ(exercises::quantityText(c.value, c.unit), c.shown) << c.value;
    EXPECT_EQ(exercises::quantityText(220.0529e3, "Ω", 5), "220.05kΩ");
    // With four digits 999.759mVss rounds to 999.8 and keeps its prefix, while 99.996V in the next
    // line gains a digit before the point and gives up a decimal for it.
    EXPECT_EQ(exercises::quantityText(0.999759, "Vss", 4), "999.8mVss");
    EXPECT_EQ(exercises::quantityText(99.996, "V", 4), "100.0V");
    // in the prefix of another value: the one that value is shown with, after rounding
    struct Shared {
        double value, reference;
        const char *unit, *shown;
    };
    // The reference decides the prefix and the value still gets three significant digits. 1.4642A
    // beside 0.48936A is written in mA as 1460mA, with a zero filling the place. 999.7Ω would
    // itself be shown as 1.00kΩ, so 0.5Ω beside it takes "k" as well and reads 0.000500kΩ.
    for (const Shared& c : {Shared{0.48936, 1.4642, "A", "0.489A"}, Shared{0.62832e-3, 1e-3, "A", "0.628mA"},
                            Shared{755.71, 1189.6, "Ω", "0.756kΩ"}, Shared{1.4642, 0.48936, "A", "1460mA"},
                            Shared{0.5, 999.7, "Ω", "0.000500kΩ"}})
        EXPECT_EQ(exercises::quantityTextInPrefixOf(c.value, c.reference, c.unit), c.shown) << c.value;
    EXPECT_EQ(exercises::angleText(47.56), "47.6°");
    EXPECT_EQ(exercises::angleText(1.2558), "1.26°");
    EXPECT_EQ(exercises::angleText(-18.19), "-18.2°");
    EXPECT_EQ(exercises::angleText(99.96), "100°");
}

TEST(ExerciseSolutions, ExerciseThreeWorksOutTheCouplingAtBothFrequencies) {
    const double c = 33e-9, rg = 220e3, u1 = 1;
    std::vector<ShownResult> results;
    // The second number is the row where the block for that frequency starts; the steps below are
    // placed relative to it.
    for (const auto& [f, y] : std::vector<std::pair<double, int>>{{20, 109}, {1000, 179}}) {
        // each step from the shown values before it; Z with a digit more than the results,
        // and next to Rg with two, so that Ug does not read 1Vss∙220kΩ/220kΩ
        const double xc = asShown(1 / (2 * kPi * f * c)), exactZ = std::hypot(rg, xc);
        // At 20Hz Xc is 241kΩ and Z 326.3kΩ, clearly apart from Rg, so four digits do and Ug has
        // three: 674mVss. At 1kHz Xc is 4.82kΩ, and with three digits Z would read 220kΩ like Rg.
        // Five digits make it 220.05kΩ, and Ug then gets four: 999.8mVss.
        const int zDigits = threeDigits(exactZ, "Ω") == threeDigits(rg, "Ω") ? 5 : 4, ugDigits = zDigits == 5 ? 4 : 3;
        const double z = asShown(exactZ, zDigits), ug = asShown(u1 * rg / z, ugDigits);
        results.push_back({210, y, threeDigits(xc, "Ω")});
        // The values under a root sign start 8 pixels further right and lie 16 rows below the line
        // before instead of 12, which leaves room for the sign and its bar.
        results.push_back({218, y + 16, threeDigits(z, "Ω", zDigits)});
        results.push_back({210, y + 28, threeDigits(ug, "Vss", ugDigits)});
        results.push_back({210, y + 40, threeDigits(ug / 2, "V", ugDigits)});  // the amplitude
        results.push_back({210, y + 52, degrees(std::atan(xc / rg))});
    }
    // The frequency at which Xc equals Rg, about 21.9Hz. It depends on neither of the two blocks
    // and is worked out from the data directly.
    results.push_back({210, 249, threeDigits(1 / (2 * kPi * rg * c), "Hz")});
    expectResults("9 a 3", results);
    const ProgramRun run = runTarnivelHeadless("9 a 3");
    // Written out as literals, these lines also check the formula and the values before the
    // result, which expectResults does not look at. They do not depend on the helpers above.
    for (const auto& line : {textLine(55, 149, 32, inkWhite, 1, "ûg1 = Ug1/2 ="),
                             textLine(210, 149, 32, inkWhite, 1, "674mVss/2 = 337mV"),
                             textLine(210, 207, 32, inkWhite, 1, "1Vss∙220kΩ/220.05kΩ = 999.8mVss")})
        EXPECT_TRUE(run.contains(line)) << line;
}

TEST(ExerciseSolutions, ExerciseFourWorksOutTheSeriesCapacitor) {
    const double u = 230, p1 = 70, p2 = 20, f = 50;
    // Each value feeds the next in its rounded form: 230²/70 gives 756Ω, the root of 20∙756 gives
    // 123V, and 123/756 gives 0.163A. Changing the order or leaving out a rounding can shift the
    // last digit of later results.
    const double r = asShown(u * u / p1), ur = asShown(std::sqrt(p2 * r)), i = asShown(ur / r);
    // The voltages of winding and capacitor add at right angles, so the capacitor gets the root of
    // 230² - 123², shown as 194V. Divided by 0.163A that makes 1190Ω, from which the capacitance
    // follows as 2.67µF.
    const double uc = asShown(std::sqrt(u * u - ur * ur)), xc = asShown(uc / i);
    expectResults("9 a 4", {{190, 109, threeDigits(r, "Ω")},
                            {198, 125, threeDigits(ur, "V")},
                            {190, 137, threeDigits(i, "A")},
                            {198, 153, threeDigits(uc, "V")},
                            {190, 165, threeDigits(xc, "Ω")},
                            {190, 177, threeDigits(1 / (2 * kPi * f * xc), "F")},
                            {190, 189, threeDigits(u / i, "Ω")},
                            {190, 201, degrees(std::atan(xc / r))}});
}

// A series resistor in place of Cv that gives the winding the same 20W: what it turns
// into heat and what the mains then supply, instead of a "Differenzleistung" P1 - P2.
TEST(ExerciseSolutions, ExerciseFourComparesTheCapacitorWithASeriesResistor) {
    const double u = 230, p1 = 70, p2 = 20;
    const double r = asShown(u * u / p1), ur = asShown(std::sqrt(p2 * r)), i = asShown(ur / r);
    // Voltages across two resistors in series add up directly, unlike those of resistor and
    // capacitor, so 230V - 123V = 107V remain. At 0.163A that is 656Ω. No later step needs the
    // value, so it is rounded only when written.
    const double rv = (u - ur) / i;  // Rv takes the rest of U at the same I
    // 107V times 0.163A is 17.4W. It is rounded here because the page adds the shown 17.4W to the
    // 20W of the winding.
    const double heat = asShown((u - ur) * i);
    const ProgramRun run = runTarnivelHeadless("9 a 4");
    EXPECT_TRUE(run.contains(textLine(104, 243, 32, inkWhite, 0,
                                      "Der Kondensator selbst setzt keine Wirkleistung um. Ein Vorwiderstand "
                                      "Rv = (U-UR)/I = " + threeDigits(rv, "Ω"))));
    EXPECT_TRUE(run.contains(textLine(104, 255, 32, inkWhite, 0,
                                      "gäbe der Heizwicklung zwar auch 20W, setzte aber selbst (U-UR)∙I = " +
                                          threeDigits(heat, "W") + " in Wärme um:")));
    EXPECT_TRUE(run.contains(textLine(104, 267, 32, inkWhite, 0,
                                      "Das Netz müsste dann 20W + " + threeDigits(heat, "W") + " = " +
                                          threeDigits(p2 + heat, "W") +
                                          " liefern, mit Cv nur 20W.")));
    // The texts above are built with threeDigits. Fixing the three figures as literals keeps an
    // error in that helper or in the calculation from going unnoticed.
    EXPECT_EQ(threeDigits(rv, "Ω") + " " + threeDigits(heat, "W") + " " + threeDigits(p2 + heat, "W"),
              "656Ω 17.4W 37.4W");
    EXPECT_FALSE(run.contains("Differenzleistung"));
}

TEST(ExerciseSolutions, ParallelExercisesWorkOutBranchCurrentsTotalCurrentAndPhase) {
    struct Case {
        std::string script;
        double r, u, x;  // x: the reactance from the data
        std::string supply;  // what the total current flows from
    };
    for (const Case& c : {Case{"9 b 1", 470, 230, 2 * kPi * 50 * 0.5, "dem Netz"},
                          Case{"9 b 2", 10e3, 10, 1 / (2 * kPi * 1e3 * 10e-9), "der Quelle"}}) {
        // Both exercises follow one chain, differing only in the reactance. For the coil 157Ω
        // gives 1.46A beside 0.489A and together 1.54A. For the capacitor the shown 15.9kΩ gives
        // 0.629mA, where the unrounded reactance would give 0.628mA.
        const double x = asShown(c.x), ir = asShown(c.u / c.r), ix = asShown(c.u / x), i = asShown(std::hypot(ir, ix));
        expectResults(c.script, {{185, 94, threeDigits(x, "Ω")},
                                 {185, 106, threeDigits(ir, "A")},
                                 {185, 118, threeDigits(ix, "A")},
                                 {193, 134, threeDigits(i, "A")},
                                 {185, 146, threeDigits(c.u / i, "Ω")},
                                 {185, 158, degrees(std::atan(ix / ir))}});
        const ProgramRun run = runTarnivelHeadless(c.script);
        // The closing sentence repeats the total current, so it has to show the same rounded
        // figure as the step above it. The full stop in the search text makes sure that the unit
        // ends there.
        EXPECT_NE(textAt(run, 55, 188).find("Ergebnis: Aus " + c.supply + " fließen " + threeDigits(i, "A") + "."),
                  std::string::npos)
            << c.script;
    }
}

// Inside one root or one arctan the two currents carry one prefix, that of the larger.
TEST(ExerciseSolutions, ParallelExercisesUseOnePrefixInsideARootAndAnArctan) {
    struct Case {
        std::string script, root, arctan;
    };
    // On its own 0.489A would be written 489mA and 0.629mA as 629µA. Beside the larger current
    // they take its prefix, whichever of the two branches carries it.
    for (const Case& c : {Case{"9 b 1", "(0.489A)²+(1.46A)² = 1.54A", "arctan(1.46A/0.489A) = 71.5°"},
                          Case{"9 b 2", "(1.00mA)²+(0.629mA)² = 1.18mA", "arctan(0.629mA/1.00mA) = 32.2°"}}) {
        const ProgramRun run = runTarnivelHeadless(c.script);
        EXPECT_EQ(textAt(run, 193, 134), c.root) << c.script;
        EXPECT_EQ(textAt(run, 185, 158), c.arctan) << c.script;
    }
    // The same rule on a page of set a: 756Ω is written 0.756kΩ beside 1.19kΩ.
    EXPECT_EQ(textAt(runTarnivelHeadless("9 a 4"), 190, 201), "arctan(1.19kΩ/0.756kΩ) = 57.6°");
}

TEST(ExerciseSolutions, MotorPowersAndTheirCompensation) {
    const double u = 230, i = 4, f = 50, cosPhi = 0.8, cosPhiCompensated = 0.95;
    // 230V times 4A is 920VA, of which 0.8 or 736W is active power. The root of 920² - 736² leaves
    // 552var. The last result of the first page goes back from 736 and 552 to 920VA.
    const double s = u * i, p = s * cosPhi, q = std::sqrt(s * s - p * p);
    expectResults("9 c 1", {{205, 94, threeDigits(s, "VA")},
                            {205, 106, threeDigits(p, "W")},
                            {205, 118, degrees(std::acos(cosPhi))},
                            {205, 130, threeDigits(q, "var")},
                            {213, 163, threeDigits(std::hypot(p, q), "VA")}});
    // After the compensation Q' = P∙tan phi' from the shown phi'; the capacitor at U takes
    // Qc = U^2 / Xc.
    const double sCompensated = p / cosPhiCompensated;
    // The angle is rounded in degrees, the form in which the page shows it: 18.2°. Three digits of
    // the radian value would be a different rounding, so it is turned back into radians only for
    // the tangent.
    const double phiCompensated = asShown(std::acos(cosPhiCompensated) * 180 / kPi);
    // 736W times the tangent of 18.2° leaves 242var, and the capacitor has to supply the other
    // 310var. U²/Qc then gives 171Ω and finally 18.6µF.
    const double qLeft = asShown(p * std::tan(phiCompensated * kPi / 180)), qc = asShown(asShown(q) - qLeft);
    const double xc = asShown(u * u / qc);
    expectResults("9 c 2", {{215, 94, degrees(std::acos(cosPhi))},
                            {215, 106, threeDigits(p, "W")},
                            {215, 118, threeDigits(q, "var")},
                            {215, 130, degrees(std::acos(cosPhiCompensated))},
                            {215, 142, threeDigits(qLeft, "var")},
                            {215, 154, threeDigits(qc, "var")},
                            {215, 178, threeDigits(xc, "Ω")},
                            {215, 190, threeDigits(1 / (2 * kPi * f * xc), "F")},
                            {215, 202, threeDigits(sCompensated / u, "A")}});
}

// The compensation in the order a learner works it out: phi before sin phi, Qc before
// Xc = U²/Qc, Xc before C.
TEST(ExerciseSolutions, CompensationDerivesEachStepFromTheOnesAbove) {
    const ProgramRun run = runTarnivelHeadless("9 c 2");
    // The number is the row of the formula, so the list fixes the order down the page. Row 166 is
    // missing between Qc and Xc because a sentence stands there that leads from one to the other.
    const std::vector<std::pair<int, std::string>> formulas = {
        {94, "phi = arccos(cos phi) ="}, {106, "P = U∙I∙cos phi ="}, {118, "Q = U∙I∙sin phi ="},
        {130, "phi' = arccos(cos phi') ="}, {142, "Q' = P∙tan phi' ="}, {154, "Qc = Q - Q' ="},
        {178, "Xc = U²/Qc ="}, {190, "C = 1/(2∙π∙f∙Xc) ="}, {202, "I' = P/(U∙cos phi') ="}};
    for (const auto& [y, formula] : formulas) EXPECT_EQ(textAt(run, 55, y), formula) << y;
    EXPECT_EQ(textAt(run, 55, 166), "Der Kondensator liegt an U und liefert Qc = U∙Ic = U²/Xc. Daraus:");
}

// Where the mark blinks behind an overview's prompt: as far behind it as on set a's
// overview, whose prompt "Wählen Sie 1 - 2 - 3 - 4:" at x 5 has its mark at x 180.
int markX(const std::string& prompt) {
    // The free space between the end of set a's prompt and its mark. For that prompt the function
    // gives 180 again; for a shorter one the mark moves left by exactly the difference in width.
    const int setAGap = 180 - (5 + textWidth(31, 1, "Wählen Sie 1 - 2 - 3 - 4:"));
    return 5 + textWidth(31, 1, prompt) + setAGap;
}

// The overview of a set, built like set a's: digits open the solutions, any key on a
// solution returns to the overview, a key that chooses nothing is passed over and
// Enter leads back to the menu.
TEST(ExerciseSets, DigitsOpenTheSolutionsOfASetAndEnterLeadsBackToTheMenu) {
    struct Set {
        std::string letter, overview, prompt;
        std::vector<std::string> solutions;  // the headings, by digit from "1"
    };
    // The headings are listed in the order of their digits, since the loop below turns index 0
    // into "1". An exercise added to a set needs its heading here and a new prompt.
    for (const Set& set : {
             Set{"b", "Berechnungsbeispiele zur Parallelschaltung R/L und R/C", "Wählen Sie 1 - 2:",
                 {"Widerstand und Spule parallel", "Widerstand und Kondensator parallel"}},
             Set{"c", "Berechnungsbeispiele zur Wirk-, Blind- und Scheinleistung", "Wählen Sie 1 - 2:",
                 {"Wirk-, Blind- und Scheinleistung eines Motors", "Kompensation der Blindleistung"}},
         }) {
        const std::string entry = "9 " + set.letter;
        const ProgramRun overview = runTarnivelHeadless(entry);
        EXPECT_TRUE(overview.contains(set.overview)) << entry;
        EXPECT_TRUE(overview.contains(textLine(5, 466, 31, colFooterText, 1, set.prompt))) << entry;
        for (std::size_t i = 0; i < set.solutions.size(); ++i) {
            const std::string digit = std::to_string(i + 1);
            EXPECT_TRUE(overview.contains("Zur Berechnung wählen Sie die '" + digit + "'!")) << entry;
            const ProgramRun solution = runTarnivelHeadless(entry + " " + digit);
            EXPECT_NE(traceAfterLastKey(solution.trace).find(set.solutions[i]), std::string::npos) << entry << digit;
            EXPECT_NE(traceAfterLastKey(solution.trace).find("<┘=zurück"), std::string::npos) << entry << digit;
            const ProgramRun back = runTarnivelHeadless(entry + " " + digit + " <Space>");
            EXPECT_NE(traceAfterLastKey(back.trace).find(set.overview), std::string::npos) << entry << digit;
        }
        // A digit beyond the two exercises, a letter, and the blank, which closes a solution page
        // but has no meaning on the overview.
        for (const std::string ignored : {"9", "x", "<Space>"}) {
            const ProgramRun run = runTarnivelHeadless(entry + " " + ignored);
            // Passed over means that neither a heading nor the menu is drawn after the key, while
            // the mark goes on blinking behind the prompt: the overview still stands and waits.
            EXPECT_EQ(traceAfterLastKey(run.trace).find(">>>>"), std::string::npos) << entry << " " << ignored;
            EXPECT_EQ(traceAfterLastKey(run.trace).find(kMenuTitle), std::string::npos) << entry << " " << ignored;
            EXPECT_NE(traceAfterLastKey(run.trace).find(textLine(markX(set.prompt), 466, 31, inkYellow, 1, "?")),
                      std::string::npos)
                << entry << " " << ignored;
        }
        // The "x" before Enter shows that a key passed over does not use up the one after it.
        const ProgramRun menu = runTarnivelHeadless(entry + " x <Enter>");
        EXPECT_EQ(occurrences(traceAfterLastKey(menu.trace), kMenuTitle), 1) << entry;
    }
}

// The three overviews and their eight solutions. The layout tests below loop over this list, so a
// new page is held to their rules only once it is entered here.
const std::vector<std::string> kExercisePages = {"9 a",   "9 a 1", "9 a 2", "9 a 3", "9 a 4", "9 b",
                                                  "9 b 1", "9 b 2", "9 c",   "9 c 1", "9 c 2"};
// The solution pages whose steps are laid out in a formula and a values column.
const std::vector<std::string> kStepPages = {"9 a 3", "9 a 4", "9 b 1", "9 b 2", "9 c 1", "9 c 2"};

// Every text of the exercise pages stays inside the frame, clear of the other texts and
// of the drawings.
TEST(ExercisePageLayout, TextsKeepClearOfFrameDrawingsAndEachOther) {
    for (const std::string& script : kExercisePages) {
        const ProgramRun run = runTarnivelHeadless(script);
        const std::vector<std::string> faults = layoutFaults(run.trace, "text x=60 y=2 font=31");
        // front() needs a non-empty list. The message behind << is put together only when the
        // expectation fails, and then there is at least one fault to quote.
        EXPECT_TRUE(faults.empty()) << script << ": " << faults.size() << " faults, first: " << faults.front();
    }
}

// Two free pixels between every arrow and its label: no drawing of a label's colour
// comes nearer. Set a keeps the labels its fixed drawings place nearer: the FET stage's
// "+", "12V", "2,7k" and "220k" beside their leads, the high-pass's "UR" over its arrow
// and the sketch's "Uges" beside its phasor.
TEST(ExercisePageLayout, ArrowsKeepTwoFreePixelsFromTheirLabels) {
    // Beginnings of fault messages, matched as prefixes. Most fix the label and its x and leave y
    // open, so one entry covers the same drawing at different heights on the overview and on its
    // own page.
    const std::vector<std::string> setAKeeps = {"\"+\" at (618,", "\"12V\" at (621,", "\"2,7k\" at (525,",
                                                "\"220k\" at (467,", "\"UR\" at (505,", "\"Uges\" at (477,170)"};
    for (const std::string& script : kExercisePages) {
        const ProgramRun run = runTarnivelHeadless(script);
        for (const std::string& fault : crowdedLabels(run.trace, "text x=60 y=2 font=31", 2)) {
            // The exceptions hold for the pages of set a alone. A label of the same name on a page
            // of set b or c still has to keep its distance.
            const bool kept = script.starts_with("9 a") &&
                              std::any_of(setAKeeps.begin(), setAKeeps.end(),
                                          [&](const std::string& k) { return fault.starts_with(k); });
            EXPECT_TRUE(kept) << script << ": " << fault;
        }
    }
}

// A quantity as a page writes it: "489mA", "0.47kΩ", "36.9°".
struct Quantity {
    double value;  // in the unit, the prefix applied
    std::string prefix, unit;
};

std::vector<Quantity> quantitiesIn(const std::string& text) {
    static const std::vector<std::pair<std::string, double>> prefixes = {
        {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}};
    // The first match wins, so longer units stand before the shorter ones they start with. With
    // "V" in front, "4.3Vss" and "920VA" would both be read as volts.
    static const std::vector<std::string> units = {"Vss", "var", "VA", "Hz", "Ω", "A", "V", "W", "F", "H", "°"};
    // The bound is checked first, so a position behind the end simply counts as no digit. The cast
    // is needed because bytes of UTF-8 characters can be negative as char, which isdigit does not
    // accept.
    const auto isDigit = [&](std::size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
    const auto unitAt = [&](std::size_t at) {
        for (const std::string& unit : units) {
            if (text.compare(at, unit.size(), unit) == 0) return unit;
        }
        return std::string();
    };
    std::vector<Quantity> found;
    // Each pass moves on by at least one byte: one where there is no digit, otherwise to the end
    // of the number, which is at least one digit further.
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (isDigit(end)) ++end;
        // A point belongs to the number only if a digit follows. The full stop of a sentence or of
        // a numbering such as "2. In" is left out.
        if (end < text.size() && text[end] == '.' && isDigit(end + 1)) {
            for (++end; isDigit(end);) ++end;
        }
        // First read without a prefix: "45Ω" is complete with that. In "489mA" no unit starts at
        // the "m", so the unit stays empty until the loop below finds prefix and unit together and
        // makes it 0.489 with "m" and "A".
        Quantity q{std::stod(text.substr(i, end - i)), "", unitAt(end)};
        for (const auto& [prefix, factor] : prefixes) {
            const std::string unit = text.compare(end, prefix.size(), prefix) == 0 ? unitAt(end + prefix.size()) : "";
            if (unit.empty()) continue;
            q = {q.value * factor, prefix, unit};
            break;
        }
        // Plain numbers such as the 2 in "2∙π∙f" have no unit and are dropped, so they do not take
        // part in the comparisons of prefixes and values.
        if (!q.unit.empty()) found.push_back(q);
        i = end;
    }
    return found;
}

// The parts of a text between its " = ": "arctan(1.46A/0.489A)", "71.5°".
std::vector<std::string> termsOf(const std::string& text) {
    std::vector<std::string> terms;
    std::size_t from = 0;
    // The separator includes its blanks and is skipped with its three characters. "U = 2V∙3 = 6V"
    // gives "U", "2V∙3" and "6V"; a text without it comes back whole as a single term.
    for (std::size_t at; (at = text.find(" = ", from)) != std::string::npos; from = at + 3)
        terms.push_back(text.substr(from, at - from));
    terms.push_back(text.substr(from));
    return terms;
}

// Inside one fraction, root, product or sum the quantities of one unit carry one prefix,
// so that a calculator fed with the shown digits gives the shown result.
TEST(ExercisePageLayout, OneUnitPrefixInsideOneExpression) {
    for (const std::string& script : kExercisePages) {
        const ProgramRun run = runTarnivelHeadless(script);
        for (const TracedText& t : tracedTexts(traceAfterLastKey(run.trace))) {
            const std::string text = cp437ToUtf8(t.codes);
            for (const std::string& term : termsOf(text)) {
                // Terms without an operator are passed over. "∙" and "²" are searched as whole
                // strings because they take several bytes in UTF-8: find_first_of would compare
                // single bytes, and "²" shares its first with "°". The minus needs its blanks, or
                // hyphens in words would count.
                if (term.find_first_of("/+") == std::string::npos && term.find("∙") == std::string::npos &&
                    term.find("²") == std::string::npos && term.find(" - ") == std::string::npos)
                    continue;
                const std::vector<Quantity> quantities = quantitiesIn(term);
                // Quantities of different units may differ in prefix, as in "1Vss∙220kΩ/220.05kΩ".
                // A missing prefix counts as one of its own, so "0.489A" beside "1460mA" in one
                // term would fail.
                for (const Quantity& a : quantities)
                    for (const Quantity& b : quantities)
                        EXPECT_FALSE(a.unit == b.unit && a.prefix != b.prefix) << script << ": \"" << text << "\"";
            }
        }
    }
}

// A step of a solution page: the formula at x 55 ending in "=", the values beside it.
struct Step {
    TracedText formula, values;
};

std::vector<Step> stepsOf(const std::vector<TracedText>& texts) {
    std::vector<Step> steps;
    for (const TracedText& f : texts) {
        // Sentences can start at x 55 as well, so the "=" at the end is what marks a formula.
        if (f.x != 55 || cp437ToUtf8(f.codes).back() != '=') continue;
        // Any text further right on the same row is paired with the formula. A row with several
        // such texts gives several steps, and the tests check each of them.
        for (const TracedText& v : texts)
            if (v.y == f.y && v.x > f.x) steps.push_back({f, v});
    }
    return steps;
}

// Each value a step works with was given or worked out in a line above it.
TEST(ExercisePageLayout, EveryStepUsesOnlyValuesGivenOrWorkedOutAboveIt) {
    for (const std::string& script : kStepPages) {
        const ProgramRun run = runTarnivelHeadless(script);
        const std::vector<TracedText> texts = tracedTexts(traceAfterLastKey(run.trace));
        for (const Step& step : stepsOf(texts)) {
            const std::string values = cp437ToUtf8(step.values.codes);
            // The part behind the last " = " is the new result and cannot stand above yet, so it
            // is cut off: of "674mVss/2 = 337mV" the 674mVss remains to be looked up. Without a "
            // = " the whole text is taken.
            for (const Quantity& used : quantitiesIn(values.substr(0, values.rfind(" = ")))) {
                bool known = false;
                // Any text in a higher row counts as a source, the data in the statement as well
                // as earlier results. The tolerance only absorbs binary rounding between notations
                // such as 756Ω and 0.756kΩ; a value rounded differently is not recognised.
                for (const TracedText& above : texts)
                    if (above.y < step.values.y)
                        for (const Quantity& q : quantitiesIn(cp437ToUtf8(above.codes)))
                            known = known || (q.unit == used.unit &&
                                              std::fabs(q.value - used.value) <= 1e-9 * std::fabs(q.value));
                EXPECT_TRUE(known) << script << ": \"" << values << "\" uses a value not found above it";
            }
        }
    }
}

// Between a formula and its values at least the gap the narrowest step column leaves
// ("phi = arctan(IL/IR) =" with its values at x 185).
TEST(ExercisePageLayout, ValuesStandAGapAfterTheirFormula) {
    constexpr int kNarrowestGap = 9;
    for (const std::string& script : kStepPages) {
        const ProgramRun run = runTarnivelHeadless(script);
        for (const Step& step : stepsOf(tracedTexts(traceAfterLastKey(run.trace)))) {
            // Font 32 and spacing 1 have to be those the formulas are drawn with, otherwise the
            // measured width and with it the gap would be wrong.
            const int formulaEnd = step.formula.x + textWidth(32, 1, cp437ToUtf8(step.formula.codes));
            EXPECT_GE(step.values.x - formulaEnd, kNarrowestGap) << script << ": " << cp437ToUtf8(step.formula.codes);
        }
    }
}

// A root sign's bar has free rows above it: it must not read as the line above's underline.
TEST(ExercisePageLayout, RootBarsHaveFreeRowsAboveThem) {
    // White runs shorter than kMinBar pixels are taken for strokes of letters and not for a bar.
    // kFreeRows is the height of the strip above a bar that has to be empty.
    constexpr int kMinBar = 10, kFreeRows = 4;
    // Each page listed must yield at least one bar. "9 c 2", whose formulas take no root, would
    // therefore fail here.
    for (const std::string script : {"9 a 3", "9 a 4", "9 b 1", "9 b 2", "9 c 1"}) {
        const ProgramRun run = runTarnivelHeadless(script);
        int bars = 0;
        for (const TracedText& t : tracedTexts(traceAfterLastKey(run.trace))) {
            // Keeps to the area of the worked steps: right of the margin, left of the circuit and
            // below the statement.
            if (t.x < 55 || t.x > 440 || t.y < 90) continue;
            const int right = t.x + textWidth(32, 1, cp437ToUtf8(t.codes));
            // A bar lies just above the text under it, so the six rows over the text's top are
            // searched, for a text at y 125 the rows 119 to 124.
            for (int row = t.y - 6; row < t.y; ++row) {
                // This run counts adjoining white pixels and hides the program run of the same
                // name within the loop. start remembers where the current stretch began.
                int start = t.x, run = 0;
                for (int x = t.x; x <= right; ++x) {
                    run = screen().at(x, row) == (inkWhite & 15) ? run + 1 : 0;
                    if (run == 1) start = x;
                    // A stretch is judged once, at its last pixel: as long as the next one is
                    // white too, the loop goes on. At the right edge of the text the stretch
                    // counts as ended, even if the line goes on.
                    if (run < kMinBar || (x < right && screen().at(x + 1, row) == (inkWhite & 15))) continue;
                    ++bars;
                    // The strip covers the full width of the bar, from start to x. For a bar in
                    // row 121 these are rows 117 to 120, which may hold only colour 0 or the
                    // background.
                    for (int above = row - kFreeRows; above < row; ++above)
                        for (int bx = start; bx <= x; ++bx)
                            EXPECT_TRUE(screen().at(bx, above) == 0 || screen().at(bx, above) == (colBackground & 15))
                                << script << ": the bar over \"" << cp437ToUtf8(t.codes) << "\" at row " << row
                                << " has ink at (" << bx << "," << above << ")";
                }
            }
        }
        // If no bar were found, the checks inside the loops would not run at all and the test
        // would pass without having looked at anything.
        EXPECT_GT(bars, 0) << script;
    }
}

// The rails of the parallel circuits end in the last branch, with no open ends.
TEST(ExercisePageLayout, ParallelRailsEndAtTheLastBranch) {
    constexpr int kLastBranchX = 605;
    // The second number is the height at which a circuit is drawn. The overview shows two of them,
    // at 20 and 124, while a solution page has its own at 20.
    const std::vector<std::pair<std::string, int>> circuits = {{"9 b", 20}, {"9 b", 124}, {"9 b 1", 20}, {"9 b 2", 20}};
    for (const auto& [script, yBase] : circuits) {
        // The trace is not needed here; the run is made for the picture it leaves in screen().
        runTarnivelHeadless(script);
        // The upper and the lower rail, rows 48 and 108 for a circuit at 20 and rows 152 and 212
        // for one at 124.
        for (const int rail : {yBase + 28, yBase + 88}) {
            EXPECT_EQ(screen().at(kLastBranchX, rail), inkWhite & 15) << script << " rail " << rail;
            // The rail must reach the branch at x 605 and stop there: from x 606 to 638 its row
            // may hold no white pixel. Both checks are needed, since a rail that is too short
            // would pass this one alone.
            EXPECT_EQ(countPixels(inkWhite & 15, kLastBranchX + 1, rail, 638, rail), 0) << script << " rail " << rail;
        }
    }
}

}  // namespace
}  // namespace tarnivel::testing
