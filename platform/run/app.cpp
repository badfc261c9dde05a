// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run/app.h"

#include <cstdlib>
#include <optional>

#include "platform/access/describe_output.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_script.h"
#include "platform/outputs/output_paths.h"
#include "platform/outputs/run_outputs.h"
#include "platform/outputs/script_shots.h"
#include "platform/run/error_line.h"
#include "platform/run/run_end.h"
#include "platform/run/runtime.h"
#include "platform/run/script_source.h"
#include "platform/run/stop_signals.h"
#include "platform/text/catalogue.h"

namespace tarnivel {

namespace {
// Carries one run from parsed options to an exit status. The script is parsed and the output paths
// are checked before the outputs open and a backend is made, so a usage error ends the run early.
// The program then runs with the backend and script installed in the runtime, and ends by
// returning or by an exception caught here. After that the order matters: end-of-run output is
// written while the backend still exists, and the runtime lets go of the backend before it is
// destroyed.
constexpr int kUsageError = 2;
constexpr int kStartFailure = 1;
constexpr int kOutputFailure = 1;
constexpr int kInternalError = 3;

int fail(const std::string& message, int status) {
    reportError(message);
    return status;
}
}  // namespace

int runProgram(const Options& options, const BackendOffer& backends, const std::function<int()>& program) {
    stop_signals::install();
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
    setLanguage(options.language ? languageNamed(*options.language).value_or(Language::German)
                                 : languageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); }));

    RunOutputs outputs;
    if (const std::string error = outputs.open(options); !error.empty()) return fail(error, kUsageError);

    std::string error;
    std::unique_ptr<Backend> backend = makeBackend(options.backend, backends, options, error);
    // A stop that came while the backend started (a display that never answered, cut off
    // by the stop watchdog) ends the run as a lost display does: at the first poll point.
    if (!backend && stop_signals::requested()) backend = makeBackend(kHeadlessBackend, {}, options, error);
    if (!backend) return fail(error, kStartFailure);
    backend->wakeOnStop(stop_signals::wakeDescriptor());

    if (const std::string error = outputs.openRecording(options); !error.empty()) return fail(error, kUsageError);

    runtime::install(backend.get(), script ? &*script : nullptr);
    // Decides what endIfScriptDone() does: in a headless run it throws ScriptFinished once the
    // script is used up, or at once without a script, while a window goes on waiting for the
    // learner.
    runtime::setEndsWithScript(options.backend == kHeadlessBackend);
    key_queue::reset();
    if (options.describe) describe_output::listen(true);
    // Follows install(), which itself calls key_recording::start({}).
    outputs.startRecording();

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

    if (!outputs.writeAtEnd(options)) status = kOutputFailure;
    // Replaces only a status of 0: a program that returned 5 keeps it after a failed shot, whereas
    // a failed writeAtEnd() or close() sets 1 regardless.
    if (script_shots::failed() && status == 0) status = kOutputFailure;
    if (options.describe) describe_output::listen(false);
    backend->finish(letTonesSound);
    // The runtime holds bare pointers to the local backend and script, so they are cleared before
    // both go out of scope.
    runtime::install(nullptr, nullptr);
    if (!outputs.close(options)) status = kOutputFailure;
    return status;
}

}  // namespace tarnivel
