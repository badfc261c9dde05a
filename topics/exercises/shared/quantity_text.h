// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Results of the worked solutions as the pages show them: three significant digits,
// a unit prefix that keeps one to three digits before the point, and the unit.
#pragma once

#include <string>
#include <string_view>

namespace tarnivel::exercises {

// The significant digits a result is shown with.
inline constexpr int kResultDigits = 3;

// 241.1e3 with "Ω" gives "241kΩ", 0.6283e-3 with "A" gives "628µA", 1.0 with "V" "1.00V";
// with five digits 220.053e3 gives "220.05kΩ".
std::string quantityText(double value, std::string_view unit, int digits = kResultDigits);
// The value with the unit prefix that `reference` is shown with, so that the two stand
// in one fraction or sum with one prefix: 0.489 beside 1.46 (A) gives "0.489A", 628e-6
// beside 1e-3 "0.628mA".
std::string quantityTextInPrefixOf(double value, double reference, std::string_view unit);
// The value as the learner reads it in quantityText or angleText with `digits`
// significant digits: the next step computes from it, so that the shown inputs give the
// shown result. 241.144e3 gives 241e3.
double shownValue(double value, int digits = kResultDigits);
// Solutions compute their steps as shown (the texts) or exactly (sketches to scale).
enum class Rounding { AsShown, Exact };
inline double stepValue(double value, Rounding rounding) {
    return rounding == Rounding::AsShown ? shownValue(value) : value;
}
// An angle in degrees with three significant digits: "47.6°", "1.26°", "90.0°".
std::string angleText(double degrees);

}  // namespace tarnivel::exercises
