// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/outputs/output_file.h"
#include "platform/run/stop_signals.h"

namespace tarnivel {

namespace {
// Each reason this class reports is built here from an errno value, so failures that have none of
// their own borrow one: EISDIR for a folder, EIO for a write that took nothing, ENOENT for a file
// whose name is gone.
std::string failure(const std::string& path, int error) {
    return "cannot write key recording '" + path + "': " + std::strerror(error);
}
}  // namespace

bool RecordingFile::check(const std::string& path, std::string& error) {
    if (namesStandardOutput(path)) return true;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            error = failure(path, EISDIR);
            return false;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            error = failure(path, errno);
            return false;
        }
        return true;
    }
    // ENOENT is the one stat failure that lets the check go on: the file is not there yet, so its
    // folder decides.
    if (errno != ENOENT) {
        error = failure(path, errno);
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path, which access would refuse; it stands for the
    // current folder.
    if (folder.empty()) folder = std::filesystem::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = failure(path, errno);
        return false;
    }
    return true;
}

std::unique_ptr<RecordingFile> RecordingFile::open(const std::string& path, std::string& error) {
    // Standard output is written where it stands (appended to, if the shell appends).
    int fd = namesStandardOutput(path) ? ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    // Only an interrupted open is tried again. After a stop the caller gets an object without a
    // descriptor rather than nullptr, so it sees no error: writeLine then returns false and close
    // returns an empty string.
    while (fd < 0 && !namesStandardOutput(path)) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EINTR) break;
        // A stop while waiting for a FIFO's reader: the run ends with nothing recorded.
        if (stop_signals::requested()) return std::unique_ptr<RecordingFile>(new RecordingFile(path, -1));
    }
    if (fd < 0) {
        error = failure(path, errno);
        return nullptr;
    }
    struct stat opened {};
    auto file = std::unique_ptr<RecordingFile>(new RecordingFile(path, fd));
    file->regular_ = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    return file;
}

RecordingFile::~RecordingFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool RecordingFile::writeLine(const std::string& line) {
    if (fd_ < 0 || failedErrno_ != 0) return false;
    const std::string whole = line + '\n';
    std::size_t done = 0;
    // One write may take only part of the line, so the loop goes on from the first byte not yet
    // taken.
    while (done < whole.size()) {
        const ssize_t n = ::write(fd_, whole.data() + done, whole.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failedErrno_ = n < 0 ? errno : EIO;
            // Half a line would not replay: the file goes back to its last whole line.
            if (done > 0 && ::ftruncate(fd_, length_) != 0) failedErrno_ = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Counted only once the line is whole, so a later failed line can be cut off at this length.
    length_ += static_cast<long>(whole.size());
    // Tested after the write because writing to a file without a name still succeeds.
    if (removed()) {
        failedErrno_ = ENOENT;
        return false;
    }
    return true;
}

bool RecordingFile::removed() const {
    // A file whose name is gone (its folder deleted) keeps nothing: say so, write no more.
    struct stat written {};
    return regular_ && ::fstat(fd_, &written) == 0 && written.st_nlink == 0;
}

std::string RecordingFile::close() {
    if (fd_ < 0) return {};
    // removed() needs the open descriptor, so it comes before the close. A failure kept from an
    // earlier write is reported ahead of one from closing.
    if (failedErrno_ == 0 && removed()) failedErrno_ = ENOENT;
    const bool closed = ::close(fd_) == 0;
    const int closeErrno = errno;
    fd_ = -1;
    if (failedErrno_ != 0) return failure(path_, failedErrno_);
    if (!closed) return failure(path_, closeErrno);
    return {};
}

}  // namespace tarnivel
