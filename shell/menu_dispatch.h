// SPDX-License-Identifier: GPL-3.0-or-later
// What each key of the main menu opens, and the page name the window shows meanwhile.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keys/keyboard.h"

namespace tarnivel {

using MenuAction = void (*)();

struct MenuChoice {
    MenuAction action;
    std::string_view pageName;  // as the menu names it, for the window title
    std::string_view drawing = {};  // what the topic's drawings carry, for a screen reader
};

// The window title's page name while the menu waits for a choice.
inline constexpr std::string_view kMenuPageName = "Hauptmenü";

// The menu key that opens the colour selection.
inline constexpr char kColourSelectionKey[] = "f";

// The choice of a menu key (compared case-sensitively), or nothing if it selects
// nothing. Every action leaves by a jump: back to the menu or the end of the program.
std::optional<MenuChoice> menuChoiceFor(const Key& key);

}  // namespace tarnivel
