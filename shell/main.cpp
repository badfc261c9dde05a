// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// tarnivel: the program's entry. Reads the command line, opens the window (or runs
// headless) and starts the program.
#include <iostream>
#include <string>
#include <vector>

#include "platform/run/app.h"
#include "platform/run/command_line.h"
#include "platform/run/error_line.h"
#include "platform/run/stop_signals.h"
#include "platform/outputs/output_file.h"
#include "platform/backends/window_loader.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    using namespace tarnivel;
    stop_signals::install();  // before anything else: a stop at once still ends in order
    std::string error;
    const auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        reportError(error);
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return closeStandardOutput(0);
    }
    if (options->version) {
        std::cout << "tarnivel " << TARNIVEL_VERSION << '\n';
        return closeStandardOutput(0);
    }
    return closeStandardOutput(runProgram(*options, {{kWindowBackend, loadWindowBackend}}, runTarnivel));
}
