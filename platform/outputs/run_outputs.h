// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The files a run writes, from the command line to the end of the run: the trace, the
// key recording, the PNG of the last page, and the script's shots.
#pragma once

#include <memory>
#include <string>

#include "platform/outputs/recording_file.h"
#include "platform/outputs/trace_file.h"
#include "platform/run/command_line.h"

namespace tarnivel {

class RunOutputs {
public:
    // Before the backend starts: opens the trace and checks that the recording's file can
    // be written. Empty, or a one-line reason (a usage error).
    std::string open(const Options& options);
    // The run has started: only now is an earlier recording of that name replaced.
    // Empty, or a one-line reason (a usage error).
    std::string openRecording(const Options& options);
    // The key recording begins (after the run is installed).
    void startRecording();
    // The program has ended: writes the PNG and closes the recording; each failure gives
    // its one line on standard error. False if one of them failed.
    bool writeAtEnd(const Options& options);
    // The run is over: the trace stops and its file is moved into place. False (and one
    // line on standard error) if it could not be written whole.
    bool close(const Options& options);

private:
    TraceFile traceFile_;
    std::unique_ptr<RecordingFile> recordFile_;
};

}  // namespace tarnivel
