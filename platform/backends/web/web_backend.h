// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend: the page on a canvas, the key events of the tab, tones through
// Web Audio. Built with Emscripten; every wait yields the tab to the browser.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backends/backend.h"
#include "platform/run/command_line.h"

namespace tarnivel {

std::unique_ptr<Backend> makeWebBackend(const Options& options, std::string& error);

// The keys a touch screen offers under a tab's title, blank-separated script names: the
// page's own, in its legend's order, and the others; handed to the page with each
// title, and before the first (for a title of "").
struct TouchKeyNames {
    std::string page;
    std::string others;
};
void setTouchKeysOfTitle(std::function<TouchKeyNames(const std::string& title)> keysOf);

}  // namespace tarnivel
