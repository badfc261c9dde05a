// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/page_description.h"

#include <algorithm>
#include <cctype>

#include "platform/access/shown_values.h"
#include "platform/access/spoken_text.h"

namespace tarnivel {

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

// The units as they are said.
constexpr Reading kUnits[] = {
    {"V", "Volt"},        {"mV", "Millivolt"},     {"kV", "Kilovolt"},     {"A", "Ampere"},
    {"mA", "Milliampere"}, {"µA", "Mikroampere"},  {"Ω", "Ohm"},           {"kΩ", "Kiloohm"},
    {"MΩ", "Megaohm"},    {"Hz", "Hertz"},         {"kHz", "Kilohertz"},   {"MHz", "Megahertz"},
    {"H", "Henry"},       {"mH", "Millihenry"},    {"µH", "Mikrohenry"},   {"F", "Farad"},
    {"µF", "Mikrofarad"}, {"nF", "Nanofarad"},     {"pF", "Pikofarad"},    {"W", "Watt"},
    {"mW", "Milliwatt"},  {"kW", "Kilowatt"},      {"VA", "Voltampere"},   {"var", "Var"},
    {"s", "Sekunden"},    {"ms", "Millisekunden"}, {"µs", "Mikrosekunden"}, {"m", "Meter"},
    {"cm", "Zentimeter"}, {"km", "Kilometer"},     {"S", "Siemens"},       {"mS", "Millisiemens"},
    {"µS", "Mikrosiemens"}, {"°", "Grad"},
};

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string spaced(std::string_view letters) {
    std::string out;
    for (char c : letters) {
        if (!out.empty()) out += ' ';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

void keep(bool on) {
    described().kept = on;
    described().page = {};
}

bool kept() { return described().kept; }

void newPage(std::string_view title) {
    if (!kept()) return;
    described().page = {};
    described().groupOrder.clear();
    described().page.title = title;
}

void clear() {
    if (!kept()) return;
    described().page = {};
    described().groupOrder.clear();
}

void removeQuantity(std::string_view group, std::string_view name) {
    if (!kept()) return;
    std::erase_if(described().page.quantities, [&](const DescribedQuantity& q) { return q.group == group && q.name == name; });
}

void restore(const PageDescription& kept) {
    if (described().kept) described().page = kept;
}

void groups(std::vector<std::string> inOrder) {
    if (kept()) described().groupOrder = std::move(inOrder);
}

void quantity(std::string_view group, std::string_view name, std::string_view value, std::string_view unit) {
    if (!kept()) return;
    auto& quantities = described().page.quantities;
    DescribedQuantity q{std::string(group), std::string(name), std::string(value), std::string(unit)};
    const auto same = std::find_if(quantities.begin(), quantities.end(),
                                   [&](const DescribedQuantity& o) { return o.group == group && o.name == name; });
    if (same != quantities.end()) {
        *same = std::move(q);
        return;
    }
    const auto& order = described().groupOrder;
    const auto rank = [&](const std::string& g) { return std::find(order.begin(), order.end(), g) - order.begin(); };
    const auto after = std::find_if(quantities.rbegin(), quantities.rend(), [&](const DescribedQuantity& o) {
        return o.group == q.group || rank(o.group) <= rank(q.group);
    });
    quantities.insert(after.base(), std::move(q));
}

namespace {
// Where the unit of a field drawn with its unit begins.
std::size_t unitStart(std::string_view valueAndUnit) {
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
        same->spoken = spoken;
    } else {
        formulas.push_back({std::string(name), std::string(spoken)});
    }
}

void placedFormula(std::string_view name, int top, int bottom, std::string_view spoken) {
    if (!kept()) return;
    formula(name, spoken);
    auto& formulas = described().page.formulas;
    const auto same = std::find_if(formulas.begin(), formulas.end(), [&](const DescribedFormula& f) { return f.name == name; });
    same->top = top;
    same->bottom = bottom;
}

void removeFormula(std::string_view name) {
    if (!kept()) return;
    std::erase_if(described().page.formulas, [&](const DescribedFormula& f) { return f.name == name; });
}

void prompt(std::string_view text) {
    if (kept()) described().page.prompt = text;
}

void choices(std::vector<std::string> texts) {
    if (kept()) described().page.choices = std::move(texts);
}

void keys(std::vector<std::string> entries) {
    if (kept()) described().page.keys = std::move(entries);
}

const PageDescription& current() { return described().page; }

std::string spokenUnit(std::string_view unit) {
    for (const Reading& r : kUnits) {
        if (r.shown == unit) return std::string(r.spoken);
    }
    return std::string(unit);
}

std::string spokenName(std::string_view name) {
    if (name.starts_with('+')) return "plus " + spokenName(name.substr(1));
    if (name.starts_with('-')) return "minus " + spokenName(name.substr(1));
    if (const std::size_t open = name.find('('); open != std::string_view::npos && open > 0 && name.ends_with(')')) {
        return spokenName(name.substr(0, open)) + " von " + spokenName(name.substr(open + 1, name.size() - open - 2));
    }
    if (name == "phi" || name == "Phi") return "Phi";
    if (name == "û") return "u Dach";
    if (name.size() < 2 || !isUpper(name.front())) return std::string(name);
    const std::string_view index = name.substr(1);
    const bool letters = std::all_of(index.begin(), index.end(), [](char c) { return isUpper(c) || isLower(c); });
    if (!letters) return std::string(name);  // "U1", "F10"
    if (std::all_of(index.begin(), index.end(), isUpper) || index.size() == 1) return spaced(name);  // "XL", "Xc"
    static const std::string_view indices[] = {"ges", "eff", "max", "min", "mittel", "ss"};
    if (std::find(std::begin(indices), std::end(indices), index) == std::end(indices)) return std::string(name);  // a word
    return std::string(1, name.front()) + ' ' + std::string(index);  // "Iges", "Ueff"
}

std::string spokenNumber(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const bool betweenDigits = i > 0 && i + 1 < value.size() && isDigit(value[i - 1]) && isDigit(value[i + 1]);
        if (value[i] == ' ') continue;
        out += value[i] == '.' && betweenDigits ? ',' : value[i];
    }
    if (out.starts_with('.')) out.replace(0, 1, "0,");
    if (out.starts_with("-.")) out.replace(1, 1, "0,");
    if (out.starts_with('+')) out.erase(0, 1);
    return out;
}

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
        if (said == word) said = afterNumber ? spokenUnit(word) : spokenName(word);
        afterNumber = isDigit(word.back());
        out += (out.empty() ? "" : " ") + said;
    }
    return out;
}

std::string spoken(const DescribedQuantity& q) {
    std::string out = spokenName(q.name) + " gleich " + spokenNumber(q.value);
    if (!q.unit.empty()) out += ' ' + spokenUnit(q.unit);
    return out;
}

}  // namespace tarnivel::page_description
