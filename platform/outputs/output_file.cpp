// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>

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

// A short name beside the target that no one uses yet (the target's own name may be as
// long as a name can be, so nothing is added to it).
std::string temporaryNameIn(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + "/.tarnivel-";
    for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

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
        current = target.is_absolute() ? target.string() : (std::filesystem::path(folderOf(current)) / target).string();
    }
    return current;
}

bool stageOutput(const std::string& path, StagedOutput& staged, std::string& error) {
    staged = {path, resolvedPath(path), {}, -1, false};
    staged.writePath = staged.target;
    struct stat existing {};
    const bool exists = ::stat(staged.target.c_str(), &existing) == 0;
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
    staged.replaces = true;
    if (openUnnamedFile(folder, staged)) return true;
    int reserveError = 0;
    if (reserveTemporaryName(folder, staged.writePath, reserveError)) return true;
    staged.replaces = false;
    staged.writePath = staged.target;
    // A folder that takes no new file: an existing file there is written in place.
    if (exists && (reserveError == EACCES || reserveError == EPERM)) return true;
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
    return error != 0 ? failure(staged.path, error) : std::string{};
}

std::string writeOutputFile(const std::string& path, const std::function<bool(std::FILE*)>& writeContents) {
    StagedOutput staged;
    std::string error;
    if (!stageOutput(path, staged, error)) return error;
    std::FILE* file = std::fopen(staged.writePath.c_str(), "wb");
    if (!file) return commitOutput(staged, errno);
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
