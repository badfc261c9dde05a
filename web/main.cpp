// SPDX-License-Identifier: GPL-3.0-or-later
// tarnivel in a browser tab. The page passes the key script of a deep link
// (index.html#keys=SCRIPT) as "--keys SCRIPT"; a script that does not parse is
// explained under the canvas and the program starts as if the link had none.
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/backends/web/web_backend.h"
#include "platform/backends/web/web_page.h"
#include "platform/command_line.h"
#include "platform/key_script.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    using namespace tarnivel;
    std::string error;
    Options options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error).value_or(Options{});
    if (options.keys && !KeyScript::parse(*options.keys, error)) {
        tarnivel_web_note(("Die Tasten des Links wurden nicht abgespielt (" + error + "); das Programm startet normal.").c_str());
        options.keys.reset();
    }
    const int status = runProgram(options, makeWebBackend, runTarnivel);
    tarnivel_web_ended(status);
    return status;
}
