// SPDX-License-Identifier: GPL-3.0-or-later
// The file that --record writes: opened before the run, each line written and flushed
// as it comes (a crash or a closed window loses nothing already written), every write
// checked.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tarnivel {

class RecordingFile {
public:
    // Creates (or empties) the file; on failure returns nothing and a one-line reason.
    static std::unique_ptr<RecordingFile> open(const std::string& path, std::string& error);
    ~RecordingFile();

    // Writes the line and flushes it; false when it could not.
    bool writeLine(const std::string& line);
    // Closes the file; returns a one-line reason if a write or the close failed.
    std::string close();

private:
    RecordingFile(std::string path, std::FILE* file) : path_(std::move(path)), file_(file) {}

    std::string path_;
    std::FILE* file_;
    bool failed_ = false;
};

}  // namespace tarnivel
