// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a pointer presses: every key the page draws as a key or names, found in the
// texts it shows (page_text.h), with the place on the page that presses it.
// - A menu line that ends in "= 3", "= F1", "= <─┘" or names a choice ("Xc = b") is
//   pressable as a whole, with the lines under it that belong to it.
// - In the bottom line each key cap, each function key ("F3/F4": F3 left, F4 right),
//   the Enter sign, and each letter or digit standing alone as an answer ("n/j",
//   "1 - 2 - 3 - 4") presses its key; the name just before a key cap ("U= ") too.
// - A question's answers, the letters standing alone in it and an Enter sign beside
//   them ("verlassen  j oder <┘ / n  ?"), where they are drawn.
// - On a page that goes on with any key ("weiter mit beliebiger Taste", or the end of a
//   topic's page, whose foot line then names no key), the whole page presses the space bar.
#pragma once

#include <optional>
#include <vector>

#include "platform/keys/key_names.h"

namespace tarnivel::pressable_keys {

// A place on the page (pixels, right and bottom not included) and the key it presses.
struct Pressable {
    int left = 0, top = 0, right = 0, bottom = 0;
    Key key;
    bool anywhere = false;  // the whole page, for a prompt that takes any key
    bool operator==(const Pressable&) const = default;
};

// Starts or stops following the page's texts for the pointer (a run whose backend has
// one turns it on).
void follow(bool on);

// Every pressable place on the page now.
std::vector<Pressable> pressables();

// The key a press at this page pixel presses, if any. A press a pixel or two beside a
// small target still reaches it.
std::optional<Key> keyAt(int x, int y);

// Held down, the keys that change a value repeat as on a keyboard (the arrows, F3 to F8).
bool repeatsWhenHeld(const Key& key);

}  // namespace tarnivel::pressable_keys
