// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The second choice of a topic, made with a letter on the still visible menu page: the
// pages it offers and the end of a choice that names none of them.
#pragma once

#include <initializer_list>

#include "platform/keys/keyboard.h"

namespace tarnivel::common {

// One page of a second choice: the letter that opens it and the page.
struct ChoicePage {
    const char* key;
    void (*run)();
};

// Runs the page whose letter was chosen, if there is one, and returns after it.
void runChosenPage(const Key& choice, std::initializer_list<ChoicePage> pages);

// The end of a second choice that opened no page or whose page ended: the maker banner,
// a beep, and the menu once a key is pressed.
[[noreturn]] void endSecondChoice();

}  // namespace tarnivel::common
