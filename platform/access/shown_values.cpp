// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/shown_values.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/text/catalogue.h"

namespace tarnivel {

// A run of blanks, or a blank at either end, gives no empty word: a word is kept only when its end
// lies past its start.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        // When no blank is left, find gives npos, which min turns into the text's size, so the
        // last word ends there and the loop stops.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

namespace {

// "12", "-1,25", "90°" (in English "-1.25").
bool isNumber(std::string_view word) {
    // The sign has to be the one spokenLine leaves in the text: in German it has already turned
    // the point between digits into a comma.
    const char decimalSign = language() == Language::German ? ',' : '.';
    if (word.starts_with('-')) word.remove_prefix(1);
    // The degree sign is more than one byte in UTF-8, so its length is taken from the literal.
    if (word.ends_with("°")) word.remove_suffix(std::string_view("°").size());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return !word.empty() && isDigit(word.front()) && std::all_of(word.begin(), word.end(), [&](char c) { return isDigit(c) || c == decimalSign; });
}

bool isUnit(const std::string& word) {
    static const std::string units[] = {"V", "mV", "kV", "A", "mA", "µA", "Ω", "kΩ", "MΩ", "Hz", "kHz", "MHz",
                                        "H", "mH", "µH", "F", "mF", "µF", "nF", "pF", "W", "mW", "kW", "VA",
                                        "var", "s", "ms", "µs", "m", "cm", "km", "S", "mS", "µS", "°"};
    return std::find(std::begin(units), std::end(units), word) != std::end(units);
}

bool endsQuantity(const std::string& word) { return isNumber(word) || isUnit(word); }

// Where the name of a statement "name = ..." begins at words[k] (followed by "="), if
// it begins a new one: the words before end a value. An angle function is part of
// the name ("tan Phi").
std::optional<std::size_t> statementStart(const std::vector<std::string>& words, std::size_t k) {
    if (k + 1 >= words.size() || words[k + 1] != "=" || !isQuantityName(words[k])) return std::nullopt;
    std::size_t start = k;
    if (start > 0 && (words[start - 1] == "sin" || words[start - 1] == "cos" || words[start - 1] == "tan")) --start;
    // In "Uges = 100 V I = 62,3 mA" the word before "I" is the unit "V", so "I" starts a new
    // statement. In "XL = 2 mal Pi mal f mal L = ..." the word before "L" is "mal", so that "="
    // carries on the statement of "XL".
    if (start == 0 || endsQuantity(words[start - 1])) return start;
    return std::nullopt;
}

}  // namespace

bool isQuantityName(const std::string& word) {
    static const std::string words[] = {"mal", "Quadrat", "Wurzel", "aus", "Pi", "ungefähr",
                                        "times", "squared", "square", "root", "of", "approximately"};
    // isalpha needs the cast, since a negative char would be undefined. A slash marks a quotient
    // such as "U/I", and a word that closes a bracket it never opened, such as "U1)", is the tail
    // of an expression, while "Phi(U1)" passes.
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word.front())) && !isUnit(word) &&
           word.find('/') == std::string::npos && (word.back() != ')' || word.find('(') != std::string::npos) &&
           std::find(std::begin(words), std::end(words), word) == std::end(words);
}

std::vector<std::string> shownValues(const std::string& text) {
    const std::vector<std::string> words = wordsOf(text);
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (const auto start = statementStart(words, k)) starts.push_back(*start);
    }
    std::vector<std::string> values;
    for (std::size_t n = 0; n < starts.size(); ++n) {
        // A statement reaches to the word before the next one's start; the last reaches to the end
        // of the text.
        const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : words.size();
        std::size_t lastEquals = starts[n];
        for (std::size_t k = starts[n]; k < end; ++k) {
            if (words[k] == "=") lastEquals = k;
        }
        // This is 0 when the text stops at the "="; the count is tested before the words are read,
        // so no index runs past the end.
        const std::size_t resultWords = end - lastEquals - 1;
        const bool result = (resultWords == 1 && isNumber(words[lastEquals + 1])) ||
                            (resultWords == 2 && isNumber(words[lastEquals + 1]) && isUnit(words[lastEquals + 2]));
        if (!result) continue;
        std::string value;
        // The name comes from before the first "=" and the number from after the last, which drops
        // the steps between: "XL = 2 mal ... = 1,26 kΩ" becomes "XL = 1,26 kΩ".
        for (std::size_t k = starts[n]; k < end && words[k] != "="; ++k) value += words[k] + " ";
        value += "=";
        for (std::size_t k = lastEquals + 1; k < end; ++k) value += " " + words[k];
        values.push_back(value);
    }
    return values;
}


}  // namespace tarnivel
