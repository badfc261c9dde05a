// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner waits for: one key press on each interactive page (the page redraws
// what the key changed) and the build of each topic's page from the menu.
#include <benchmark/benchmark.h>

#include "bench/program_runs.h"

namespace tarnivel::bench {

namespace {

constexpr InteractivePage kInteractivePages[] = {
    {"3a", "3 a x", "<Up> <Down>", 2},      {"3b", "3 b x", "<Up> <Down>", 2},
    {"3c", "3 c", "<Right>", 1},            {"4", "4 x", "<Left> <Right>", 2},
    {"5a", "5 a x", "<Up> <Down>", 2},      {"5b", "5 b x", "<Up> <Down>", 2},
    {"5c", "5 c x", "<Right> <Left>", 2},   {"6", "6 x", "<Up> <Down>", 2},
    {"7", "7 x", "<Up> <Down>", 2},         {"8", "8 x", "<Up> <Down>", 2},
};

// Each topic's way from the menu to its page (1 and 2: the whole generator animation;
// 9: the page of exercise 1).
struct TopicPage {
    const char* name;
    const char* opening;
};

constexpr TopicPage kTopicPages[] = {
    {"1", "1"},     {"2", "2"},     {"3a", "3 a x"}, {"3b", "3 b x"}, {"3c", "3 c"},     {"4", "4 x"},
    {"5a", "5 a x"}, {"5b", "5 b x"}, {"5c", "5 c x"}, {"6", "6 x"},  {"7", "7 x"}, {"8", "8 x"},
    {"9", "9 a 1"},
};

// Measured runs per benchmark: each takes milliseconds, while the time it yields (a key
// press) is far shorter, so the count is fixed rather than left to the library.
constexpr int kRunsPerBenchmark = 30;

// The topic's pages from the menu key to the page waiting for the learner, without
// the start-up and the menu.
void pageBuild(benchmark::State& state, const TopicPage& page) {
    for (auto _ : state) {
        const double menu = cpuSecondsOfRun("");
        const double built = cpuSecondsOfRun(page.opening);
        state.SetIterationTime(built - menu);
    }
}

// Start-up to the menu waiting for its first key, as a headless run does it.
void startToMenu(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(cpuSecondsOfRun(""));
}

const bool kRegistered = [] {
    for (const InteractivePage& page : kInteractivePages) {
        benchmark::RegisterBenchmark((std::string("key_press/") + page.name).c_str(), timeKeyPress, page)
            ->UseManualTime()
            ->Iterations(kRunsPerBenchmark)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const TopicPage& page : kTopicPages) {
        benchmark::RegisterBenchmark((std::string("page_build/") + page.name).c_str(), pageBuild, page)
            ->UseManualTime()
            ->Iterations(kRunsPerBenchmark)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("start_to_menu", startToMenu)
        ->UseManualTime()
        ->Iterations(kRunsPerBenchmark)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

}  // namespace tarnivel::bench
