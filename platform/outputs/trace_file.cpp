// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/trace_file.h"

#include <cerrno>

namespace tarnivel {

bool TraceFile::open(const std::string& path, std::string& error) {
    if (!stageOutput(path, staged_, error)) return false;
    stream_.open(staged_.writePath);
    if (!stream_) {
        error = commitOutput(staged_, errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

std::string TraceFile::close() {
    errno = 0;
    stream_.close();
    const int writeErrno = stream_.fail() ? (errno != 0 ? errno : EIO) : 0;
    return commitOutput(staged_, writeErrno);
}

TraceFile::~TraceFile() {
    if (stream_.is_open()) {
        stream_.close();
        (void)commitOutput(staged_, ECANCELED);
    }
}

}  // namespace tarnivel
