// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// tarnivel in a browser tab. The page passes the key script of a deep link
// (index.html#keys=SCRIPT) as "--keys SCRIPT"; a script that does not parse is
// explained under the canvas, in German, naming the first part that is no key, and the
// program starts as if the link had none.
#include <string>
#include <string_view>
#include <vector>

#include "platform/run/app.h"
#include "platform/backends/web/web_backend.h"
#include "platform/backends/web/web_page.h"
#include "platform/run/command_line.h"
#include "platform/keys/key_script.h"
#include "shell/page_keys.h"
#include "shell/startup.h"

namespace {

// The first blank-separated part of the script that does not parse on its own.
std::string firstBadPart(std::string_view script) {
    std::size_t pos = 0;
    while (pos < script.size()) {
        const std::size_t start = script.find_first_not_of(" \t\n", pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(script.find_first_of(" \t\n", start), script.size());
        const std::string part(script.substr(start, end - start));
        std::string error;
        if (!tarnivel::KeyScript::parse(part, error)) return part;
        pos = end;
    }
    return "";
}

std::string badLinkNote(std::string_view script) {
    const std::string part = firstBadPart(script);
    std::string why = "sie nennen etwas, das keine Taste ist";
    if (part.starts_with("<wait:")) {
        why = "„" + part + "“ ist keine Wartezeit (Sekunden, höchstens 30 Tage)";
    } else if (part.starts_with("<shot:")) {
        why = "„" + part + "“ nennt kein Bild";
    } else if (part.starts_with("<")) {
        why = "„" + part + "“ ist keine Taste";
    } else if (!part.empty()) {
        why = "„" + part + "“ lässt sich nicht tippen";
    }
    return "Die Tasten des Links wurden nicht abgespielt: " + why + ". Das Programm startet normal.";
}

// The touch keys under a title "Tarnivel – <page>" (as showPageName gives it): the
// page's own first.
std::string joined(const std::vector<std::string>& keys) {
    std::string names;
    for (const std::string& key : keys) names += (names.empty() ? "" : " ") + key;
    return names;
}

tarnivel::TouchKeyNames touchKeysOfTitle(const std::string& title) {
    constexpr std::string_view kProgram = "Tarnivel – ";
    const std::string_view page = title.starts_with(kProgram) ? std::string_view(title).substr(kProgram.size()) : "";
    const tarnivel::TouchKeys keys = tarnivel::touchKeysOf(page);
    return {joined(keys.page), joined(keys.others)};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarnivel;
    std::string error;
    Options options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error).value_or(Options{});
    if (options.keys && !KeyScript::parse(*options.keys, error)) {
        tarnivel_web_note(badLinkNote(*options.keys).c_str());
        options.keys.reset();
    }
    setTouchKeysOfTitle(touchKeysOfTitle);
    options.backend = kWebBackend;
    const int status = runProgram(options, {{kWebBackend, makeWebBackend}}, runTarnivel);
    tarnivel_web_ended(status);
    return status;
}
