// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser tab writes no files and reads none: the page gives the program only its
// keys (--keys), so there is no trace, recording, PNG or script file to open. These
// stand in for the run's outputs, so that the browser's program carries none of the
// file and path code; whatever asks for a file is told that the browser writes none.
#include <cerrno>

#include "platform/outputs/output_file.h"
#include "platform/outputs/output_paths.h"
#include "platform/outputs/page_picture.h"
#include "platform/outputs/run_outputs.h"
#include "platform/run/error_line.h"

namespace tarnivel {

namespace {
constexpr char kNoFiles[] = "files are not written in the browser";
}  // namespace

// The trace file's buffer is never made here.
class DescriptorBuffer {};

TraceFile::TraceFile() = default;
TraceFile::~TraceFile() = default;
RecordingFile::~RecordingFile() = default;

std::string RunOutputs::open(const Options& options) {
    return options.traceFile || options.recordFile || options.pngFile ? kNoFiles : "";
}
std::string RunOutputs::openRecording(const Options&) { return ""; }
void RunOutputs::startRecording() {}
bool RunOutputs::writeAtEnd(const Options&) { return true; }
bool RunOutputs::close(const Options&) { return true; }

std::string sharedOutputPath(const Options&, const KeyScript*) { return ""; }

void savePagePicture(const Screen&, Backend&) { reportError(std::string("cannot save the page: ") + kNoFiles); }

bool readToEnd(int, std::string&, int& error, bool) {
    error = ENOSYS;
    return false;
}

}  // namespace tarnivel
