// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's cost per press, to set beside a key press's own (key_press/P in
// pages_bench.cpp):
//   pointer/key_press/P  a key press while the drawn texts are followed for the pointer
//                        (as in the window and the browser)
//   pointer/find_key/P   finding the key under a press on the page's legend (on the
//                        menu, a line) once the page has changed: what a press adds to
//                        the key it presses
//   pointer/find_key_again/P  the same on a page that has not changed since (the
//                        pointer moving over it)
#include <benchmark/benchmark.h>

#include <string>

#include "bench/program_runs.h"
#include "platform/access/pressable_keys.h"
#include "platform/page/screen.h"

namespace tarnivel::bench {

namespace {

constexpr int kRunsPerBenchmark = 30;

struct Pressing {
    const char* name;
    const char* opening;
    int x, y;  // a page pixel that presses a key
};
constexpr Pressing kPresses[] = {
    {"menu", "", 300, 192}, {"3a", "3 a x", 500, 470}, {"5a", "5 a x", 340, 470},
    {"6", "6 x", 340, 470}, {"8", "8 x", 500, 470},
};

void keyPressFollowed(benchmark::State& state, const InteractivePage& page) {
    pressable_keys::follow(true);
    timeKeyPress(state, page);
    pressable_keys::follow(false);
}

void findKey(benchmark::State& state, const Pressing& press, bool pageChanged) {
    pressable_keys::follow(true);
    cpuSecondsOfRun(press.opening);
    if (!pressable_keys::keyAt(press.x, press.y)) state.SkipWithError("no key under the press");
    for (auto _ : state) {
        if (pageChanged) screen().touch();
        benchmark::DoNotOptimize(pressable_keys::keyAt(press.x, press.y));
    }
    pressable_keys::follow(false);
}

const bool kRegistered = [] {
    for (const InteractivePage& page : kSampledPages) {
        benchmark::RegisterBenchmark((std::string("pointer/key_press/") + page.name).c_str(), keyPressFollowed, page)
            ->UseManualTime()
            ->Iterations(kRunsPerBenchmark)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Pressing& press : kPresses) {
        for (const bool changed : {true, false}) {
            const std::string name = std::string(changed ? "pointer/find_key/" : "pointer/find_key_again/") + press.name;
            benchmark::RegisterBenchmark(name.c_str(), findKey, press, changed)->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

}  // namespace tarnivel::bench
