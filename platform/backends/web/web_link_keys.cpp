// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's JavaScript asks of the program for a link to the state on screen
// (Module.linkKeys in web_library.js): the key script that leads there from the start,
// into the middle of an animation where one runs.
#include <emscripten.h>

#include <string>

#include "platform/keys/key_recording.h"

// The script as UTF-8, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarnivel_web_link_keys() {
    static std::string script;
    script = tarnivel::key_recording::scriptIntoWhatRuns();
    return script.c_str();
}
