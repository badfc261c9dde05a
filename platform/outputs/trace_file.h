// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace file of --trace, under a temporary name until the run ends, so that a run
// that never started leaves none.
#pragma once

#include <fstream>
#include <string>

#include "platform/outputs/output_file.h"

namespace tarnivel {

class TraceFile {
public:
    // Opens the file under its temporary name; on failure false and a one-line reason.
    bool open(const std::string& path, std::string& error);
    std::ostream* stream() { return &stream_; }
    // Closes with a check and moves the file into place: empty, or why it failed.
    std::string close();
    // A file still open is given up: the run did not end.
    ~TraceFile();

private:
    StagedOutput staged_;
    std::ofstream stream_;
};

}  // namespace tarnivel
