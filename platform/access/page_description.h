// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a page says about itself, for a screen reader: its title, its quantities as the
// page draws them (name, number with the page's own rounding, unit), its formulas as
// they are said, its prompt or choice list whole and its keys as the legend names
// them. The page fills it from its own variables where it draws them; the page text
// (page_text.h) takes it in place of what it would read from the drawn texts, and
// keeps only the running text from those. The pages hand their texts in German; the
// description keeps them in the chosen language (the catalogue's titles, groups,
// prompts, choices and keys; the spoken formulas and values word by word).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

struct DescribedQuantity {
    std::string group;  // the part of the page it belongs to ("Schaltung 1"); may be empty
    std::string name;   // as drawn: "XL", "Iges", "Phi(U1)"
    std::string value;  // as drawn: "0.758", "-90", "--"
    std::string unit;   // as drawn: "kΩ", "mA", "°"; may be empty
    bool operator==(const DescribedQuantity&) const = default;
};

struct DescribedFormula {
    std::string name;    // what it gives ("Z"): a formula drawn again replaces the one of that name
    std::string spoken;  // as it is said: "Z gleich Wurzel aus R Quadrat plus XL Quadrat gleich 1,61 Kiloohm"
    // Where it is drawn, for a page that describes only some of its formulas: the drawn
    // texts whose top lies in these rows are read as this formula. top > bottom: not placed.
    int top = 1;
    int bottom = 0;
    bool operator==(const DescribedFormula&) const = default;
};

struct PageDescription {
    std::string title;
    std::vector<DescribedQuantity> quantities;  // in the page's reading order
    std::vector<DescribedFormula> formulas;
    std::string prompt;                // a question or an input prompt, whole, or what the keys now change
    std::vector<std::string> choices;  // the choices it offers, each whole
    std::vector<std::string> keys;     // the legend's entries, as it names them
    bool operator==(const PageDescription&) const = default;
    bool empty() const { return title.empty() && quantities.empty() && formulas.empty() && prompt.empty() && choices.empty(); }
    // Only placed formulas: the drawn texts stay the page's text, but where those stand.
    bool onlyPlaced() const;
};

namespace page_description {

// A page that describes itself begins with its title; what the page before described
// is forgotten. The calls cost a flag's test while no screen reader listens.
void newPage(std::string_view title);
// Forgets the description: the page text is read from the drawn texts alone.
void clear();
// Puts back a description kept from current(), for a page shown over another.
void restore(const PageDescription& kept);

// Sets a quantity: one of that group and name already there takes the new value in its
// place, a new one comes after the others of its group, and a new group after the
// others unless groups() gave it an earlier place.
void quantity(std::string_view group, std::string_view name, std::string_view value, std::string_view unit);
// The same for a field drawn with its unit ("169.2mH").
void measured(std::string_view group, std::string_view name, std::string_view valueAndUnit);
void removeQuantity(std::string_view group, std::string_view name);
// The groups in reading order, where a page draws a later group first.
void groups(std::vector<std::string> inOrder);
// spoken: in the German words of the spoken forms ("gleich", "Wurzel aus", "Kiloohm").
void formula(std::string_view name, std::string_view spoken);
void removeFormula(std::string_view name);
// A formula said in place of the drawn texts in rows top ... bottom (pixels): a root
// sign, a fraction over three lines. The page's other drawn texts are read as before.
void placedFormula(std::string_view name, int top, int bottom, std::string_view spoken);
// The prompt or question (empty: none); a new one replaces the old.
void prompt(std::string_view text);
void choices(std::vector<std::string> texts);
void keys(std::vector<std::string> entries);

// Whether the calls above are kept (page_text::follow switches them with the drawn texts).
void keep(bool on);
bool kept();

const PageDescription& current();

// ---- as it is said ----

// A unit in words where a reader would stumble: "kΩ" "Kiloohm", "mS" "Millisiemens".
std::string spokenUnit(std::string_view unit);
// A quantity's name as it is said: "XL" "X L", "Iges" "I ges", "phi" "Phi".
std::string spokenName(std::string_view name);
// A drawn number as it is said: a decimal comma.
std::string spokenNumber(std::string_view value);
// A formula as drawn ("Z²-RL²", "(1.2kΩ)²+(0.5kΩ)² = 1.3kΩ") as it is said: "Z
// Quadrat minus R L Quadrat".
std::string spokenFormula(std::string_view drawn);
// "X L gleich 0,758 Kiloohm"; in English "X L equals 0.758 kilohms".
std::string spoken(const DescribedQuantity& q);
// A number with its unit as said, for a formula's spoken form: "0,758 Kiloohm".
std::string said(std::string_view value, std::string_view unit);
// The same for a field drawn with its unit ("169.2mH": "169,2 Millihenry").
std::string said(std::string_view valueAndUnit);

}  // namespace page_description
}  // namespace tarnivel
