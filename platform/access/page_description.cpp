// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/page_description.h"

#include <algorithm>
#include <cctype>

#include "platform/access/shown_values.h"
#include "platform/access/spoken_text.h"
#include "platform/text/catalogue.h"

namespace tarnivel {

// Keeps what the current page says about itself and turns names, numbers and units into spoken
// words. One function-local static holds the flag, the page and the group order, and the setters
// change nothing until keep(true) has set the flag. Page texts are translated as they are stored,
// but a quantity's name, value and unit stay as drawn until spoken() reads them. Spoken forms are
// first built in German, then inLanguage() turns them into English where that is chosen.
// onlyPlaced() needs at least one formula, each with rows; keys alone do not make it false.
bool PageDescription::onlyPlaced() const {
    return title.empty() && quantities.empty() && prompt.empty() && choices.empty() && !formulas.empty() &&
           std::all_of(formulas.begin(), formulas.end(), [](const DescribedFormula& f) { return f.top <= f.bottom; });
}

}  // namespace tarnivel

namespace tarnivel::page_description {

namespace {

struct Described {
    bool kept = false;
    PageDescription page;
    // Translated group names, so that they compare equal to the group names stored in the
    // quantities.
    std::vector<std::string> groupOrder;
};

Described& described() {
    static Described d;
    return d;
}

struct Reading {
    std::string_view shown;
    std::string_view spoken;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The units as they are said: in German, and in English after one and after any other number.
struct UnitWords {
    std::string_view shown;
    std::string_view german;
    std::string_view one;
    std::string_view many;
};
// spokenUnit() takes the first entry whose drawn form fits, so "s" is said as "Sekunden". The
// entry "Sekunde" below it is there for inLanguage(), which looks units up by their German word
// and must know both forms.
constexpr UnitWords kUnits[] = {
    {"V", "Volt", "volt", "volts"},
    {"mV", "Millivolt", "millivolt", "millivolts"},
    {"kV", "Kilovolt", "kilovolt", "kilovolts"},
    {"A", "Ampere", "ampere", "amperes"},
    {"mA", "Milliampere", "milliampere", "milliamperes"},
    {"µA", "Mikroampere", "microampere", "microamperes"},
    {"Ω", "Ohm", "ohm", "ohms"},
    {"kΩ", "Kiloohm", "kilohm", "kilohms"},
    {"MΩ", "Megaohm", "megohm", "megohms"},
    {"Hz", "Hertz", "hertz", "hertz"},
    {"kHz", "Kilohertz", "kilohertz", "kilohertz"},
    {"MHz", "Megahertz", "megahertz", "megahertz"},
    {"H", "Henry", "henry", "henries"},
    {"mH", "Millihenry", "millihenry", "millihenries"},
    {"µH", "Mikrohenry", "microhenry", "microhenries"},
    {"F", "Farad", "farad", "farads"},
    {"µF", "Mikrofarad", "microfarad", "microfarads"},
    {"nF", "Nanofarad", "nanofarad", "nanofarads"},
    {"pF", "Pikofarad", "picofarad", "picofarads"},
    {"W", "Watt", "watt", "watts"},
    {"mW", "Milliwatt", "milliwatt", "milliwatts"},
    {"kW", "Kilowatt", "kilowatt", "kilowatts"},
    {"VA", "Voltampere", "volt-ampere", "volt-amperes"},
    {"var", "Var", "var", "vars"},
    {"s", "Sekunden", "second", "seconds"},
    {"s", "Sekunde", "second", "seconds"},
    {"ms", "Millisekunden", "millisecond", "milliseconds"},
    {"ms", "Millisekunde", "millisecond", "milliseconds"},
    {"µs", "Mikrosekunden", "microsecond", "microseconds"},
    {"m", "Meter", "metre", "metres"},
    {"cm", "Zentimeter", "centimetre", "centimetres"},
    {"km", "Kilometer", "kilometre", "kilometres"},
    {"S", "Siemens", "siemens", "siemens"},
    {"mS", "Millisiemens", "millisiemens", "millisiemens"},
    {"µS", "Mikrosiemens", "microsiemens", "microsiemens"},
    {"°", "Grad", "degree", "degrees"},
};

// The words the spoken forms are made of, German and English ("Wurzel aus" before "Wurzel").
struct Translation {
    std::string_view german;
    std::string_view english;
};
// Compared with one whole word at a time, upper and lower case kept apart. A word found neither
// here nor among the units stays as it is, which lets symbols such as "X" and "L" pass into the
// English form.
constexpr Translation kWords[] = {
    {"gleich", "equals"},    {"plus", "plus"},      {"minus", "minus"},   {"mal", "times"},
    {"durch", "over"},       {"Quadrat", "squared"}, {"Wurzel aus", "square root of"},
    {"Wurzel", "square root"}, {"von", "of"},       {"Dach", "peak"},     {"sinus", "sine"},
    {"cosinus", "cosine"},   {"tangens", "tangent"}, {"ungefähr", "approximately"}, {"Pi", "pi"},
    {"Phi", "phi"},          {"Lambda", "lambda"},  {"ges", "tot"},       {"mittel", "avg"},
    {"und", "and"},          {"ein", "one"},        {"halb", "half"},     {"arcus", "arc"},
    {"ss", "pp"},            {"unendlich", "infinity"},
};

bool english() { return language() == Language::English; }

// A spoken form made of the words above in the chosen language: a decimal point in
// English, a unit's word after one in the singular.
std::string inLanguage(std::string_view german) {
    if (!english()) return std::string(german);
    // A catalogue entry for the whole text wins over the translation word by word.
    if (const std::string_view whole = translated(german); whole != german) return std::string(whole);
    std::vector<std::string> words;
    for (std::size_t at = 0; at < german.size();) {
        // The last word has no blank after it: find() gives npos, which min() turns into the end
        // of the text.
        const std::size_t end = std::min(german.find(' ', at), german.size());
        // Two blanks in a row would give an empty word, on which word.back() below would not be
        // allowed.
        if (end > at) words.emplace_back(german.substr(at, end - at));
        at = end + 1;
    }
    std::string out;
    std::string before;  // the word before, as German
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string word = words[k];
        std::string said = word;
        // Two German words become one phrase, so "aus" is skipped here and never looked up by
        // itself.
        if (word == "Wurzel" && k + 1 < words.size() && words[k + 1] == "aus") {
            said = "square root of";
            ++k;
        } else if (isDigit(word.back())) {
            // Starts at the second character and stops before the last, so both neighbours exist:
            // "1,61" becomes "1.61".
            for (std::size_t i = 1; i + 1 < said.size(); ++i)
                if (said[i] == ',' && isDigit(said[i - 1]) && isDigit(said[i + 1])) said[i] = '.';
        } else {
            for (const Translation& r : kWords)
                if (r.german == word) said = r.english;
            // The singular needs exactly "1" before it: "1 Kiloohm" becomes "1 kilohm", while
            // "1,00 Kiloohm" becomes "1.00 kilohms".
            for (const UnitWords& u : kUnits)
                if (u.german == word) said = before == "1" ? u.one : u.many;
        }
        before = word;
        out += (out.empty() ? "" : " ") + said;
    }
    return out;
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

std::string spaced(std::string_view letters) {
    std::string out;
    for (char c : letters) {
        if (!out.empty()) out += ' ';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

// Switching either way drops the page, so a reader that starts listening gets nothing from before.
void keep(bool on) {
    described().kept = on;
    described().page = {};
}

bool kept() { return described().kept; }

void newPage(std::string_view title) {
    if (!kept()) return;
    described().page = {};
    // The order goes with the old page, so groups() has to be called after newPage().
    described().groupOrder.clear();
    described().page.title = translated(title);
}

void clear() {
    if (!kept()) return;
    described().page = {};
    described().groupOrder.clear();
}

void removeQuantity(std::string_view group, std::string_view name) {
    if (!kept()) return;
    // Quantities are stored under the translated group but the untranslated name, so just the
    // group is translated for the comparison.
    const std::string_view shownGroup = translated(group);
    std::erase_if(described().page.quantities, [&](const DescribedQuantity& q) { return q.group == shownGroup && q.name == name; });
}

void restore(const PageDescription& kept) {
    // The parameter hides the function kept(), so the flag is read from the state itself.
    if (described().kept) described().page = kept;
}

// Moves nothing already stored: the order counts when quantity() inserts a new entry, so it is set
// before the page's quantities.
void groups(std::vector<std::string> inOrder) {
    if (!kept()) return;
    for (std::string& g : inOrder) g = translated(g);
    described().groupOrder = std::move(inOrder);
}

void quantity(std::string_view group, std::string_view name, std::string_view value, std::string_view unit) {
    if (!kept()) return;
    group = translated(group);
    auto& quantities = described().page.quantities;
    DescribedQuantity q{std::string(group), std::string(name), std::string(value), std::string(unit)};
    const auto same = std::find_if(quantities.begin(), quantities.end(),
                                   [&](const DescribedQuantity& o) { return o.group == group && o.name == name; });
    // Replaced where it stands, so a changed value keeps its place in the reading order.
    if (same != quantities.end()) {
        *same = std::move(q);
        return;
    }
    const auto& order = described().groupOrder;
    // A group's position in the list; one that is not listed gets the list's size and so ranks
    // behind the listed ones.
    const auto rank = [&](const std::string& g) { return std::find(order.begin(), order.end(), g) - order.begin(); };
    const auto after = std::find_if(quantities.rbegin(), quantities.rend(), [&](const DescribedQuantity& o) {
        return o.group == q.group || rank(o.group) <= rank(q.group);
    });
    // base() of a reverse iterator is the place just after the element found, or the beginning if
    // none was found. With groups A, B listed and only B's quantities there, a new one of A finds
    // none ranked 0 or less and goes to the front.
    quantities.insert(after.base(), std::move(q));
}

namespace {
// Where the unit of a field drawn with its unit begins.
std::size_t unitStart(std::string_view valueAndUnit) {
    // "169.2mH" splits at 5. A blank counts to the number, where spokenNumber() drops it; a text
    // with no unit, such as "--", gives its own length and so an empty unit.
    return std::min(valueAndUnit.find_first_not_of(" +-0123456789.,"), valueAndUnit.size());
}
}  // namespace

void measured(std::string_view group, std::string_view name, std::string_view valueAndUnit) {
    const std::size_t unit = unitStart(valueAndUnit);
    quantity(group, name, valueAndUnit.substr(0, unit), valueAndUnit.substr(unit));
}

void formula(std::string_view name, std::string_view spoken) {
    if (!kept()) return;
    auto& formulas = described().page.formulas;
    const auto same = std::find_if(formulas.begin(), formulas.end(), [&](const DescribedFormula& f) { return f.name == name; });
    if (same != formulas.end()) {
        // Just the words are replaced: rows set by placedFormula() stay with the formula.
        same->spoken = inLanguage(spoken);
    } else {
        // The rows keep their defaults, top 1 and bottom 0, which mark the formula as not placed.
        formulas.push_back({std::string(name), inLanguage(spoken)});
    }
}

void placedFormula(std::string_view name, int top, int bottom, std::string_view spoken) {
    // Needed here as well as in formula(): while nothing is kept, formula() adds no entry and the
    // search below would end at end().
    if (!kept()) return;
    formula(name, spoken);
    auto& formulas = described().page.formulas;
    const auto same = std::find_if(formulas.begin(), formulas.end(), [&](const DescribedFormula& f) { return f.name == name; });
    // No test for end(): formula() has just made sure that an entry of this name exists.
    same->top = top;
    same->bottom = bottom;
}

void removeFormula(std::string_view name) {
    if (!kept()) return;
    std::erase_if(described().page.formulas, [&](const DescribedFormula& f) { return f.name == name; });
}

void prompt(std::string_view text) {
    if (kept()) described().page.prompt = translated(text);
}

void choices(std::vector<std::string> texts) {
    if (!kept()) return;
    for (std::string& t : texts) t = translated(t);
    described().page.choices = std::move(texts);
}

void keys(std::vector<std::string> entries) {
    if (!kept()) return;
    for (std::string& e : entries) e = translated(e);
    described().page.keys = std::move(entries);
}

// A reference to the live description, which the next setter changes. Whoever wants to restore()
// it later has to copy it first.
const PageDescription& current() { return described().page; }

// Gives the German word in either language; a unit not in the table comes back as drawn.
std::string spokenUnit(std::string_view unit) {
    for (const UnitWords& u : kUnits) {
        if (u.shown == unit) return std::string(u.german);
    }
    return std::string(unit);
}

std::string spokenName(std::string_view name) {
    if (name.starts_with('+')) return "plus " + spokenName(name.substr(1));
    if (name.starts_with('-')) return "minus " + spokenName(name.substr(1));
    // Something must stand before the bracket. In "Phi(U1)" the bracket is at 3 and the length is
    // 7, so 7 - 3 - 2 = 2 characters are taken from inside: "Phi von U1".
    if (const std::size_t open = name.find('('); open != std::string_view::npos && open > 0 && name.ends_with(')')) {
        return spokenName(name.substr(0, open)) + " von " + spokenName(name.substr(open + 1, name.size() - open - 2));
    }
    if (name == "phi" || name == "Phi") return "Phi";
    if (name == "û") return "u Dach";
    if (name.size() < 2 || !isUpper(name.front())) return std::string(name);
    const std::string_view index = name.substr(1);
    const bool letters = std::all_of(index.begin(), index.end(), [](char c) { return isUpper(c) || isLower(c); });
    if (!letters) return std::string(name);  // "U1", "F10"
    // A single letter after the capital counts as an index in either case, so "Xc" is said "X C".
    if (std::all_of(index.begin(), index.end(), isUpper) || index.size() == 1) return spaced(name);  // "XL", "Xc"
    // Longer lower-case endings are split off only if listed here, otherwise a word such as
    // "Strom" would be torn apart.
    static const std::string_view indices[] = {"ges", "tot", "eff", "max", "min", "mittel", "ss"};
    if (std::find(std::begin(indices), std::end(indices), index) == std::end(indices)) return std::string(name);  // a word
    return std::string(1, name.front()) + ' ' + std::string(index);  // "Iges", "Ueff"
}

std::string spokenNumber(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const bool betweenDigits = i > 0 && i + 1 < value.size() && isDigit(value[i - 1]) && isDigit(value[i + 1]);
        if (value[i] == ' ') continue;
        // The comma is the German form; inLanguage() makes it a point again for English.
        out += value[i] == '.' && betweenDigits ? ',' : value[i];
    }
    // A number drawn without its leading zero gets one: ".5" becomes "0,5" and, in the next line,
    // "-.5" becomes "-0,5".
    if (out.starts_with('.')) out.replace(0, 1, "0,");
    if (out.starts_with("-.")) out.replace(1, 1, "0,");
    if (out.starts_with('+')) out.erase(0, 1);
    return out;
}

// The result is German whatever the language, ready to be put into the text for formula(), which
// translates it.
std::string said(std::string_view value, std::string_view unit) {
    return unit.empty() ? spokenNumber(value) : spokenNumber(value) + ' ' + spokenUnit(unit);
}

std::string said(std::string_view valueAndUnit) {
    const std::size_t unit = unitStart(valueAndUnit);
    return said(valueAndUnit.substr(0, unit), valueAndUnit.substr(unit));
}

std::string spokenFormula(std::string_view drawn) {
    // Operators apart from their operands, a minus only between two operands.
    std::string spaced;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const char c = drawn[i];
        // A minus at the start or after a blank, "(" or "=" stays with what follows as its sign:
        // in "(-90" it is kept, in "Z²-RL²" it is set apart.
        const bool binaryMinus = c == '-' && i > 0 && drawn[i - 1] != ' ' && drawn[i - 1] != '(' && drawn[i - 1] != '=';
        if (std::string_view("+/*()").find(c) != std::string_view::npos || binaryMinus) {
            spaced += ' ';
            spaced += c;
            spaced += ' ';
        } else {
            spaced += c;
        }
    }
    static const Reading kOperators[] = {{"+", "plus"}, {"-", "minus"}, {"/", "durch"}, {"*", "mal"}, {"=", "gleich"}};
    std::string out;
    bool afterNumber = false;  // a unit follows a number; elsewhere "S" is a name
    for (const std::string& word : wordsOf(spokenLine(spaced))) {
        std::string said = word;
        for (const Reading& r : kOperators) {
            if (word == r.shown) said = r.spoken;
        }
        // A word still unchanged was no operator. After "0.5", "S" is said "Siemens"; elsewhere it
        // goes through spokenName() and stays "S".
        if (said == word) said = afterNumber ? spokenUnit(word) : spokenName(word);
        afterNumber = isDigit(word.back());
        out += (out.empty() ? "" : " ") + said;
    }
    return out;
}

std::string spoken(const DescribedQuantity& q) {
    std::string out = spokenName(translated(q.name)) + " gleich " + spokenNumber(q.value);
    if (!q.unit.empty()) out += ' ' + spokenUnit(q.unit);
    return inLanguage(out);
}

}  // namespace tarnivel::page_description
