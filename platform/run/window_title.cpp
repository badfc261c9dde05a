// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/window_title.h"

#include <string>

#include "platform/run/runtime.h"
#include "platform/text/catalogue.h"

namespace tarnivel {

void showPageName(std::string_view page) { runtime::backend().setTitle("Tarnivel – " + std::string(translated(page))); }

}  // namespace tarnivel
