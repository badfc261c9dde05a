// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the pages: each page shows its lines spelt right, and no page shows a
// doubled word, a doubled or missing letter or a wrong ending that was once there.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace tarnivel::testing {

namespace {

struct PageLine {
    const char* keys;
    const char* line;  // as the trace writes it
};

constexpr PageLine kMendedLines[] = {
    {"<F1>", "\"* Auch die Wechselstromleistungen Wirk-, Blind- und Scheinleistung werden"},
    {"2 n", "\"  Dreieck zusammengeschaltet werden.                    \""},
    {"3 b x", "\"Spannungswert bei einem be-\""},
    {"3 c", "\"Im Funkfeld ist die Wellenlänge der Abstand gleicher Feldzustände im Raum.\""},
    {"5 a x", "\"Auch hier gilt das ohmsche Gesetz:\""},
    {"5 b x", "\"Auch hier gilt das ohmsche Gesetz:\""},
};

constexpr const char* kFaults[] = {"ist ist", "über über", "zusammmen", "Spannungwert", "das ohmschen", "leistungenn"};

// Every page with its texts, the information pages and the worked exercises too.
constexpr const char* kEveryPage[] = {
    "<F1>", "<F2>", "f",     "<Enter>", "1 n",   "2 n",   "3 a x <F10>", "3 b x", "3 c <Right>", "4 x",
    "5 a x", "5 b x", "5 c x", "6 x",    "6 x 2", "7 x",   "7 x 2",       "8 x",   "9 a",         "9 a 1",
    "9 a 2", "9 a 3", "9 a 4", "9 b",    "9 c",
};

TEST(PageTexts, ShowTheirLinesSpeltRight) {
    for (const PageLine& page : kMendedLines) {
        EXPECT_TRUE(runTarnivelHeadless(page.keys).contains(page.line)) << page.keys << ": " << page.line;
    }
    for (const char* keys : kEveryPage) {
        const ProgramRun run = runTarnivelHeadless(keys);
        for (const char* fault : kFaults) EXPECT_FALSE(run.contains(fault)) << keys << ": " << fault;
    }
}

}  // namespace

}  // namespace tarnivel::testing
