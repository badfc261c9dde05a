/*
 * Carries one run from its options to its exit status. The key script, the trace, the key
 * recording and the backend are set up in that order, and a failure in any of them returns at
 * once, before the program starts. The program then runs with backend and script installed in the
 * runtime, and ends by returning or by an exception. After either, the same closing steps follow:
 * picture, recording, backend, and last the uninstalling.
 */
#include "platform/app.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "platform/backends/headless/headless_backend.h"
#include "platform/control.h"
#include "platform/key_queue.h"
#include "platform/key_recording.h"
#include "platform/key_script.h"
#include "platform/png_writer.h"
#include "platform/recording_file.h"
#include "platform/runtime.h"
#include "platform/trace.h"

namespace tarnivel {

namespace {
// The process's exit statuses; kStartFailure also reports a picture or recording that could not be
// written at the end.
constexpr int kUsageError = 2;
constexpr int kStartFailure = 1;
constexpr int kInternalError = 3;

int fail(const std::string& message, int status) {
    std::cerr << "tarnivel: " << message << '\n';
    return status;
}
}  // namespace

int runProgram(const Options& options, const WindowFactory& makeWindow, const std::function<int()>& program) {
    std::optional<KeyScript> script;
    if (options.keys) {
        std::string error;
        script = KeyScript::parse(*options.keys, error);
        if (!script) return fail(error, kUsageError);
    }

    std::ofstream traceFile;
    if (options.traceFile) {
        if (*options.traceFile == "-") {
            trace::open(&std::cout);
        } else {
            traceFile.open(*options.traceFile);
            if (!traceFile) return fail("cannot write trace file '" + *options.traceFile + "'", kUsageError);
            trace::open(&traceFile);
        }
    }

    std::unique_ptr<RecordingFile> recordFile;
    if (options.recordFile) {
        std::string error;
        recordFile = RecordingFile::open(*options.recordFile, error);
        if (!recordFile) return fail(error, kUsageError);
    }

    std::unique_ptr<Backend> backend;
    if (options.headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        std::string error;
        backend = makeWindow(options, error);
        if (!backend) return fail(error, kStartFailure);
    }

    // The runtime gets plain pointers to locals of this function, so they have to be taken out
    // again before it returns.
    runtime::install(backend.get(), script ? &*script : nullptr);
    runtime::setEndsWithScript(options.headless);
    key_queue::reset();
    if (recordFile) key_recording::start([&](const std::string& line) { return recordFile->writeLine(line); });

    // A finished script and a quit both leave this at 0: they are normal ends of a run.
    int status = 0;
    bool letTonesSound = true;
    try {
        status = program();
    } catch (const ScriptFinished&) {
    } catch (const QuitRequested&) {
        // After a quit or an error the backend does not wait for queued tones to sound.
        letTonesSound = false;
    } catch (const std::exception& e) {
        status = fail(std::string("internal error: ") + e.what(), kInternalError);
        letTonesSound = false;
    }

    // This comes after the catch blocks, so the last page is written even after a quit or an
    // internal error. A failure here replaces the status the program gave.
    if (options.pngFile) {
        if (const std::string error = writePng(*options.pngFile, screen()); !error.empty()) {
            status = fail(error, kStartFailure);
        }
    }
    if (recordFile) {
        if (const std::string error = recordFile->close(); !error.empty()) status = fail(error, kStartFailure);
        // Inexact keys only bring a warning; the status stays as it is.
        if (const auto& inexact = key_recording::inexactKeys(); !inexact.empty()) {
            std::string keys;
            for (const std::string& note : inexact) keys += (keys.empty() ? "" : ", ") + note;
            std::cerr << "tarnivel: the key recording names keys it has no token for by the nearest: " << keys << '\n';
        }
    }
    backend->finish(letTonesSound);
    runtime::install(nullptr, nullptr);
    trace::open(nullptr);
    return status;
}

}  // namespace tarnivel
