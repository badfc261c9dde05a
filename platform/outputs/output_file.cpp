// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/run/stop_signals.h"

namespace tarnivel {

namespace {

constexpr int kOutputLost = 1;
constexpr int kNameAttempts = 100;
constexpr int kLongestLinkChain = 40;  // as the kernel's own limit on links followed

std::string failure(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

constexpr char kStagingPrefix[] = ".tarnivel-";

// A short name beside the target that no one uses yet (the target's own name may be as
// long as a name can be, so nothing is added to it). It carries the process id, so that
// a later run finds what a killed one left.
std::string temporaryNameIn(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + "/" + kStagingPrefix + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

// Removes the staging files in folder of runs that no longer exist (killed outright
// where the file system has no unnamed files).
void removeStaleStagingFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!name.starts_with(kStagingPrefix)) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + sizeof kStagingPrefix - 1, &end, 10);
        if (pid <= 0 || *end != '-' || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

int writeAllAt(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// An unnamed file in folder, reachable for writing under /proc/self/fd.
bool openUnnamedFile(const std::string& folder, StagedOutput& staged) {
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const std::string reach = "/proc/self/fd/" + std::to_string(fd);
    if (::access(reach.c_str(), W_OK) != 0) {
        ::close(fd);
        return false;
    }
    staged.unnamedFd = fd;
    staged.writePath = reach;
    return true;
#else
    (void)folder;
    (void)staged;
    return false;
#endif
}

// Creates an empty file of a short name no one uses yet, beside the target.
bool reserveTemporaryName(const std::string& folder, std::string& temporary, int& error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = temporaryNameIn(folder);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (errno != EEXIST) break;
    }
    error = errno;
    return false;
}

// Gives the unnamed file the target's name: directly where there is no such file yet,
// else under a temporary name that then replaces the target in one step.
int linkIntoPlace(const StagedOutput& staged) {
    if (::linkat(AT_FDCWD, staged.writePath.c_str(), AT_FDCWD, staged.target.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST) return errno;
    const std::string folder = folderOf(staged.target);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temporary = temporaryNameIn(folder);
        if (::linkat(AT_FDCWD, staged.writePath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        if (std::rename(temporary.c_str(), staged.target.c_str()) == 0) return 0;
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return renameError;
    }
    return EEXIST;
}

}  // namespace

std::string resolvedPath(const std::string& path) {
    std::string current = path;
    for (int i = 0; i < kLongestLinkChain; ++i) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return current;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) return current;
        const std::string next =
            target.is_absolute() ? target.string() : (std::filesystem::path(folderOf(current)) / target).string();
        struct stat reached {};
        if (::stat(current.c_str(), &reached) == 0 && ::lstat(next.c_str(), &link) != 0) return current;
        current = next;
    }
    return current;
}

bool namesStandardOutput(const std::string& path) {
    if (path == "-") return true;
    struct stat named {};
    struct stat standardOutput {};
    // A terminal or /dev/null is a device that any number of names may write.
    return ::stat(path.c_str(), &named) == 0 && !S_ISCHR(named.st_mode) &&
           ::fstat(STDOUT_FILENO, &standardOutput) == 0 && sameFile(named, standardOutput);
}

bool readToEnd(int fd, std::string& bytes, int& error, bool untilStop) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR && !(untilStop && stop_signals::requested())) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

int openStagedOutput(StagedOutput& staged) {
    if (staged.standardOutput) return ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (staged.unnamedFd >= 0) return ::fcntl(staged.unnamedFd, F_DUPFD_CLOEXEC, 0);
    for (;;) {
        const int fd = ::open(staged.writePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EINTR) return fd;
        if (stop_signals::requested()) {
            staged.abandoned = true;
            errno = EINTR;
            return -1;
        }
    }
}

int writeInPlace(const std::string& target, const std::string& bytes) {
    int fd = -1;
    do {
        fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR && !stop_signals::requested());
    if (fd < 0) return errno;
    std::string old;
    int error = 0;
    if (readToEnd(fd, old, error)) {
        error = writeAllAt(fd, bytes);
        if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
        // The old contents go back over the blocks they had: what was there stays (if
        // even that fails, nothing better is left to do).
        if (error != 0 && writeAllAt(fd, old) == 0) {
            [[maybe_unused]] const int truncated = ::ftruncate(fd, static_cast<off_t>(old.size()));
        }
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

bool stageOutput(const std::string& path, StagedOutput& staged, std::string& error) {
    staged = StagedOutput{};
    staged.path = path;
    if (namesStandardOutput(path)) {
        staged.standardOutput = true;
        return true;
    }
    staged.target = resolvedPath(path);
    staged.writePath = staged.target;
    struct stat existing {};
    const bool exists = ::stat(staged.target.c_str(), &existing) == 0;
    // A name too long, a loop of links, a folder that cannot be searched: known now.
    if (!exists && errno != ENOENT) {
        error = failure(path, errno);
        return false;
    }
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            error = failure(path, EISDIR);
            return false;
        }
        if (!S_ISREG(existing.st_mode)) return true;  // a device or a pipe: written as it is
        if (::access(staged.target.c_str(), W_OK) != 0) {
            error = failure(path, errno);
            return false;
        }
    }
    const std::string folder = folderOf(staged.target);
    removeStaleStagingFiles(folder);
    staged.replaces = true;
    if (openUnnamedFile(folder, staged)) return true;
    int reserveError = 0;
    if (reserveTemporaryName(folder, staged.writePath, reserveError)) return true;
    staged.replaces = false;
    staged.writePath = staged.target;
    // A folder that takes no new file: an existing file there is written in place, and
    // only if its old contents can be read, to be put back should the new ones fail.
    if (exists && (reserveError == EACCES || reserveError == EPERM)) {
        if (::access(staged.target.c_str(), R_OK) != 0) {
            error = failure(path, errno) + " (written in place, its old contents must be readable)";
            return false;
        }
        staged.inPlace = true;
        return true;
    }
    error = failure(path, reserveError);
    return false;
}

std::string commitOutput(StagedOutput& staged, int writeErrno) {
    int error = writeErrno;
    if (staged.replaces && error == 0) {
        if (staged.unnamedFd >= 0) {
            error = linkIntoPlace(staged);
        } else if (std::rename(staged.writePath.c_str(), staged.target.c_str()) != 0) {
            error = errno;
        }
    }
    if (staged.replaces && staged.unnamedFd < 0 && error != 0) ::unlink(staged.writePath.c_str());
    if (staged.unnamedFd >= 0) ::close(staged.unnamedFd);
    staged.unnamedFd = -1;
    staged.replaces = false;
    if (staged.abandoned) return {};  // the run was stopped while it waited for a reader
    return error != 0 ? failure(staged.path, error) : std::string{};
}

std::string writeOutputFile(const std::string& path, const std::function<bool(std::FILE*)>& writeContents) {
    StagedOutput staged;
    std::string error;
    if (!stageOutput(path, staged, error)) return error;
    if (staged.inPlace) {
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* memory = ::open_memstream(&buffer, &size);
        bool gathered = memory && writeContents(memory);
        if (memory && std::fclose(memory) != 0) gathered = false;
        const std::string bytes = gathered ? std::string(buffer, size) : std::string{};
        std::free(buffer);
        return commitOutput(staged, gathered ? writeInPlace(staged.target, bytes) : ENOMEM);
    }
    const int fd = openStagedOutput(staged);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        const int openError = errno;
        if (fd >= 0) ::close(fd);
        return commitOutput(staged, openError);
    }
    errno = 0;
    int writeErrno = 0;
    if (!writeContents(file) || std::fflush(file) != 0) writeErrno = errno != 0 ? errno : EIO;
    errno = 0;
    if (std::fclose(file) != 0 && writeErrno == 0) writeErrno = errno != 0 ? errno : EIO;
    return commitOutput(staged, writeErrno);
}

int closeStandardOutput(int status) {
    errno = 0;
    std::cout.flush();
    const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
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
