// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The values a page's text shows: in "Uges = 100 V I = 62,3 mA" the two values, in a
// worked formula "XL = 2 mal Pi mal f mal L = ... = 1,26 kΩ" its result "XL = 1,26 kΩ".
// The text is as spokenLine gives it (blanks around "=", units apart from numbers).
#pragma once

#include <string>
#include <vector>

namespace tarnivel {

// Each statement "name = ... = number unit" as "name = number unit"; statements
// without a number at the end are formulas, not values.
std::vector<std::string> shownValues(const std::string& text);

// The blank-separated words of a text.
std::vector<std::string> wordsOf(const std::string& text);

// A word that names a quantity ("U1", "Phi(U1)", "XL"), not a unit, a number or a word
// of a formula ("mal", "Quadrat").
bool isQuantityName(const std::string& word);

}  // namespace tarnivel
