// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a touch screen offers on each page, by script name ("1", "<F5>", "<Up>").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnivel {

// The keys of the page with that name (the menu's, a topic's or a general entry's): the
// page's own, in the order its key legend names them, and every other key some page
// uses. A name of no page has no keys of its own.
struct TouchKeys {
    std::vector<std::string> page;
    std::vector<std::string> others;
};
TouchKeys touchKeysOf(std::string_view pageName);

}  // namespace tarnivel
