// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/page_keys.h"

#include <algorithm>

#include "platform/text/catalogue.h"
#include "shell/menu_dispatch.h"

namespace tarnivel {

namespace {

void addKeys(std::vector<std::string>& keys, std::string_view names) {
    while (!names.empty()) {
        const std::size_t end = std::min(names.find(' '), names.size());
        const std::string name(names.substr(0, end));
        if (!name.empty() && std::find(keys.begin(), keys.end(), name) == keys.end()) keys.push_back(name);
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

void addKeys(std::vector<std::string>& keys, const MenuChoice& choice) {
    for (std::string_view names : choice.pageKeys) addKeys(keys, names);
}

// The menu's keys: those of its choices, in its order.
std::vector<std::string> menuKeys() {
    std::vector<std::string> keys;
    for (const MenuChoice& choice : menuChoices()) addKeys(keys, choice.key);
    return keys;
}

// Every key some page uses, gathered page by page: the menu, the general entries that
// come back to it (colour selection, information pages), the topics, the program end.
const std::vector<std::string>& allKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = menuKeys();
        const MenuChoice& programEnd = generalChoices().back();
        for (const MenuChoice& choice : generalChoices().first(generalChoices().size() - 1)) addKeys(all, choice);
        for (const MenuChoice& choice : topicChoices()) addKeys(all, choice);
        addKeys(all, programEnd);
        return all;
    }();
    return keys;
}

// A page's own keys, in its legend's order: a key named twice (a digit among the page's
// keys and in the number entry) stands where it is named first.
std::vector<std::string> ownKeysOf(std::string_view pageName) {
    std::vector<std::string> keys;
    for (const MenuChoice& choice : menuChoices()) {
        if (translated(choice.pageName) == pageName) addKeys(keys, choice);
    }
    return keys;
}

}  // namespace

TouchKeys touchKeysOf(std::string_view pageName) {
    TouchKeys keys{pageName == translated(kMenuPageName) ? menuKeys() : ownKeysOf(pageName), {}};
    for (const std::string& key : allKeys()) {
        if (std::find(keys.page.begin(), keys.page.end(), key) == keys.page.end()) keys.others.push_back(key);
    }
    return keys;
}

}  // namespace tarnivel
