// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The loop of an interactive page: draw what changes, take the key waiting or wait for
// one, act on it, record the key handlers, and, on the pages that want it, a pause and an
// end when another key came meanwhile. Keys trapped from the start do nothing until the first pass records
// their handlers: a press in the first wait only draws the page again unchanged.
#pragma once

#include <functional>
#include <span>

#include "platform/keys/keyboard.h"

namespace tarnivel::common {

struct PageLoop {
    std::function<void()> redraw;
    std::function<void(const Key&)> actOnKey;  // the page's letters and Enter
    std::function<void()> bindKeys;            // records the handlers of the trapped keys
    double pauseSeconds = 0;                   // after each key
    // How the page ends when a key is waiting after the pass; none: it is the next key.
    std::function<void()> endWhenBusy = nullptr;
};

[[noreturn]] void runPageLoop(const PageLoop& loop);

// The letters of the pages with a U and an I: "u" and "i" choose the amplitude the
// keys change, Enter leaves the page as given.
void selectOrLeave(const Key& key, void (*leave)());

// Traps the page's keys (their handlers come with the first pass).
void trapPageKeys(std::span<const int> keys);

}  // namespace tarnivel::common
