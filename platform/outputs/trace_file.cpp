// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/trace_file.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace tarnivel {

bool TraceFile::open(const std::string& path, std::string& error) {
    if (!stageOutput(path, staged_, error)) return false;
    open_ = true;
    if (staged_.standardOutput || staged_.inPlace) return true;
    const int fd = openStagedOutput(staged_);
    if (fd < 0) {
        const int openError = errno;
        open_ = false;
        error = commitOutput(staged_, openError);
        return error.empty();  // a stop while waiting for a reader: the run ends as it was asked to
    }
    buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::out);
    file_ = std::make_unique<std::ostream>(buffer_.get());
    return true;
}

std::ostream* TraceFile::stream() {
    if (!open_) return nullptr;
    if (staged_.standardOutput) return &std::cout;  // checked when standard output is closed
    if (staged_.inPlace) return &memory_;
    return file_.get();
}

std::string TraceFile::close() {
    if (!open_) return {};
    open_ = false;
    if (staged_.standardOutput) return {};
    if (staged_.inPlace) return commitOutput(staged_, writeInPlace(staged_.target, memory_.str()));
    errno = 0;
    file_->flush();
    int writeErrno = file_->fail() ? (errno != 0 ? errno : EIO) : 0;
    errno = 0;
    if (!buffer_->close() && writeErrno == 0) writeErrno = errno != 0 ? errno : EIO;
    return commitOutput(staged_, writeErrno);
}

TraceFile::~TraceFile() {
    if (!open_) return;
    if (buffer_) buffer_->close();
    (void)commitOutput(staged_, ECANCELED);
}

}  // namespace tarnivel
