// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu as a screen reader hears it: each choice whole, with its key, and the
// second choices of the topics that offer them on the menu page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// The main menu: its title, every choice and the prompt.
void describeMenu();

// A topic's second choice on the menu page: "a: ..." for each, and the prompt.
void describeSecondChoice(std::vector<std::string> choices);

// A menu line as it is said (without its list mark).
std::string spokenMenuLine(std::string_view menuKey, std::size_t line);

}  // namespace tarnivel
