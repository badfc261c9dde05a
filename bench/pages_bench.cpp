// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner waits for: one key press on each interactive page (the page redraws
// what the key changed) and the build of each topic's page from the menu.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/program_runs.h"
#include "shell/menu_dispatch.h"

namespace tarnivel::bench {

namespace {

constexpr InteractivePage kInteractivePages[] = {
    {"3a", "3 a x", "<Up> <Down>", 2},      {"3b", "3 b x", "<Up> <Down>", 2},
    {"3c", "3 c", "<Right>", 1},            {"4", "4 x", "<Left> <Right>", 2},
    {"5a", "5 a x", "<Up> <Down>", 2},      {"5b", "5 b x", "<Up> <Down>", 2},
    {"5c", "5 c x", "<Right> <Left>", 2},   {"6", "6 x", "<Up> <Down>", 2},
    {"7", "7 x", "<Up> <Down>", 2},         {"8", "8 x", "<Up> <Down>", 2},
};

// Each page of every topic, as the menu's table opens it, named by its key path
// without blanks and brackets ("3 a x <F10>" is "3axF10"; 1 and 2: the whole
// generator animation).
std::string pageBuildName(std::string_view path) {
    std::string name;
    for (const char c : path) {
        if (c != ' ' && c != '<' && c != '>') name += c;
    }
    return name;
}

// Measured runs per benchmark: each takes milliseconds, while the time it yields (a key
// press) is far shorter, so the count is fixed rather than left to the library.
constexpr int kRunsPerBenchmark = 30;

// The topic's pages from the menu key to the page waiting for the learner, without
// the start-up and the menu.
void pageBuild(benchmark::State& state, const std::string& opening) {
    for (auto _ : state) {
        const double menu = cpuSecondsOfRun("");
        const double built = cpuSecondsOfRun(opening);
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
    for (const MenuChoice& choice : topicChoices()) {
        for (const std::string_view path : choice.pages) {
            benchmark::RegisterBenchmark(("page_build/" + pageBuildName(path)).c_str(), pageBuild, std::string(path))
                ->UseManualTime()
                ->Iterations(kRunsPerBenchmark)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark("start_to_menu", startToMenu)
        ->UseManualTime()
        ->Iterations(kRunsPerBenchmark)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

}  // namespace tarnivel::bench
