// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a touch screen offers on a page: the page's own in its legend's order, then
// every other key once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/menu_dispatch.h"
#include "shell/page_keys.h"

namespace tarnivel {
namespace {

// Checks how touchKeysOf divides the keys between a page's own and the others. firstOf cuts a list
// to at most count entries, so a list that is too short fails the comparison instead of being read
// past its end. The second test takes the keys offered for an empty page name as the full set and
// measures every page of the menu against it.
std::vector<std::string> firstOf(const std::vector<std::string>& keys, std::size_t count) {
    return {keys.begin(), keys.begin() + static_cast<long>(std::min(count, keys.size()))};
}

TEST(TouchKeys, APageOffersItsOwnKeysInItsLegendsOrder) {
    struct Case {
        const char* page;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"Hauptmenü", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "f", "<F1>", "<F2>", "<Enter>"}},
        {"Reihenschaltung R - XL und R - XC", {"x", "1", "2", "<Up>", "<Down>", "<Left>", "<Right>", "<F3>"}},
        {"Parallelschaltung R - XL und R - XC", {"x", "1", "2", "<Up>"}},
        {"Berechnungen zu RL/RC und zur Wechselstromleistung", {"a", "b", "c", "1", "2", "3", "4"}},
        {"Wechselstromleistungen", {"x", "u", "i", "<Up>"}},
    };
    for (const Case& c : cases) {
        const TouchKeys keys = touchKeysOf(c.page);
        // Only the beginning is compared: a page may offer more keys than its case lists.
        EXPECT_EQ(firstOf(keys.page, c.first.size()), c.first) << c.page;
    }
}

TEST(TouchKeys, EveryKeyStandsOnceAndNoPageLosesOne) {
    const std::vector<std::string> everyKey = [] {
        TouchKeys keys = touchKeysOf("");
        EXPECT_TRUE(keys.page.empty());
        return keys.others;
    }();
    for (const MenuChoice& choice : menuChoices()) {
        const TouchKeys keys = touchKeysOf(choice.pageName);
        std::vector<std::string> all = keys.page;
        all.insert(all.end(), keys.others.begin(), keys.others.end());
        std::vector<std::string> sorted = all;
        std::sort(sorted.begin(), sorted.end());
        // adjacent_find sees only equal neighbours, hence the sorting. The comparison with
        // expected could not replace it: a key standing twice in everyKey as well would pass
        // there.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << choice.pageName;
        std::vector<std::string> expected = everyKey;
        std::sort(expected.begin(), expected.end());
        // Sorted on both sides, so this finds missing and additional keys, whatever their order.
        EXPECT_EQ(sorted, expected) << choice.pageName;
    }
}

}  // namespace
}  // namespace tarnivel
