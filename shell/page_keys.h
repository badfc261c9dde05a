// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a touch screen offers on each page, by script name ("1", "<F5>", "<Up>").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// The keys of the page with that name (the menu's, a topic's or a general entry's):
// the page's own first, as its key legend names them, then every other key some page
// uses. A name of no page has all keys in that order.
std::vector<std::string> touchKeysOf(std::string_view pageName);

}  // namespace tarnivel
