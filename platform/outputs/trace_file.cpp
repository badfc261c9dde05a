// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/trace_file.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>

namespace tarnivel {

// Buffered writes to a file descriptor that keep the first failure's reason.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~DescriptorBuffer() override { (void)close(); }

    // Writes what is buffered and closes: errno's value for the first failure, or 0.
    int close() {
        if (fd_ < 0) return error_;
        writeBuffered();
        if (::close(fd_) != 0 && error_ == 0) error_ = errno;
        fd_ = -1;
        return error_;
    }

protected:
    int_type overflow(int_type c) override {
        if (!writeBuffered()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return writeBuffered() ? 0 : -1; }

private:
    bool writeBuffered() {
        for (const char* from = pbase(); from < pptr() && error_ == 0;) {
            const ssize_t n = ::write(fd_, from, static_cast<std::size_t>(pptr() - from));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) error_ = n < 0 ? errno : EIO;
            if (n > 0) from += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0;
    }

    int fd_;
    int error_ = 0;
    char buffer_[65536];
};

TraceFile::TraceFile() = default;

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
    buffer_ = std::make_unique<DescriptorBuffer>(fd);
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
    return commitOutput(staged_, buffer_->close());
}

TraceFile::~TraceFile() {
    if (!open_) return;
    if (buffer_) buffer_->close();
    (void)commitOutput(staged_, ECANCELED);
}

}  // namespace tarnivel
