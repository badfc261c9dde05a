// Shared test helpers (kept in a *_test.cpp file so the test binary picks it up).
#include <memory>
#include <optional>

#include "platform/backends/headless/headless_backend.h"
#include "platform/drawing.h"
#include "platform/key_queue.h"
#include "platform/key_script.h"
#include "platform/runtime.h"
#include "platform/trace.h"
#include "test_support.h"

namespace tarnivel::testing {

namespace {
std::unique_ptr<HeadlessBackend> backend;
std::optional<KeyScript> script;
}  // namespace

void freshRun(const std::string& text) {
    std::string error;
    script = KeyScript::parse(text, error);
    ASSERT_TRUE(script) << error;
    backend = std::make_unique<HeadlessBackend>();
    runtime::install(backend.get(), &*script);
    runtime::setEndsWithScript(true);
    key_queue::reset();
    setGraphicsMode();
    setColours(15, 0);
}

void endRun() { runtime::install(nullptr, nullptr); }

void TracedPageTest::SetUp() {
    PageTest::SetUp();
    trace::open(&trace_);
}

void TracedPageTest::TearDown() {
    trace::open(nullptr);
    PageTest::TearDown();
}

int countPixels(int attribute, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) n += screen().at(x, y) == attribute;
    }
    return n;
}

}  // namespace tarnivel::testing

#include <sstream>

#include "platform/app.h"
#include "platform/trace.h"
#include "shell/startup.h"

namespace tarnivel::testing {

ProgramRun runTarnivelHeadless(const std::string& keys) {
    Options options;
    options.headless = true;
    options.keys = keys;
    std::ostringstream traceText;
    trace::open(&traceText);
    ProgramRun run;
    run.exitStatus = runProgram(options, nullptr, runTarnivel);
    run.trace = traceText.str();
    return run;
}

}  // namespace tarnivel::testing
