// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/text/numbers.h"

namespace tarnivel {
namespace {

// Checks the number texts the pages show: formatting by a picture of # signs, plain number text,
// and rounding.
TEST(NumberFormat, PicturesFormatAsThePagesShowThem) {
    struct Case {
        const char* picture;
        double value;
        const char* shown;
    };
    // A value too wide for its picture is shown in full behind "%": "##.#" has four places, but
    // -53.0 needs five. A leading zero is dropped if that makes it fit, so -0.5 in "#.##" gives
    // "-.50". Other characters are copied as they stand.
    const Case cases[] = {
        {"###", 1234, "%1234"},     {"###mA", 5, "  5mA"},       {"#.##", 0.754, "0.75"},
        {"##.##kΩ", 0.8, " 0.80kΩ"}, {"###.#", 502.65, "502.7"},  {"###", -5, " -5"},
        {"#.###mS", 1, "1.000mS"},   {"###V", 99.6, "100V"},      {"#kΩ", 1, "1kΩ"},
        {"###", 0, "  0"},           {"###.#°", -53.04, "-53.0°"}, {"##.#", -53.04, "%-53.0"}, {"##.##", 10.05, "10.05"},
        {"#.##", -0.5, "-.50"},      {"###", -1234, "%-1234"},    {"U=###V", 12.4, "U= 12V"},
        {"###", 0.4, "  0"},         {"###", -0.4, "  0"},         {"###V", 1e20, "%1E+20V"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.picture, c.value), c.shown) << c.picture << " " << c.value;
}

TEST(NumberFormat, NumberTextHasALeadingBlankUnlessNegative) {
    struct Case {
        double value;
        const char* shown;
    };
    // The blank takes the place of the minus sign; 1/3 shows seven significant digits.
    const Case cases[] = {{90, " 90"}, {-90, "-90"}, {0, " 0"}, {0.5, " 0.5"}, {269, " 269"},
                          {1.0 / 3, " 0.3333333"}, {-12.25, "-12.25"}, {1234567, " 1234567"}};
    for (const Case& c : cases) EXPECT_EQ(numberToText(c.value), c.shown) << c.value;
}

TEST(NumberFormat, RoundToHalvesToEvenAndFloorGoesDown) {
    // 2.5 and 3.5 are exact ties and go to the even neighbours 2 and 4.
    EXPECT_EQ(roundTo(2.5, 0), 2);
    EXPECT_EQ(roundTo(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(roundTo(1.2345, 2), 1.23);
    // Cutting off the fraction would give 0 here.
    EXPECT_EQ(floorOf(-0.5), -1);
    EXPECT_EQ(floorOf(2.99), 2);
}

}  // namespace
}  // namespace tarnivel
