// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/app.h"

#include <iostream>
#include <optional>

#include "platform/backends/headless/headless_backend.h"
#include "platform/run/run_end.h"
#include "platform/run/error_line.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_recording.h"
#include "platform/keys/key_script.h"
#include "platform/outputs/output_file.h"
#include "platform/outputs/output_paths.h"
#include "platform/access/page_announcer.h"
#include "platform/outputs/png_writer.h"
#include "platform/outputs/recording_file.h"
#include "platform/run/runtime.h"
#include "platform/run/script_source.h"
#include "platform/run/stop_signals.h"
#include "platform/outputs/trace.h"
#include "platform/outputs/trace_file.h"

namespace tarnivel {

namespace {
constexpr int kUsageError = 2;
constexpr int kStartFailure = 1;
constexpr int kOutputFailure = 1;
constexpr int kInternalError = 3;

int fail(const std::string& message, int status) {
    reportError(message);
    return status;
}

}  // namespace

int runProgram(const Options& options, const WindowFactory& makeWindow, const std::function<int()>& program) {
    std::optional<KeyScript> script;
    std::optional<std::string> scriptText;
    if (std::string error; !readScriptText(options, scriptText, error)) return fail(error, kUsageError);
    if (scriptText) {
        std::string error;
        script = KeyScript::parse(*scriptText, error);
        if (!script) return fail(error, kUsageError);
    }
    if (const std::string error = sharedOutputPath(options, script ? &*script : nullptr); !error.empty()) {
        return fail(error, kUsageError);
    }
    stop_signals::install();

    TraceFile traceFile;
    if (options.traceFile) {
        std::string error;
        if (!traceFile.open(*options.traceFile, error)) return fail(error, kUsageError);
        trace::open(traceFile.stream());
    }

    if (options.recordFile) {
        std::string error;
        if (!RecordingFile::check(*options.recordFile, error)) return fail(error, kUsageError);
    }

    std::unique_ptr<Backend> backend;
    if (options.headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        std::string error;
        backend = makeWindow(options, error);
        if (!backend) return fail(error, kStartFailure);
    }

    // Only now that the run has started is an earlier recording of that name replaced.
    std::unique_ptr<RecordingFile> recordFile;
    if (options.recordFile) {
        std::string error;
        recordFile = RecordingFile::open(*options.recordFile, error);
        if (!recordFile) return fail(error, kUsageError);
    }

    runtime::install(backend.get(), script ? &*script : nullptr);
    runtime::setEndsWithScript(options.headless);
    key_queue::reset();
    if (options.describe) {
        page_announcer::listen([](const PageText&, const std::string&, const std::string& announcement) {
            if (!announcement.empty()) std::cout << announcement << std::endl;  // at once, for a reader that follows
        });
    }
    if (recordFile) key_recording::start([&](const std::string& line) { return recordFile->writeLine(line); });

    int status = 0;
    bool letTonesSound = true;
    try {
        status = program();
    } catch (const ScriptFinished&) {
    } catch (const QuitRequested&) {
        letTonesSound = false;
    } catch (const std::exception& e) {
        status = fail(std::string("internal error: ") + e.what(), kInternalError);
        letTonesSound = false;
    }

    if (options.pngFile) {
        if (const std::string error = writePng(*options.pngFile, screen()); !error.empty()) {
            status = fail(error, kOutputFailure);
        }
    }
    if (recordFile) {
        if (const std::string error = recordFile->close(); !error.empty()) status = fail(error, kOutputFailure);
        if (const auto& inexact = key_recording::inexactKeys(); !inexact.empty()) {
            std::string keys;
            for (const std::string& note : inexact) keys += (keys.empty() ? "" : ", ") + note;
            reportError("the key recording names keys it has no token for by the nearest: " + keys);
        }
    }
    if (runtime::shotFailed() && status == 0) status = kOutputFailure;
    if (options.describe) page_announcer::listen({});
    backend->finish(letTonesSound);
    runtime::install(nullptr, nullptr);
    trace::open(nullptr);
    if (const std::string error = traceFile.close(); !error.empty()) status = fail(error, kOutputFailure);
    return status;
}

}  // namespace tarnivel
