// The browser backend: the page on a canvas, the key events of the tab, tones through
// Web Audio. Built with Emscripten; every wait yields the tab to the browser.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/command_line.h"
#include "platform/keyboard.h"

namespace tarnivel {

std::unique_ptr<Backend> makeWebBackend(const Options& options, std::string& error);

// The program's key for a key the page queued: a script name ("<F5>", "<Up>") or one
// typed character; nothing for a character outside code page 437.
std::optional<Key> keyOfPageName(std::string_view name);

}  // namespace tarnivel
