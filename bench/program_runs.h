// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole headless runs of the program inside the benchmark process, timed in CPU
// seconds of this thread, so that a page's cost can be told apart from start-up.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "platform/run/app.h"
#include "platform/run/command_line.h"
#include "shell/startup.h"

namespace tarnivel::bench {

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs the program headless with the key script, in the language ("de", "en"), until
// the script is used up; returns the CPU seconds it took (no trace, no PNG).
inline double cpuSecondsOfRun(const std::string& keys, const char* language = "de") {
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = keys;
    options.language = language;
    const double start = threadCpuSeconds();
    runProgram(options, {}, runTarnivel);
    return threadCpuSeconds() - start;
}

// The script with `keys` appended `times` times.
inline std::string repeated(const std::string& script, const std::string& keys, int times) {
    std::string result = script;
    for (int i = 0; i < times; ++i) result += " " + keys;
    return result;
}

// A page, the script that opens it from the menu, and keys that change a value and
// change it back, so that they can be pressed again and again.
struct InteractivePage {
    const char* name;
    const char* opening;
    const char* keys;
    int keysPerRound;
};

// Four of the interactive pages (a few texts, many, the most), as key_press/ measures
// them, for benchmarks whose cost is set beside a key press.
inline constexpr InteractivePage kSampledPages[] = {
    {"3a", "3 a x", "<Up> <Down>", 2}, {"5a", "5 a x", "<Up> <Down>", 2},
    {"6", "6 x", "<Up> <Down>", 2},    {"8", "8 x", "<Up> <Down>", 2},
};

// The rounds of keys pressed per measured run: enough that the run's start-up, taken
// away, hardly matters.
constexpr int kKeyRounds = 20;

// Times one key press of the page in the language: a run with the keys minus the same
// run without them, per key.
inline void timeKeyPressIn(benchmark::State& state, const InteractivePage& page, const char* language) {
    const std::string opening = page.opening;
    const std::string withKeys = repeated(opening, page.keys, kKeyRounds);
    const int presses = kKeyRounds * page.keysPerRound;
    for (auto _ : state) {
        const double base = cpuSecondsOfRun(opening, language);
        const double pressed = cpuSecondsOfRun(withKeys, language);
        state.SetIterationTime((pressed - base) / presses);
    }
}

inline void timeKeyPress(benchmark::State& state, const InteractivePage& page) { timeKeyPressIn(state, page, "de"); }

}  // namespace tarnivel::bench
