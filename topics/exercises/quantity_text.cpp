// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/exercises/quantity_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarnivel::exercises {

namespace {

constexpr int kDigits = 3;
// Unit prefixes from pico to mega, each a power of 1000 above the one before.
constexpr const char* kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M"};
constexpr int kUnprefixed = 4;  // the index of ""
constexpr int kPrefixCount = sizeof kPrefixes / sizeof kPrefixes[0];

// The three digits of |value| rounded, and the power of ten of the first of them.
struct Significant {
    long digits;  // 100 ... 999
    int exponent;
};

Significant significant(double value) {
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    long digits = std::lround(std::fabs(value) / std::pow(10.0, exponent - (kDigits - 1)));
    if (digits >= 1000) {  // 999.6 rounds up to the next power of ten
        digits /= 10;
        ++exponent;
    }
    if (digits < 100) {  // the logarithm fell just short of a power of ten
        digits *= 10;
        --exponent;
    }
    return {digits, exponent};
}

// The digits with the point after the first `before` of them: "674", "15.9", "1.00",
// "0.0500" for before = -1, "2410" for before = 4.
std::string placePoint(long digits, int before) {
    std::string text = std::to_string(digits);
    if (before <= 0) return "0." + std::string(static_cast<std::size_t>(-before), '0') + text;
    if (before < kDigits) return text.substr(0, static_cast<std::size_t>(before)) + "." + text.substr(static_cast<std::size_t>(before));
    return text + std::string(static_cast<std::size_t>(before - kDigits), '0');
}

}  // namespace

std::string quantityText(double value, std::string_view unit) {
    if (value == 0) return std::string("0").append(unit);
    const Significant s = significant(value);
    const int group = std::clamp(static_cast<int>(std::floor(s.exponent / 3.0)), -kUnprefixed,
                                 kPrefixCount - 1 - kUnprefixed);
    return std::string(value < 0 ? "-" : "")
        .append(placePoint(s.digits, s.exponent - 3 * group + 1))
        .append(kPrefixes[group + kUnprefixed])
        .append(unit);
}

std::string angleText(double degrees) {
    if (degrees == 0) return "0°";
    const Significant s = significant(degrees);
    return std::string(degrees < 0 ? "-" : "").append(placePoint(s.digits, s.exponent + 1)).append("°");
}

}  // namespace tarnivel::exercises
