// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests: a fresh page and run, the whole program headless, and
// the page paths.
#include "tests/support/test_support.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/page/drawing.h"
#include "platform/keys/key_queue.h"
#include "platform/text/catalogue.h"
#include "platform/keys/key_script.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"
#include "platform/run/run_end.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/menu_dispatch.h"
#include "shell/startup.h"
#include "platform/run/app.h"

namespace tarnivel::testing {

namespace {
// Both outlive freshRun because the runtime is given plain pointers to them; the next freshRun
// replaces them.
std::unique_ptr<HeadlessBackend> backend;
std::optional<KeyScript> script;
}  // namespace

void freshRun(const std::string& text) {
    std::string error;
    script = KeyScript::parse(text, error);
    // Leaves only this function: a script that does not parse is reported before a new run is
    // installed.
    ASSERT_TRUE(script) << error;
    backend = std::make_unique<HeadlessBackend>();
    runtime::install(backend.get(), &*script);
    // Lets a topic that asks for a key after the script's end stop, which runTopicEntry reports as
    // ScriptUsedUp.
    runtime::setEndsWithScript(true);
    key_queue::reset();
    setGraphicsMode();
    setColours(15, 0);
    setLanguage(Language::German);
}

// Only detaches the backend and the script from the runtime; the objects stay until the next
// freshRun.
void endRun() { runtime::install(nullptr, nullptr); }

void TracedPageTest::SetUp() {
    // The base sets up the page first, so the trace does not collect what freshRun does.
    PageTest::SetUp();
    trace::open(&trace_);
}

void TracedPageTest::TearDown() {
    trace::open(nullptr);
    PageTest::TearDown();
}

// Columns 10 to 12 are three columns; a rectangle with its corners reversed counts 0.
int countPixels(int attribute, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) n += screen().at(x, y) == attribute;
    }
    return n;
}

bool isBackground(int attribute) { return attribute == 0 || attribute == (colBackground & 15); }

// Topics leave through exceptions. An entry that simply returns counts as BackToMenu too, and any
// other exception passes on to the caller.
TopicEnd runTopicEntry(void (*entry)()) {
    try {
        entry();
    } catch (const ScriptFinished&) {
        return TopicEnd::ScriptUsedUp;
    } catch (const BackToMenu&) {
    }
    return TopicEnd::BackToMenu;
}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps line ends as they are in the file.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ProgramRun runTarnivelHeadless(const std::string& keys, const std::string& language) {
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = keys;
    options.language = language;
    std::ostringstream traceText;
    // Opened before the program starts, so that its first lines are caught too.
    trace::open(&traceText);
    ProgramRun run;
    run.exitStatus = runProgram(options, {}, runTarnivel);
    run.trace = traceText.str();
    return run;
}

// Two times "<Up>" gives " <Up> <Up> ", and zero times gives a single blank.
std::string repeatedKey(const std::string& key, int times) {
    std::string keys = " ";
    for (int n = 0; n < times; ++n) keys += key + " ";
    return keys;
}

::testing::AssertionResult samePageWithAndWithoutHistory(const std::string& entry, const std::string& history,
                                                         const std::string& forcing) {
    runTarnivelHeadless(entry + " " + forcing);
    // This has to be a copy, because the second run draws on the same screen.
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
    // The background register is not part of the pixels, so equal pixels do not settle it.
    if (expected.backgroundColour != actual.backgroundColour) {
        return ::testing::AssertionFailure() << "background register differs after history: " << history;
    }
    return ::testing::AssertionSuccess();
}

// Filled during static initialisation, so menuChoices() has to work before main starts, and other
// files' static initialisers cannot count on finding the list filled.
const std::vector<std::string> kPagePaths = [] {
    std::vector<std::string> paths;
    for (const MenuChoice& choice : menuChoices()) paths.insert(paths.end(), choice.pages.begin(), choice.pages.end());
    return paths;
}();

}  // namespace tarnivel::testing
