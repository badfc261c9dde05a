// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace tarnivel {

namespace {

// Takes an output through three steps: stageOutput picks the name to write, the caller's callback
// fills the open file, and commitOutput renames or removes it. StagedOutput carries the choice
// between the steps: equal paths mean a direct write, differing ones a temporary file to dispose
// of. Errors travel as errno values, with 0 for success, until failure turns them into text.
// closeStandardOutput stands apart and settles the exit status from flushing and closing stdout.
constexpr int kOutputLost = 1;
constexpr int kNameAttempts = 100;

std::string failure(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

// Creates an empty file of a name no one uses yet, beside path.
bool reserveTemporaryName(const std::string& path, std::string& temporary, int& error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = path + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // O_EXCL makes the check and the creation one step, so two processes cannot both claim a
        // name.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        // Only a taken name is worth another try: in process 42, out.png.partial-42-0 is followed
        // by out.png.partial-42-1.
        if (errno != EEXIST) break;
    }
    error = errno;
    return false;
}

}  // namespace

bool stageOutput(const std::string& path, StagedOutput& staged, std::string& error) {
    staged = {path, path};
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode)) {
            error = failure(path, EISDIR);
            return false;
        }
        if (!S_ISREG(target.st_mode)) return true;  // a device or a pipe: written as it is
        // A rename needs write permission on the folder, not the file, so without this check a
        // read-only target would be replaced.
        if (::access(path.c_str(), W_OK) != 0) {
            error = failure(path, errno);
            return false;
        }
    }
    int reserveError = 0;
    if (!reserveTemporaryName(path, staged.writePath, reserveError)) {
        error = failure(path, reserveError);
        return false;
    }
    return true;
}

std::string commitOutput(const StagedOutput& staged, int writeErrno) {
    const bool temporary = staged.writePath != staged.path;
    if (writeErrno != 0) {
        if (temporary) ::unlink(staged.writePath.c_str());
        return failure(staged.path, writeErrno);
    }
    if (temporary && std::rename(staged.writePath.c_str(), staged.path.c_str()) != 0) {
        // Saved first, as unlink may overwrite errno.
        const int renameError = errno;
        ::unlink(staged.writePath.c_str());
        return failure(staged.path, renameError);
    }
    return {};
}

std::string writeOutputFile(const std::string& path, const std::function<bool(std::FILE*)>& writeContents) {
    StagedOutput staged;
    std::string error;
    if (!stageOutput(path, staged, error)) return error;
    std::FILE* file = std::fopen(staged.writePath.c_str(), "wb");
    if (!file) return commitOutput(staged, errno);
    errno = 0;
    int writeErrno = 0;
    // The callback may return false with errno still 0; EIO then keeps commitOutput from renaming
    // an incomplete file into place.
    if (!writeContents(file) || std::fflush(file) != 0) writeErrno = errno != 0 ? errno : EIO;
    errno = 0;
    if (std::fclose(file) != 0 && writeErrno == 0) writeErrno = errno != 0 ? errno : EIO;
    return commitOutput(staged, writeErrno);
}

int closeStandardOutput(int status) {
    errno = 0;
    std::cout.flush();
    const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    // Taken before fclose can change errno; the flush's reason is preferred below.
    const int flushErrno = errno;
    const bool closeFailed = std::fclose(stdout) != 0;
    const int closeErrno = errno;
    if (!lost && !closeFailed) return status;
    if (status != 0) return status;
    const int reason = flushErrno != 0 ? flushErrno : closeErrno;
    std::cerr << "tarnivel: cannot write to standard output" << (reason != 0 ? std::string(": ") + std::strerror(reason) : "")
              << '\n';
    return kOutputLost;
}

}  // namespace tarnivel
