// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The file --trace writes as the run goes: standard output, a staged file put in place
// when the run ends (a run that never started leaves none), or, for a file written in
// place, memory until the end, so that the file holds the old trace or the whole new one.
#pragma once

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/outputs/output_file.h"

namespace tarnivel {

class DescriptorBuffer;

class TraceFile {
public:
    TraceFile();
    // On a file that cannot take the trace returns false and a one-line reason.
    bool open(const std::string& path, std::string& error);
    // Where the trace goes; nothing when a stop signal came while the file was opened.
    std::ostream* stream();
    // Closes with a check and puts the file in place: empty, or why it failed.
    std::string close();
    ~TraceFile();

private:
    StagedOutput staged_;
    std::unique_ptr<DescriptorBuffer> buffer_;
    std::unique_ptr<std::ostream> file_;
    std::ostringstream memory_;
    bool open_ = false;
};

}  // namespace tarnivel
