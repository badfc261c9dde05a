// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/numbers.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tarnivel {

// Turns numbers into text, freely or by a picture, and rounds them. The free form narrows the
// value to single precision first, so 16777217 becomes " 1.677722E+07". The picture form falls
// back on it for values too large to split into whole digits and fraction.
std::string numberToText(double value) {
    const float single = static_cast<float>(value);  // the pages compute in single precision
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(single));
    std::string text = buffer;
    const auto exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    // Only the mantissa is trimmed; the last zero of "1.5E+10" belongs to the exponent.
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    text = mantissa + (exponent == std::string::npos ? "" : text.substr(exponent));
    // Negative zero, also from a tiny negative value that narrowing turned into zero, is shown
    // without its sign.
    if (text == "-0") text = "0";
    return text.front() == '-' ? text : " " + text;
}

std::string formatNumber(std::string_view picture, double value) {
    // The digit field: a run of "#" with at most one "." among or before them.
    std::size_t start = picture.find('#');
    if (start == std::string_view::npos) return std::string(picture);
    if (start > 0 && picture[start - 1] == '.') --start;
    std::size_t end = start;
    int before = 0, after = 0;
    bool point = false;
    // A second point ends the field and goes to the suffix with whatever follows it.
    while (end < picture.size() && (picture[end] == '#' || (picture[end] == '.' && !point))) {
        if (picture[end] == '.') point = true;
        else (point ? after : before)++;
        ++end;
    }
    const std::string prefix(picture.substr(0, start)), suffix(picture.substr(end));
    constexpr double kWidestExact = 1e15;  // beyond, whole digits are no longer exact
    // NaN and the infinities must leave here too, as the casts to long long below need a finite
    // value in range.
    if (!std::isfinite(value) || std::fabs(value) >= kWidestExact) {
        std::string text = numberToText(value);
        if (text.front() == ' ') text.erase(0, 1);
        return prefix + "%" + text + suffix;
    }
    const double scale = std::pow(10.0, after);
    // Rounding before the split lets a carry reach the whole digits: 9.996 in "##.##" gives 1000,
    // hence "10.00".
    const double scaled = std::round(std::fabs(value) * scale);  // halves away from zero
    // A value that rounds to zero loses its sign: -0.001 in "#.##" gives "0.00".
    const bool negative = value < 0 && scaled != 0;
    const long long whole = static_cast<long long>(scaled / scale);
    const long long fraction = static_cast<long long>(scaled - static_cast<double>(whole) * scale + 0.5);

    std::string digits = (whole == 0 && before > 0) ? "0" : (whole == 0 ? "" : std::to_string(whole));
    std::string fractionText;
    if (point) {
        fractionText = std::to_string(fraction);
        // Restores the leading zeros of the fraction: 1.05 with two places has fraction 5, which
        // becomes "05".
        fractionText.insert(0, static_cast<std::size_t>(after) - std::min<std::size_t>(fractionText.size(), after), '0');
        fractionText = "." + fractionText;
    }
    std::string field;
    const int width = before;
    const int needed = static_cast<int>(digits.size()) + (negative ? 1 : 0);
    if (needed > width && digits == "0" && needed - 1 <= width) digits.clear();  // "-.50" still fits
    const int used = static_cast<int>(digits.size()) + (negative ? 1 : 0);
    // 123.4 in "##.#" needs three places where there are two, so it becomes "%123.4".
    if (used > width) {
        field = "%" + std::string(negative ? "-" : "") + (digits.empty() ? "0" : digits) + fractionText;
    } else {
        field = std::string(static_cast<std::size_t>(width - used), ' ') + (negative ? "-" : "") + digits + fractionText;
    }
    return prefix + field + suffix;
}

// In the default rounding mode 0.125 to two places gives 0.12, whereas formatNumber rounds it to
// 0.13.
double roundTo(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}

double floorOf(double value) { return std::floor(value); }

}  // namespace tarnivel
