// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/exercises/shared/quantity_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarnivel::exercises {

namespace {

// Unit prefixes from pico to mega, each a power of 1000 above the one before.
constexpr const char* kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M"};
constexpr int kUnprefixed = 4;  // the index of ""
constexpr int kPrefixCount = sizeof kPrefixes / sizeof kPrefixes[0];

// The `count` digits of |value| rounded, and the power of ten of the first of them.
struct Significant {
    long digits;  // 100 ... 999 for three digits
    int exponent;
};

Significant significant(double value, int count) {
    const long lowest = std::lround(std::pow(10.0, count - 1));
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    long digits = std::lround(std::fabs(value) / std::pow(10.0, exponent - (count - 1)));
    if (digits >= 10 * lowest) {  // 999.6 rounds up to the next power of ten
        digits /= 10;
        ++exponent;
    }
    if (digits < lowest) {  // the logarithm fell just short of a power of ten
        digits *= 10;
        --exponent;
    }
    return {digits, exponent};
}

// The power of 1000 whose prefix keeps one to three digits before the point.
int prefixGroup(int exponent) {
    return std::clamp(static_cast<int>(std::floor(exponent / 3.0)), -kUnprefixed, kPrefixCount - 1 - kUnprefixed);
}

// The `count` digits with the point after the first `before` of them: "674", "15.9",
// "1.00", "0.0500" for before = -1, "2410" for before = 4.
std::string placePoint(long digits, int count, int before) {
    std::string text = std::to_string(digits);
    if (before <= 0) return "0." + std::string(static_cast<std::size_t>(-before), '0') + text;
    if (before < count) return text.insert(static_cast<std::size_t>(before), 1, '.');
    return text + std::string(static_cast<std::size_t>(before - count), '0');
}

// The value in the prefix of the given power of 1000.
std::string textInGroup(double value, std::string_view unit, int count, int group) {
    const Significant s = significant(value, count);
    return std::string(value < 0 ? "-" : "")
        .append(placePoint(s.digits, count, s.exponent - 3 * group + 1))
        .append(kPrefixes[group + kUnprefixed])
        .append(unit);
}

}  // namespace

std::string quantityText(double value, std::string_view unit, int digits) {
    if (value == 0) return std::string("0").append(unit);
    return textInGroup(value, unit, digits, prefixGroup(significant(value, digits).exponent));
}

std::string quantityTextInPrefixOf(double value, double reference, std::string_view unit) {
    if (value == 0 || reference == 0) return quantityText(value, unit);
    return textInGroup(value, unit, kResultDigits, prefixGroup(significant(reference, kResultDigits).exponent));
}

double shownValue(double value, int digits) {
    if (value == 0) return 0;
    const Significant s = significant(value, digits);
    const double shown = static_cast<double>(s.digits) * std::pow(10.0, s.exponent - (digits - 1));
    return value < 0 ? -shown : shown;
}

std::string angleText(double degrees) {
    if (degrees == 0) return "0°";
    const Significant s = significant(degrees, kResultDigits);
    return std::string(degrees < 0 ? "-" : "").append(placePoint(s.digits, kResultDigits, s.exponent + 1)).append("°");
}

}  // namespace tarnivel::exercises
