// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording_file.h"

namespace tarnivel {

// Keeps the first failure for the end of the recording: once a write or flush fails, writeLine()
// refuses further lines, and close() reports it.
std::unique_ptr<RecordingFile> RecordingFile::open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write key recording '" + path + "'";
        return nullptr;
    }
    return std::unique_ptr<RecordingFile>(new RecordingFile(path, file));
}

RecordingFile::~RecordingFile() {
    if (file_) std::fclose(file_);
}

bool RecordingFile::writeLine(const std::string& line) {
    if (!file_ || failed_) return false;
    const bool written = std::fputs(line.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF;
    // fputs may only have filled the buffer, so a full disk can show up first at the flush.
    failed_ = !written || std::fflush(file_) != 0;
    return !failed_;
}

std::string RecordingFile::close() {
    if (!file_) return {};
    const bool closed = std::fclose(file_) == 0;
    // Cleared even after a failed fclose, so the destructor does not close the stream twice.
    file_ = nullptr;
    if (failed_ || !closed) return "could not write all of the key recording '" + path_ + "'";
    return {};
}

}  // namespace tarnivel
