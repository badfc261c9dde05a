// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test helpers (kept in a *_test.cpp file so the test binary picks it up).
#include <memory>
#include <optional>

#include "platform/backends/headless/headless_backend.h"
#include "platform/page/drawing.h"
#include "platform/keys/key_queue.h"
#include "platform/keys/key_script.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"
#include "test_support.h"

namespace tarnivel::testing {

namespace {
// Starts and ends headless runs for the tests and examines the page they leave. runtime::install
// gets bare pointers, so freshRun keeps the backend and the parsed script in these two globals,
// where they outlive the call; endRun takes the pointers out again. TracedPageTest directs the
// trace into its own stream for the length of a test. runTarnivelHeadless runs the whole program
// from a string of keys, and samePageWithAndWithoutHistory calls it twice to compare the pages.
std::unique_ptr<HeadlessBackend> backend;
std::optional<KeyScript> script;
}  // namespace

void freshRun(const std::string& text) {
    std::string error;
    script = KeyScript::parse(text, error);
    // Leaves only this function, before anything of the new run is installed; the calling test
    // goes on.
    ASSERT_TRUE(script) << error;
    backend = std::make_unique<HeadlessBackend>();
    runtime::install(backend.get(), &*script);
    runtime::setEndsWithScript(true);
    key_queue::reset();
    setGraphicsMode();
    setColours(15, 0);
}

// Only uninstalls: the backend and the script live on until the next freshRun replaces them.
void endRun() { runtime::install(nullptr, nullptr); }

void TracedPageTest::SetUp() {
    PageTest::SetUp();
    // Opened after the base's set-up, so nothing that does is written to trace_; TearDown closes
    // in the reverse order.
    trace::open(&trace_);
}

void TracedPageTest::TearDown() {
    trace::open(nullptr);
    PageTest::TearDown();
}

// Both corners count: (100, 100) to (199, 119) is 100 * 20 pixels.
int countPixels(int attribute, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) n += screen().at(x, y) == attribute;
    }
    return n;
}

}  // namespace tarnivel::testing

#include <sstream>
#include <vector>

#include "platform/run/app.h"
#include "platform/page/screen.h"
#include "platform/outputs/trace.h"
#include "shell/startup.h"

namespace tarnivel::testing {

ProgramRun runTarnivelHeadless(const std::string& keys) {
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = keys;
    std::ostringstream traceText;
    trace::open(&traceText);
    ProgramRun run;
    run.exitStatus = runProgram(options, {}, runTarnivel);
    run.trace = traceText.str();
    return run;
}

// The space after each key lets more keys be appended directly; 0 times gives "".
std::string repeatedKey(const std::string& key, int times) {
    std::string keys;
    for (int n = 0; n < times; ++n) keys += key + " ";
    return keys;
}

::testing::AssertionResult samePageWithAndWithoutHistory(const std::string& entry, const std::string& history,
                                                         const std::string& forcing) {
    runTarnivelHeadless(entry + " " + forcing);
    // A copy, because the second run draws on the same screen: a reference would compare that page
    // with itself.
    const Screen expected = screen();
    runTarnivelHeadless(entry + " " + history + " " + forcing);
    const Screen& actual = screen();
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            if (expected.at(x, y) != actual.at(x, y)) {
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << "," << y << "): " << int(actual.at(x, y)) << " instead of "
                       << int(expected.at(x, y)) << " after history: " << history;
            }
        }
    }
    // The loop above sees only pixel values; the background colour is a field of its own.
    if (expected.backgroundColour != actual.backgroundColour) {
        return ::testing::AssertionFailure() << "background register differs after history: " << history;
    }
    return ::testing::AssertionSuccess();
}

const std::vector<std::string> kPagePaths = {"1", "2", "3 a", "3 b", "3 c", "3 a x <F10>", "4", "5 a",
                                             "5 b", "5 c", "6", "6 x <F10>", "7", "8", "9 a", "f"};

}  // namespace tarnivel::testing
