// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Files the program writes (pictures, traces), so that a failure never leaves a partial
// file under the name asked for and is never taken for success. A regular file is
// written into an unnamed file in the same folder (where the file system has them,
// else a short temporary name there) and linked into place only after every write and
// the close succeeded, so nothing is left behind whatever ends the process. A symbolic
// link is followed: its target is written. A name for standard output (/dev/stdout,
// /proc/self/fd/1, or any name of the file standard output is) writes standard output
// as "-" does. An existing file in a folder that takes no new file is written in place,
// whole or not at all: its old contents are kept in memory and put back when the new
// ones cannot be written to the end. A device or a pipe (a FIFO) is written directly.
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
    bool inPlace = false;   // the contents are gathered in memory, then written over target
    bool standardOutput = false;  // the contents go to standard output
    bool abandoned = false;  // a stop signal came while the file was being opened
};

// Whether the name is "-" or names the file that standard output is.
bool namesStandardOutput(const std::string& path);

// Opens the staged output for writing (the unnamed file, the file or device, or
// standard output); a wait for a FIFO's reader goes on through signals other than a
// stop. Returns the descriptor (the caller closes it), or -1 with errno set (and
// staged.abandoned set when a stop signal ended the wait).
int openStagedOutput(StagedOutput& staged);

// Writes bytes over the existing file target as a whole: on any failure its old
// contents are put back. Returns errno's value for the failure, 0 on success.
int writeInPlace(const std::string& target, const std::string& bytes);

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
// lead; a dangling link gives the name it points to; a link of /proc that names an open
// pipe or socket, which no path reaches, stays as it is).
std::string resolvedPath(const std::string& path);

// Reads fd to its end (through interruptions; with untilStop, a stop signal ends it
// early, with EINTR). On failure returns false and errno's value.
bool readToEnd(int fd, std::string& bytes, int& error, bool untilStop = false);

// Flushes and closes standard output at the end of the program: a run whose output was
// lost ends with status 1 and one line (unless it failed already), so "--help >/dev/full"
// is not a success.
int closeStandardOutput(int status);

}  // namespace tarnivel
