// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Files the program writes (pictures, traces), so that a failure never leaves a partial
// file under the name asked for and is never taken for success. A regular file is
// written into an unnamed file in the same folder (where the file system has them,
// else a short temporary name there) and linked into place only after every write and
// the close succeeded, so nothing is left behind whatever ends the process. A symbolic
// link is followed: its target is written. An existing file in a folder that takes no
// new file is written in place, and a device or a pipe (/dev/stdout, a FIFO) directly.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace tarnivel {

struct StagedOutput {
    std::string path;       // the name asked for
    std::string target;     // the file it names, symbolic links followed
    std::string writePath;  // where the contents go until they are complete
    int unnamedFd = -1;     // the unnamed file writePath reaches, if there is one
    bool replaces = false;  // the contents go in place of target once complete
};

// Prepares to write path. On a folder, a file that may not be written or a folder that
// takes no new file, returns false and a one-line reason.
[[nodiscard]] bool stageOutput(const std::string& path, StagedOutput& staged, std::string& error);

// After the contents were written and closed: with writeErrno 0 (every write and the
// close succeeded) moves them into place, otherwise drops them. Returns a one-line
// reason for a failure, empty on success. Call it once for every staged output.
[[nodiscard]] std::string commitOutput(StagedOutput& staged, int writeErrno);

// Stages path, lets writeContents fill the open file (false: a write failed), closes it
// with a check and commits it. Returns a one-line reason for a failure, empty on success.
[[nodiscard]] std::string writeOutputFile(const std::string& path,
                                          const std::function<bool(std::FILE*)>& writeContents);

// The file a path names, with every symbolic link on the way followed (as far as they
// lead; a dangling link gives the name it points to).
std::string resolvedPath(const std::string& path);

// Flushes and closes standard output at the end of the program: a run whose output was
// lost ends with status 1 and one line (unless it failed already), so "--help >/dev/full"
// is not a success.
int closeStandardOutput(int status);

}  // namespace tarnivel
