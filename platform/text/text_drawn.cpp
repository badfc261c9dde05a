// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/text_drawn.h"

#include <vector>

namespace tarnivel::text_drawn {

namespace {
// Keeps the listeners and calls them in the order they were added. The list is a function-local
// static, so listen also works while other files' statics are being initialised.
std::vector<Listener>& listeners() {
    static std::vector<Listener> l;
    return l;
}
}  // namespace

bool listen(Listener listener) {
    listeners().push_back(listener);
    return true;
}

void tell(const DrawnText& text) {
    for (Listener listener : listeners()) listener(text);
}

}  // namespace tarnivel::text_drawn
