// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/second_choice.h"

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/run/sound.h"
#include "shell/colours.h"
#include "shell/page_conventions.h"

namespace tarnivel::common {

void runChosenPage(const Key& choice, std::initializer_list<ChoicePage> pages) {
    for (const ChoicePage& page : pages) {
        if (choice == page.key) {
            page_description::clear();  // the menu's choices are gone; the page describes itself
            page.run();
            return;
        }
    }
}

void endSecondChoice() {
    endTopic(1, 464, 551, 478, [] {
        drawLine(552, 464, 552, 478, inkWhite);
        beep();
    });
}

}  // namespace tarnivel::common
