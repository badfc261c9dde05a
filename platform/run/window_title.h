// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's title names the program and the page the learner is on. Pages call
// this and never learn which backend shows it (the headless one shows nothing).
#pragma once

#include <string_view>

namespace tarnivel {

// The title becomes "Tarnivel – <page>".
void showPageName(std::string_view page);

}  // namespace tarnivel
