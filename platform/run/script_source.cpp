// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/script_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/outputs/output_file.h"
#include "platform/run/stop_signals.h"

namespace tarnivel {

bool readScriptText(const Options& options, std::optional<std::string>& text, std::string& error) {
    text = options.keys;
    if (!options.keysFile) return true;
    const std::string& path = *options.keysFile;
    const bool standardInput = path == "-";
    int fd = standardInput ? STDIN_FILENO : -1;
    while (fd < 0 && !stop_signals::requested()) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno != EINTR) break;
    }
    int readError = errno;
    std::string contents;
    const bool whole = fd >= 0 && readToEnd(fd, contents, readError, true);
    if (fd >= 0 && !standardInput) ::close(fd);
    // A stop while the script comes (a FIFO, a terminal): the run ends at its first poll
    // point, with no keys.
    if (stop_signals::requested()) {
        text = "";
        return true;
    }
    if (!whole) {
        error = "cannot read the key script '" + path + "': " + std::strerror(readError);
        return false;
    }
    text = std::move(contents);
    return true;
}

}  // namespace tarnivel
