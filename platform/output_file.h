// SPDX-License-Identifier: GPL-3.0-or-later
// Files the program writes (pictures, traces), so that a failure never leaves a partial
// file under the name asked for and is never taken for success. A regular file is
// written under a temporary name in the same folder and renamed into place only after
// every write and the close succeeded; a device or a pipe (/dev/stdout, a FIFO) is
// written directly, as it cannot be replaced.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace tarnivel {

struct StagedOutput {
    std::string path;       // the name asked for
    std::string writePath;  // where the contents go until they are complete
};

// Prepares to write path. On a folder, a file that may not be written or a folder that
// takes no new file, returns false and a one-line reason.
[[nodiscard]] bool stageOutput(const std::string& path, StagedOutput& staged, std::string& error);

// After the contents were written and closed: with writeErrno 0 (every write and the
// close succeeded) moves them into place, otherwise removes the partial file. Returns a
// one-line reason for a failure, empty on success.
[[nodiscard]] std::string commitOutput(const StagedOutput& staged, int writeErrno);

// Stages path, lets writeContents fill the open file (false: a write failed), closes it
// with a check and commits it. Returns a one-line reason for a failure, empty on success.
[[nodiscard]] std::string writeOutputFile(const std::string& path,
                                          const std::function<bool(std::FILE*)>& writeContents);

// Flushes and closes standard output at the end of the program: a run whose output was
// lost ends with status 1 and one line (unless it failed already), so "--help >/dev/full"
// is not a success.
int closeStandardOutput(int status);

}  // namespace tarnivel
