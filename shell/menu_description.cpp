// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu_description.h"

#include "platform/access/page_description.h"
#include "platform/access/spoken_text.h"
#include "platform/text/catalogue.h"
#include "shell/menu_dispatch.h"

namespace tarnivel {

namespace {

// Builds the spoken form of the menu from the same table that the drawn list uses, so both offer
// the same choices. For each choice the key comes first, with its angle brackets removed or Enter
// put into words, followed by its translated lines without their marks. The page is opened before
// its choices and prompt are added.
std::string spokenKey(std::string_view key) {
    if (key == "<Enter>") return std::string(translated("Eingabetaste"));
    if (key.starts_with('<') && key.ends_with('>')) return std::string(key.substr(1, key.size() - 2));
    return std::string(key);
}

// The closing colon goes because describeMenu puts ": " between lines and would otherwise double
// it.
std::string withoutMark(std::string text) {
    if (text.starts_with("* ")) text.erase(0, 2);
    if (text.ends_with(':')) text.pop_back();
    return text;
}

}  // namespace

// Lines count from 0. An unknown key or a line past the choice's last gives an empty text.
std::string spokenMenuLine(std::string_view menuKey, std::size_t line) {
    for (const MenuChoice& choice : menuChoices()) {
        if (choice.key == menuKey && line < choice.lines.size()) return withoutMark(spokenLine(translated(choice.lines[line].text)));
    }
    return {};
}

void describeMenu() {
    namespace d = page_description;
    // When no description is kept, the texts are not built at all.
    if (!d::kept()) return;
    d::newPage(kMenuPageName);
    std::vector<std::string> choices;
    for (const MenuChoice& choice : menuChoices()) {
        std::string text;
        // Lines A and B under key "1" end up as "1: A: B."; the first line gets no separator.
        for (std::size_t n = 0; n < choice.lines.size(); ++n) text += (n ? ": " : "") + spokenMenuLine(choice.key, n);
        choices.push_back(spokenKey(choice.key) + ": " + text + ".");
    }
    d::choices(std::move(choices));
    d::prompt("Auswahl: Taste der Wahl drücken.");
}

void describeSecondChoice(std::vector<std::string> choices) {
    namespace d = page_description;
    d::newPage(kMenuPageName);  // still the menu's page
    for (std::string& c : choices) c += '.';
    d::choices(std::move(choices));
    d::prompt("Auswahl: Buchstabe der Wahl, Eingabetaste: zurück zum Menü.");
}

}  // namespace tarnivel
