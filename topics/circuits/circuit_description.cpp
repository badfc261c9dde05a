// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_description.h"

#include <string>

#include "platform/access/page_description.h"
#include "topics/circuits/circuit_values.h"

namespace tarnivel::circuits {

// Takes circuit 2's covered entries out of the page description and swaps the prompt while
// showText runs, then puts the old prompt back; the removed entries are not added again here, as
// restoring them is showText's part.
void describedWhileInstructionsShow(std::initializer_list<std::string_view> coveredQuantities,
                                    std::initializer_list<std::string_view> coveredFormulas, const std::function<void()>& showText) {
    namespace d = page_description;
    const std::string group = circuitGroupName(CircuitKind::RC);
    for (std::string_view name : coveredQuantities) d::removeQuantity(group, name);
    for (std::string_view name : coveredFormulas) d::removeFormula(group + " " + std::string(name));
    // Must be a copy taken before the next call replaces the prompt.
    const std::string keysNote = d::current().prompt;
    d::prompt("Anleitung zur Darstellung der Zeigerbilder: weiter mit Eingabetaste.");
    showText();
    d::prompt(keysNote);
}

}  // namespace tarnivel::circuits
