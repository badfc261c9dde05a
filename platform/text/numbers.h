// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts as the pages show them.
#pragma once

#include <string>
#include <string_view>

namespace tarnivel {

// Decimal text with up to 7 significant digits, a leading blank for values >= 0.
std::string numberToText(double value);
// Picture format: "#" a digit position, "." the decimal point, other characters copied.
// Rounded to the places after the point, right-aligned with blanks, the minus sign just
// before the first digit; a value too wide for the field is printed whole behind "%".
std::string formatNumber(std::string_view picture, double value);
// Rounds to the given number of decimals, halves to even.
double roundTo(double value, int places);
// Largest integer not above the value.
double floorOf(double value);

}  // namespace tarnivel
