// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: options and their one-line errors.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnivel {

struct Options {
    int scale = 0;  // 0: the largest whole factor that fits the screen
    bool fullscreen = false;
    std::string backend = "window";  // by name (backend_factory.h); --headless: "headless"
    std::optional<std::string> keys;
    std::optional<std::string> keysFile;  // the script read from a file ("-": standard input)
    std::optional<std::string> pngFile;
    std::optional<std::string> traceFile;  // "-": standard output
    std::optional<std::string> recordFile;
    std::optional<std::string> language;  // --lang: "de" or "en"; otherwise the environment's
    bool describe = false;  // say what changes on the page, a line each, on standard output
    bool help = false;
    bool version = false;
};

// Parses the arguments after the program name; on a bad one, sets error to a one-line
// message naming it and returns nothing.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);

std::string usageText();

}  // namespace tarnivel
