// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "page_layout_support.h"
#include "platform/cp437.h"
#include "platform/screen.h"
#include "shell/colours.h"
#include "topics/exercises/quantity_text.h"
#include "shell_test_support.h"
#include "test_support.h"

namespace tarnivel::testing {
namespace {

const std::string kOverviewHeading =
    ">>>>         Berechnungsbeispiele zur Reihenschaltung R/L und R/C        <<<<";
const std::string kMissingNotice = "*) <- fehlt noch, weiter mit RETURN";

std::string textLine(int x, int y, int font, int colour, int spacing, const std::string& text) {
    return "text x=" + std::to_string(x) + " y=" + std::to_string(y) + " font=" + std::to_string(font) +
           " colour=" + std::to_string(colour & 15) + " spacing=" + std::to_string(spacing) + " \"" + text + "\"";
}

TEST(ExerciseSelection, NineOffersTheThreeSeriesOfExercisesOnTheMenuPage) {
    const ProgramRun run = runTarnivelHeadless("9 <wait:1>");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.contains(textLine(60, 261, 35, inkWhite, 1, "RL/RC in Reihe = a")));
    EXPECT_TRUE(run.contains(textLine(210, 261, 35, inkWhite, 1, "RL/RC parallel = b")));
    EXPECT_TRUE(run.contains(textLine(360, 261, 35, inkWhite, 1, "P/Q/S = c")));
    EXPECT_TRUE(run.contains(textLine(450, 261, 31, inkYellow, 1, "?")));
    EXPECT_TRUE(run.contains(textLine(450, 261, 31, inkYellow, 1, "¿")));
}

// A key that chooses no set shows itself and the notice, clear of the menu's entries,
// and leads back to the menu.
TEST(ExerciseSelection, AKeyThatChoosesNoSetShowsTheNoticeAndReturnsToTheMenu) {
    for (const std::string key : {"x", "d", "1"}) {
        const ProgramRun run = runTarnivelHeadless("9 " + key + " q");
        EXPECT_TRUE(run.contains(textLine(450, 261, 31, inkYellow, 1, key))) << key;
        EXPECT_TRUE(run.contains(textLine(410, 249, 35, inkYellow, 1, "*)"))) << key;
        EXPECT_TRUE(run.contains(textLine(30, 352, 35, inkYellow, 1, kMissingNotice))) << key;
        EXPECT_FALSE(run.contains("font=31 colour=1 spacing=1 \">>>>")) << key;  // no overview
        EXPECT_EQ(occurrences(traceAfter(run.trace, kMissingNotice), kMenuTitle), 1) << key;
    }
    // On the menu page the notice and its mark cover no entry and nothing covers them.
    const ProgramRun shown = runTarnivelHeadless("9 x");
    for (const std::string& fault : layoutFaults(shown.trace, ""))
        EXPECT_TRUE(fault.find(kMissingNotice) == std::string::npos && fault.find("\"*)\"") == std::string::npos)
            << fault;
}

TEST(ExerciseSelection, EnterOnTheChoiceRowOrTheOverviewLeadsBackToTheMenu) {
    for (const std::string script : {"9 <Enter>", "9 a <Enter>", "9 a x <Enter>", "9 a 3 q <Enter>"}) {
        const ProgramRun run = runTarnivelHeadless(script);
        EXPECT_EQ(run.exitStatus, 0) << script;
        EXPECT_EQ(occurrences(run.trace, kMenuTitle), 2) << script;
        EXPECT_EQ(occurrences(traceAfterLastKey(run.trace), kMenuTitle), 1) << script;
    }
}

TEST(ExerciseOverview, ShowsTheFourExercisesWithTheirKeysAndTheFooter) {
    const ProgramRun run = runTarnivelHeadless("9 a <wait:1>");
    const std::vector<std::string> expected = {
        textLine(60, 2, 31, inkBlue, 1, kOverviewHeading),
        textLine(3, 20, 32, inkWhite, 0,
                 "1.  Die Induktivität einer Spule soll bestimmt werden.  Dazu hat man den ohmschen Widerstand"),
        textLine(17, 75, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '1'  !"),
        textLine(3, 94, 32, inkWhite, 0,
                 "2. In einer Hochpass-Schaltung sind ein Widerstand von 1kΩ mit einer Spule von 15mH"),
        textLine(18, 167, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '2'  !"),
        textLine(3, 190, 32, inkWhite, 0,
                 "3. Am Eingang einer Spannungsverstärkerschaltung mit einem N-Kanal-MOS-FET"),
        textLine(18, 260, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '3'  !"),
        textLine(18, 385, 32, inkWhite, 0, "Xc die Vorschalt-Kapazität Cv."),
        textLine(18, 415, 32, inkYellow, 1, "Zur Berechnung wählen Sie die '4'  !"),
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
    for (const std::string& line :
         {textLine(17, 30, 32, inkWhite, 0, "der Spule mit einem Multimeter zu RL=  45Ω gemessen."),
          textLine(17, 40, 32, inkWhite, 0,
                   "Legt man die Spule an  50Hz-Wechselspannung, so fließt bei  10V ein Strom von  82mA."),
          textLine(17, 60, 32, inkWhite, 0,
                   "Berechnen Sie daraus die Induktivität L und den Verlustwinkel delta (δ) .")})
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
        const std::string shown = traceAfterLastKey(page.trace);
        for (const auto& line : {textLine(60, 2, 31, inkBlue, 1, c.heading),
                                 textLine(3, 20, 32, inkWhite, 0, c.firstLine),
                                 textLine(480, 466, 31, colFooterText, 1, "<┘=zurück"),
                                 textLine(23, 85, 32, inkWhite, 0, "geg.:"), textLine(23, 97, 32, inkWhite, 0, "ges.:"),
                                 textLine(6, 109, 32, inkWhite, 0, "Lösung:")})
            EXPECT_NE(shown.find(line), std::string::npos) << c.key << ": " << line;
        EXPECT_EQ(countPixels(inkWhite, 48, 80, 48, 463), 384) << c.key;

        const ProgramRun back = runTarnivelHeadless("9 a " + c.key + " q");
        EXPECT_NE(traceAfterLastKey(back.trace).find(kOverviewHeading), std::string::npos) << c.key;
    }
}

TEST(ExerciseSolutions, ExerciseOneWorksOutInductanceAndLossAngle) {
    const ProgramRun run = runTarnivelHeadless("9 a 1");
    for (const auto& line : {
             textLine(160, 135, 32, inkWhite, 1, "= 122Ω"),
             textLine(285, 155, 32, inkWhite, 1, " = 113Ω"),
             textLine(55, 179, 32, inkWhite, 1, "L = XL/(2∙π∙f) = 113Ω/(2∙π∙ 50Hz) = 361mH"),
             textLine(55, 191, 32, inkWhite, 1, "δ = arctan(RL/XL) = arctan( 45Ω/113Ω) = 21.7°"),
             textLine(60, 2, 31, inkBlue, 1,
                      ">>>>            Induktivität und Verlustwiderstand einer Spule           <<<<"),
         })
        EXPECT_TRUE(run.contains(line)) << line;
    // The coil's equivalent circuit sits at yBase 20 on its own page too.
    EXPECT_EQ(screen().at(482, 50), inkWhite);
}

TEST(ExerciseSolutions, ExerciseTwoWorksOutBothFrequencies) {
    const ProgramRun run = runTarnivelHeadless("9 a 2");
    for (const auto& line : {
             textLine(165, 119, 32, inkWhite, 1, "2∙π∙ 5kHz∙ 15mH = 0.47kΩ"),
             textLine(168, 131, 32, inkWhite, 1, "1kΩ²+0.47kΩ² = 1.11kΩ"),
             textLine(190, 143, 32, inkWhite, 1, "arctan(0.47kΩ/1kΩ) = 25.2°"),
             textLine(162, 155, 32, inkWhite, 1, "90° - 25.2° = 64.8°"),
             textLine(190, 167, 32, inkWhite, 1, "10Vss∙sin(25.2°) = 4.3Vss"),
             textLine(165, 185, 32, inkWhite, 1, "2∙π∙15kHz∙ 15mH = 1.41kΩ"),
             textLine(168, 197, 32, inkWhite, 1, "1kΩ²+1.41kΩ² = 1.73kΩ"),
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
        EXPECT_NE(traceAfterLastKey(run.trace).find(kOverviewHeading), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace tarnivel::testing

namespace tarnivel::testing {
namespace {

constexpr double kPi = 3.14159265358979;

// Three significant digits with a unit prefix, the way a learner writes a result.
std::string threeDigits(double value, const std::string& unit) {
    static const char* const prefixes[] = {"p", "n", "µ", "m", "", "k", "M"};
    int group = static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3));
    double mantissa = value / std::pow(1000.0, group);
    if (std::fabs(mantissa) >= 999.5) mantissa /= 1000, ++group;
    const int decimals = std::fabs(mantissa) >= 99.95 ? 0 : std::fabs(mantissa) >= 9.995 ? 1 : 2;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, mantissa);
    return text + std::string(prefixes[group + 4]) + unit;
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
    for (const TracedText& t : tracedTexts(traceAfterLastKey(run.trace)))
        if (t.x == x && t.y == y) found = cp437ToUtf8(t.codes);
    return found;
}

struct ShownResult {
    int x, y;
    std::string result;
};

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
    for (const Case& c : {Case{241.14e3, "Ω", "241kΩ"}, Case{0.62832e-3, "A", "628µA"}, Case{1.0, "V", "1.00V"},
                          Case{0.67395, "Vss", "674mVss"}, Case{15.915e3, "Ω", "15.9kΩ"}, Case{999.7, "Ω", "1.00kΩ"},
                          Case{2.6637e-6, "F", "2.66µF"}, Case{-552, "var", "-552var"}, Case{0, "W", "0W"}})
        EXPECT_EQ(exercises::quantityText(c.value, c.unit), c.shown) << c.value;
    EXPECT_EQ(exercises::angleText(47.56), "47.6°");
    EXPECT_EQ(exercises::angleText(1.2558), "1.26°");
    EXPECT_EQ(exercises::angleText(-18.19), "-18.2°");
    EXPECT_EQ(exercises::angleText(99.96), "100°");
}

TEST(ExerciseSolutions, ExerciseThreeWorksOutTheCouplingAtBothFrequencies) {
    const double c = 33e-9, rg = 220e3, u1 = 1;
    std::vector<ShownResult> results;
    for (const auto& [f, y] : std::vector<std::pair<double, int>>{{20, 109}, {1000, 163}}) {
        const double xc = 1 / (2 * kPi * f * c), z = std::hypot(rg, xc);
        results.push_back({200, y, threeDigits(xc, "Ω")});
        results.push_back({208, y + 12, threeDigits(z, "Ω")});
        results.push_back({200, y + 24, threeDigits(u1 * rg / z, "Vss")});
        results.push_back({200, y + 36, degrees(std::acos(rg / z))});
    }
    results.push_back({200, 217, threeDigits(1 / (2 * kPi * rg * c), "Hz")});
    expectResults("9 a 3", results);
}

TEST(ExerciseSolutions, ExerciseFourWorksOutTheSeriesCapacitor) {
    const double u = 230, p1 = 70, p2 = 20, f = 50;
    const double r = u * u / p1, i = std::sqrt(p2 / r), ur = i * r, uc = std::sqrt(u * u - ur * ur);
    const double xc = uc / i;
    expectResults("9 a 4", {{190, 109, threeDigits(r, "Ω")},
                            {198, 121, threeDigits(ur, "V")},
                            {190, 133, threeDigits(i, "A")},
                            {198, 145, threeDigits(uc, "V")},
                            {190, 157, threeDigits(xc, "Ω")},
                            {190, 169, threeDigits(1 / (2 * kPi * f * xc), "F")},
                            {190, 181, threeDigits(u / i, "Ω")},
                            {190, 193, degrees(std::acos(ur / u))}});
}

TEST(ExerciseSolutions, ParallelExercisesWorkOutBranchCurrentsTotalCurrentAndPhase) {
    struct Case {
        std::string script;
        double r, u, x;  // x: the reactance from the data
    };
    for (const Case& c : {Case{"9 b 1", 470, 230, 2 * kPi * 50 * 0.5}, Case{"9 b 2", 10e3, 10, 1 / (2 * kPi * 1e3 * 10e-9)}}) {
        const double ir = c.u / c.r, ix = c.u / c.x, i = std::hypot(ir, ix);
        expectResults(c.script, {{185, 94, threeDigits(c.x, "Ω")},
                                 {185, 106, threeDigits(ir, "A")},
                                 {185, 118, threeDigits(ix, "A")},
                                 {193, 130, threeDigits(i, "A")},
                                 {185, 142, threeDigits(c.u / i, "Ω")},
                                 {185, 154, degrees(std::acos(ir / i))}});
    }
}

TEST(ExerciseSolutions, MotorPowersAndTheirCompensation) {
    const double u = 230, i = 4, f = 50, cosPhi = 0.8, cosPhiCompensated = 0.95;
    const double s = u * i, p = s * cosPhi, q = std::sqrt(s * s - p * p);
    expectResults("9 c 1", {{205, 94, threeDigits(s, "VA")},
                            {205, 106, threeDigits(p, "W")},
                            {205, 118, degrees(std::acos(cosPhi))},
                            {205, 130, threeDigits(q, "var")},
                            {213, 163, threeDigits(std::hypot(p, q), "VA")}});
    // After the compensation S' = P / cos phi' and Q' = sqrt(S'^2 - P^2).
    const double sCompensated = p / cosPhiCompensated;
    const double qLeft = std::sqrt(sCompensated * sCompensated - p * p), qc = q - qLeft;
    expectResults("9 c 2", {{215, 94, threeDigits(p, "W")},
                            {215, 106, threeDigits(q, "var")},
                            {215, 118, degrees(std::acos(cosPhiCompensated))},
                            {215, 130, threeDigits(qLeft, "var")},
                            {215, 142, threeDigits(qc, "var")},
                            {215, 154, threeDigits(qc / (u * u * 2 * kPi * f), "F")},
                            {215, 166, threeDigits(sCompensated / u, "A")}});
}

// The overview of a set, built like set a's: digits open the solutions, any key on a
// solution returns to the overview, a key that chooses nothing is passed over and
// Enter leads back to the menu.
TEST(ExerciseSets, DigitsOpenTheSolutionsOfASetAndEnterLeadsBackToTheMenu) {
    struct Set {
        std::string letter, overview, prompt;
        std::vector<std::string> solutions;  // the headings, by digit from "1"
    };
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
            EXPECT_TRUE(overview.contains("Zur Berechnung wählen Sie die '" + digit + "'  !")) << entry;
            const ProgramRun solution = runTarnivelHeadless(entry + " " + digit);
            EXPECT_NE(traceAfterLastKey(solution.trace).find(set.solutions[i]), std::string::npos) << entry << digit;
            EXPECT_NE(traceAfterLastKey(solution.trace).find("<┘=zurück"), std::string::npos) << entry << digit;
            const ProgramRun back = runTarnivelHeadless(entry + " " + digit + " <Space>");
            EXPECT_NE(traceAfterLastKey(back.trace).find(set.overview), std::string::npos) << entry << digit;
        }
        for (const std::string ignored : {"9", "x", "<Space>"}) {
            const ProgramRun run = runTarnivelHeadless(entry + " " + ignored);
            EXPECT_EQ(traceAfterLastKey(run.trace).find(">>>>"), std::string::npos) << entry << " " << ignored;
            EXPECT_EQ(traceAfterLastKey(run.trace).find(kMenuTitle), std::string::npos) << entry << " " << ignored;
            EXPECT_NE(traceAfterLastKey(run.trace).find(textLine(180, 466, 31, inkYellow, 1, "?")), std::string::npos)
                << entry << " " << ignored;
        }
        const ProgramRun menu = runTarnivelHeadless(entry + " x <Enter>");
        EXPECT_EQ(occurrences(traceAfterLastKey(menu.trace), kMenuTitle), 1) << entry;
    }
}

// Every text of the exercise pages stays inside the frame, clear of the other texts and
// of the drawings.
TEST(ExercisePageLayout, TextsKeepClearOfFrameDrawingsAndEachOther) {
    for (const std::string script : {"9 a", "9 a 1", "9 a 2", "9 a 3", "9 a 4", "9 b", "9 b 1", "9 b 2", "9 c", "9 c 1", "9 c 2"}) {
        const ProgramRun run = runTarnivelHeadless(script);
        const std::vector<std::string> faults = layoutFaults(run.trace, "text x=60 y=2 font=31");
        EXPECT_TRUE(faults.empty()) << script << ": " << faults.size() << " faults, first: " << faults.front();
    }
}

}  // namespace
}  // namespace tarnivel::testing
