// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What each key of the main menu opens: the menu's choices, one table for the topics
// (filled in topics/page_registry.cpp) and one for the menu's general entries. The
// menu draws its list from them, takes the learner's key with them and names the page
// in the window; the touch keys, the tests, the monkey and the benchmarks read them too.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/keys/keyboard.h"

namespace tarnivel {

using MenuAction = void (*)();

// A line of the menu's list: its place, its font and its text.
struct MenuLine {
    int y, x, font;
    const char* text;
};

// How the menu opens a choice: by the key it waits for, or while its prompt blinks
// (the key is trapped and its page shown over the menu, which goes on waiting).
enum class MenuOpens { byChoice, whilePromptBlinks };

struct MenuChoice {
    std::string_view key;          // the key's script name ("1", "f", "<F1>", "<Enter>")
    MenuAction action;
    std::string_view pageName;     // as the menu names it, for the window title
    std::string_view drawing;      // what the topic's drawings carry, for a screen reader
    std::vector<std::string_view> pageKeys;  // the keys its pages name: script names, blank-separated
    std::vector<std::string_view> pages;  // the key paths from the menu that open each of its pages
    std::vector<MenuLine> lines;   // its lines in the menu's list; its key stands beside the first
    MenuOpens opens = MenuOpens::byChoice;
};

// The window title's page name while the menu waits for a choice.
inline constexpr std::string_view kMenuPageName = "Hauptmenü";

// The menu key that opens the colour selection.
inline constexpr char kColourSelectionKey[] = "f";

// The topics, in the menu's order (topics/page_registry.cpp).
std::span<const MenuChoice> topicChoices();
// The menu's general entries under "Allgemeines": colour selection, information pages,
// program end.
std::span<const MenuChoice> generalChoices();
// Both, the topics first: every choice the menu offers, in its order.
const std::vector<MenuChoice>& menuChoices();

// The choice the menu's prompt takes for a key (compared case-sensitively), or nullptr
// if it selects nothing. Every action leaves by a jump: back to the menu or the end of
// the program.
const MenuChoice* menuChoiceFor(const Key& key);

}  // namespace tarnivel
