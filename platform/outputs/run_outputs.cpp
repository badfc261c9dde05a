// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outputs/run_outputs.h"

#include "platform/keys/key_recording.h"
#include "platform/outputs/png_writer.h"
#include "platform/outputs/trace.h"
#include "platform/page/screen.h"
#include "platform/run/error_line.h"

namespace tarnivel {

std::string RunOutputs::open(const Options& options) {
    std::string error;
    if (options.traceFile) {
        if (!traceFile_.open(*options.traceFile, error)) return error;
        // After a stop during opening, stream() is null, which leaves the trace off without an
        // error.
        trace::open(traceFile_.stream());
    }
    if (options.recordFile && !RecordingFile::check(*options.recordFile, error)) return error;
    return "";
}

std::string RunOutputs::openRecording(const Options& options) {
    if (!options.recordFile) return "";
    std::string error;
    // On failure recordFile_ stays null and error holds the reason. After a stop it holds an
    // object that records nothing, and error stays empty.
    recordFile_ = RecordingFile::open(*options.recordFile, error);
    return error;
}

void RunOutputs::startRecording() {
    // The callback keeps this object's address, so the object must stay alive and in place for as
    // long as lines may come.
    if (recordFile_) key_recording::start([this](const std::string& line) { return recordFile_->writeLine(line); });
}

bool RunOutputs::writeAtEnd(const Options& options) {
    bool ok = true;
    if (options.pngFile) {
        // A failed picture does not end the function: the recording must still be closed and
        // checked.
        if (const std::string error = writePng(*options.pngFile, screen()); !error.empty()) {
            reportError(error);
            ok = false;
        }
    }
    if (recordFile_) {
        if (const std::string error = recordFile_->close(); !error.empty()) {
            reportError(error);
            ok = false;
        }
        // Inexact keys give a line of their own but leave ok true, since the file itself was
        // written whole.
        if (const auto& inexact = key_recording::inexactKeys(); !inexact.empty()) {
            std::string keys;
            for (const std::string& note : inexact) keys += (keys.empty() ? "" : ", ") + note;
            reportError("the key recording names keys it has no token for by the nearest: " + keys);
        }
    }
    return ok;
}

bool RunOutputs::close(const Options& options) {
    // The trace lets go of the stream before the file closes, so no later event writes to a closed
    // one.
    trace::open(nullptr);
    if (!options.traceFile) return true;
    if (const std::string error = traceFile_.close(); !error.empty()) {
        reportError(error);
        return false;
    }
    return true;
}

}  // namespace tarnivel
