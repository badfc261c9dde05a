// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/command_line.h"

#include <charconv>
#include <set>

namespace tarnivel {

namespace {
// Turns the argument list into Options in a single pass and supplies the help text. For each
// argument the parser first separates name from value, refuses a repeated option and settles
// whether a value is present; only then does it look at what the option means. The branches can
// therefore dereference the value unchecked, provided that a new option with a value is also added
// to takesValue. The first error ends the parse without Options.
constexpr int kLargestScale = 16;
}

// Restates facts kept elsewhere: the options in parseCommandLine() and the exit statuses in
// runProgram(), so a change there needs one here. The adjacent literals join into one string,
// hence the newline written at the end of each row.
std::string usageText() {
    return "Usage: tarnivel [OPTION]...\n"
           "An interactive teaching program on alternating current, in German or English.\n\n"
           "  --scale N       window scale factor (default: the largest that fits)\n"
           "  --fullscreen    start in full screen; Alt+Enter toggles it at any time\n"
           "  --headless      no window and no sound; a virtual clock\n"
           "  --keys SCRIPT   scripted key presses, e.g. \"3 a <Up> <wait:2> <Right>\"\n"
           "  --keys-file FILE  the script read from FILE (-: standard input)\n"
           "  --png FILE      when the run ends, write the screen (640x480) as PNG\n"
           "  --trace FILE    log each text drawn, key, tone and beep (-: standard output)\n"
           "  --record FILE   write the keys taken as a script that --keys replays\n"
           "  --lang LANG     the pages' language: de (German) or en (English); without it\n"
           "                  LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else German\n"
           "  --describe      say on standard output, a line each, what changes on the page\n"
           "                  (for a screen reader or a braille display)\n"
           "  -h, --help      show this help\n"
           "  --version       show the version\n"
           "\n"
           "Window keys:\n"
           "  Alt+Enter           full screen on or off\n"
           "  Alt+G, PrintScreen  save the page as tarnivel-NNN.png in the pictures folder\n"
           "\n"
           "SCRIPT: tokens separated by blanks: characters, one key each (3, a, 250);\n"
           "the keys <Enter> <Esc> <Space> <Backspace> <Up> <Down> <Left> <Right>\n"
           "<F1> ... <F12> <Lt>; <wait:S> (S seconds of program time pass);\n"
           "<shot:FILE> (the screen as PNG at that moment).\n"
           "\n"
           "Exit status: 0 the program ended; 1 no window, or a file not written whole;\n"
           "2 a bad option or script, or a --trace or --record file that cannot be opened;\n"
           "3 an internal error. More in man tarnivel.\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    // Names are entered after a value is cut off and -h is renamed, so "--png=a --png b" and "-h
    // --help" both count as repeats.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first '=' only: "--keys=a=b" gives the value "a=b". "--png=" gives an
        // empty value that still counts as present, so the next argument is not taken for it.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "-h") name = "--help";  // one option under two names
        // Plain words skip the insertion and reach the last branch, which calls them unexpected
        // arguments.
        if (name.starts_with("-") && !given.insert(name).second) {
            error = "option '" + name + "' given more than once";
            return std::nullopt;
        }
        const bool takesValue = name == "--scale" || name == "--keys" || name == "--keys-file" || name == "--png" ||
                                name == "--trace" || name == "--record" || name == "--lang";
        if (takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = "option '" + name + "' needs a value";
                return std::nullopt;
            }
            // Takes the next argument as it stands, even with a leading dash: "--trace -" needs
            // this, and "--png --help" names a file "--help". Advancing i keeps the loop from
            // reading the value again as an option.
            value = args[++i];
        } else if (!takesValue && value) {
            error = "option '" + name + "' takes no value";
            return std::nullopt;
        }
        if (name == "--scale") {
            int scale = 0;
            const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), scale);
            // from_chars stops at the first character that does not fit, so the end must be
            // compared too: "4x" parses as 4 but leaves the x and is refused. An empty value or
            // one too large for int is caught through ec.
            if (ec != std::errc{} || end != value->data() + value->size() || scale < 1 || scale > kLargestScale) {
                error = "option '--scale' wants a whole number from 1 to " + std::to_string(kLargestScale) +
                        ", not '" + *value + "'";
                return std::nullopt;
            }
            options.scale = scale;
        } else if (name == "--keys") {
            // An empty script is accepted here, unlike an empty file name, and still counts as
            // given in the check against --keys-file.
            options.keys = *value;
        } else if (name == "--png" || name == "--trace" || name == "--record" || name == "--keys-file") {
            if (value->empty()) {
                error = "option '" + name + "' needs a file name";
                return std::nullopt;
            }
            (name == "--png"         ? options.pngFile
             : name == "--trace"     ? options.traceFile
             : name == "--keys-file" ? options.keysFile
                                     : options.recordFile) = *value;
        } else if (name == "--lang") {
            // The comparison is exact, so "DE" or "de_DE" is refused.
            if (*value != "de" && *value != "en") {
                error = "option '--lang' wants de or en, not '" + *value + "'";
                return std::nullopt;
            }
            options.language = *value;
        } else if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--describe") {
            options.describe = true;
        } else if (name == "--headless") {
            options.backend = "headless";
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else {
            error = (name.starts_with("-") ? "unknown option '" : "unexpected argument '") + name + "' (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.keys && options.keysFile) {
        error = "options '--keys' and '--keys-file' both give the script; give one";
        return std::nullopt;
    }
    return options;
}

}  // namespace tarnivel
