// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu_dispatch.h"

#include "shell/colour_selection.h"
#include "shell/information_pages.h"
#include "shell/program_end.h"

namespace tarnivel {

// Supplies the menu's general entries, joins them to the topics in one list and finds a choice
// there by the script name of a key. The tables are static, built on first use and alive until the
// program ends, so callers can hold pointers and references to them, as the menu's key handlers
// do.
std::span<const MenuChoice> generalChoices() {
    static const MenuChoice choices[] = {
        {kColourSelectionKey, runColourSelection, "Farbauswahl", {}, {"s w f c <Enter>"}, {"f"},
         {{277, 200, 31, "  Farbauswahl          "}}},
        {"<F1>", showProgramHints, "Hinweise zum Programm", {}, {"<Enter>"}, {"<F1>"},
         {{289, 200, 31, "  Hinweise zum Programm"}}, MenuOpens::whilePromptBlinks},
        {"<F2>", showPrintingHints, "Hinweise zum Drucken", {}, {"<Enter>"}, {"<F2>"},
         {{301, 200, 31, "  Hinweise zum Drucken "}}, MenuOpens::whilePromptBlinks},
        {"<Enter>", runProgramEnd, "Programmende", {}, {"j n <Enter>"}, {"<Enter>"},
         {{313, 200, 31, "  Programmende         "}}},
    };
    return choices;
}

// Holds copies of the entries, so a choice found here has a different address from the same one in
// generalChoices.
const std::vector<MenuChoice>& menuChoices() {
    static const std::vector<MenuChoice> choices = [] {
        std::vector<MenuChoice> all(topicChoices().begin(), topicChoices().end());
        all.insert(all.end(), generalChoices().begin(), generalChoices().end());
        return all;
    }();
    return choices;
}

const MenuChoice* menuChoiceFor(const Key& key) {
    const std::string name = keys::scriptName(key);
    for (const MenuChoice& choice : menuChoices()) {
        // "<F1>" is in the list but gives nullptr, as its page opens by key trap. If two choices
        // shared a key, the earlier would win, a topic before a general entry.
        if (choice.opens == MenuOpens::byChoice && choice.key == name) return &choice;
    }
    return nullptr;
}

}  // namespace tarnivel
