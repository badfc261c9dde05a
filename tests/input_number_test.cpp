// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/run/clock.h"
#include "platform/keys/input_number.h"
#include "platform/text/text_cells.h"
#include "tests/support/test_support.h"

namespace tarnivel {
namespace {

// The whole text has to be one number: a comma stands for the decimal point, outer blanks are
// ignored and an empty entry counts as 0. An exponent too large for a double is refused, not
// turned into infinity.
TEST(TypedNumber, AcceptsNumbersWithPointOrCommaAndRejectsText) {
    struct Case {
        const char* typed;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"12", true, 12},   {"-3,5", true, -3.5}, {" 0.25 ", true, 0.25}, {"", true, 0},     {"1e3", true, 1000},
        {",5", true, 0.5},  {"abc", false, 0},    {"1,2,3", false, 0},    {"-", false, 0},   {"nan", false, 0},
        {"inf", false, 0},  {"5V", false, 0},     {"1e999", false, 0},    {"+7", true, 7},
    };
    for (const Case& c : cases) {
        // No accepted case expects -1, so a parser that returns true without storing a result
        // fails here.
        double value = -1;
        EXPECT_EQ(parseTypedNumber(c.typed, value), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
        }
    }
}

TEST(InputNumber, TextThatIsNoNumberIsAskedForAgainBehindTheSamePrompt) {
    // "xy" is refused at the first <Enter>; the second entry, 42,5 with its last digit replaced,
    // reads 42,7.
    testing::freshRun("x y <Enter> 4 2 , 5 <Backspace> 7 <Enter>");
    setTextCursor(28, 43);
    const long before = currentTick();
    EXPECT_DOUBLE_EQ(inputNumber("?"), 42.7);
    EXPECT_GT(currentTick(), before);  // the beep for "xy" took its time
    EXPECT_EQ(textCursorRow(), 28);
    testing::endRun();
}

}  // namespace
}  // namespace tarnivel
