// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The file that --record writes: opened once the run has started (an existing recording
// is kept until then), each line written as it comes (a crash or a closed window loses
// nothing already written), every write checked. The file always ends at a whole line,
// so what is on disk replays, even when the disk fills up. A file removed during the run
// (its folder deleted) ends the recording with a line that says so.
#pragma once

#include <memory>
#include <string>

namespace tarnivel {

class RecordingFile {
public:
    // Whether path can take the recording (not a folder, not a file that may not be
    // written, in a folder that exists); creates and changes nothing. On failure a
    // one-line reason.
    [[nodiscard]] static bool check(const std::string& path, std::string& error);
    // Creates (or empties) the file; on failure returns nothing and a one-line reason.
    static std::unique_ptr<RecordingFile> open(const std::string& path, std::string& error);
    ~RecordingFile();

    // Writes the line; false when it could not be written whole (the file then ends with
    // the line before, and takes no more).
    bool writeLine(const std::string& line);
    // Closes the file; returns a one-line reason if a write or the close failed.
    std::string close();

private:
    RecordingFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    bool removed() const;

    std::string path_;
    int fd_;
    long length_ = 0;  // bytes of whole lines written
    int failedErrno_ = 0;
    bool regular_ = false;  // a file on disk (not standard output, a FIFO or a device)
};

}  // namespace tarnivel
