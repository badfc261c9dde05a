// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program: the question after Enter in the menu, its tones and its
// three outcomes.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

using testing::kMenuTitle;
using testing::occurrences;
using testing::runTarnivelHeadless;
using testing::traceAfter;
using testing::traceAfterLastKey;

// Both sequences start at the word "tone", without the "@" prefix of their first line, because the
// closing one is compared with a substring that begins at that word. The closing tones are the
// opening pitches in reverse (698, 440, 1046 becomes 1046, 440, 698), while the lengths stay 3, 3,
// 5.
const std::string kOpeningTones = "tone hz=698 ticks=3\n@8 tone hz=440 ticks=3\n@8 tone hz=1046 ticks=5\n";
const std::string kClosingTones = "tone hz=1046 ticks=3\n@16 tone hz=440 ticks=3\n@16 tone hz=698 ticks=5\n";
const std::string kQuestion =
    R"(text x=50 y=440 font=31 colour=12 spacing=1 "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ")";

TEST(ProgramEnd, SoundsWhileItAsksWithTheEnterSignInTheGap) {
    const auto run = runTarnivelHeadless("<Enter>");
    const std::string afterEnter = traceAfter(run.trace, " key <Enter>");
    const auto tones = afterEnter.find(kOpeningTones);
    ASSERT_NE(tones, std::string::npos) << afterEnter;
    EXPECT_GT(afterEnter.find(kQuestion), tones) << "queued first, sounding while the question shows";
    // The sign is three separate glyphs, each with its own trace line, drawn from x 425 to 435 at
    // slightly different heights over the spaces kQuestion leaves after "oder".
    EXPECT_TRUE(run.contains(R"(text x=425 y=443 font=31 colour=12 spacing=1 "•")"));
    EXPECT_TRUE(run.contains(R"(text x=429 y=440 font=31 colour=12 spacing=1 "─")"));
    EXPECT_TRUE(run.contains(R"(text x=435 y=439 font=31 colour=12 spacing=1 "┘")"));
}

TEST(ProgramEnd, YesEndsWithTheClosingTonesNoGoesBackAnyOtherKeyEndsAtOnce) {
    // Two traces tell the outcomes apart: closing tones mean yes, a new menu title means no, and
    // neither means any other key.
    enum class Outcome { EndsWithTones, BackToMenu, EndsAtOnce };
    struct Case {
        std::string answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"j", Outcome::EndsWithTones}, {"J", Outcome::EndsWithTones}, {"<Enter>", Outcome::EndsWithTones},
        {"n", Outcome::BackToMenu},    {"N", Outcome::BackToMenu},    {"x", Outcome::EndsAtOnce},
        {"<F1>", Outcome::EndsAtOnce},
    };
    for (const Case& c : cases) {
        const auto run = runTarnivelHeadless("<Enter> " + c.answer);
        // The status is 0 for all three outcomes, so it cannot distinguish them.
        EXPECT_EQ(run.exitStatus, 0) << c.answer;
        // The answer is read at the end of the prompt cycle in which it came.
        EXPECT_TRUE(run.contains(R"(text x=560 y=440 font=31 colour=12 spacing=0 "¿")")) << c.answer;
        // Cutting at the last key drops the opening tones and the first menu title, which would
        // otherwise match the searches below.
        const std::string afterAnswer = traceAfterLastKey(run.trace);
        switch (c.outcome) {
            case Outcome::EndsWithTones:
                // The substring runs to the end of the trace, so equality also requires that
                // nothing follows the last closing tone.
                EXPECT_EQ(afterAnswer.substr(afterAnswer.find("tone")), kClosingTones) << c.answer;
                break;
            case Outcome::BackToMenu:
                EXPECT_EQ(afterAnswer.find("tone"), std::string::npos) << c.answer;
                EXPECT_EQ(occurrences(afterAnswer, kMenuTitle), 1) << c.answer;
                break;
            case Outcome::EndsAtOnce:
                EXPECT_EQ(afterAnswer.find("tone"), std::string::npos) << c.answer;
                EXPECT_EQ(afterAnswer.find(kMenuTitle), std::string::npos) << c.answer;
                break;
        }
    }
}

}  // namespace
}  // namespace tarnivel
