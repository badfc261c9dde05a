// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as text for a screen reader, per key press, to set beside the same key press
// without it (key_press/... in pages_bench.cpp):
//   text_view/key_press/P      until the key's frame: the drawn texts followed, the text
//                              built later (the browser builds it once the frame is out)
//   text_view/key_press_told/P the frame and the text built and told, all in the press
//   text_view/build/P          building the text alone: the texts still seen in reading
//                              order, the words for the change, the label and the JSON
//   .../guessed/P              the same with the pages' descriptions not kept: the text
//                              read from the drawn texts alone, as before the pages
//                              described themselves
#include <benchmark/benchmark.h>

#include <string>

#include "bench/program_runs.h"
#include "platform/access/page_announcer.h"
#include "platform/access/page_description.h"
#include "platform/access/page_text.h"
#include "platform/access/page_text_json.h"

namespace tarnivel::bench {

namespace {

constexpr int kRunsPerBenchmark = 30;

// What the browser backend does with each change: the JSON for the page's script.
void listenAsTheBrowser(bool afterTheFrame) {
    page_announcer::listen([](const PageText& page, const std::string& label, const std::string& announcement) {
        benchmark::DoNotOptimize(pageTextJson(page, label, announcement));
    });
    page_announcer::tellWhenAsked(afterTheFrame);
}

// One key press with the page told as text: a run with the keys minus the same run
// without them, per key.
void keyPressWithText(benchmark::State& state, const InteractivePage& page, bool afterTheFrame, bool described) {
    listenAsTheBrowser(afterTheFrame);
    page_description::keep(described);
    timeKeyPress(state, page);
    page_announcer::listen({});
}

// Building the page's text once a key has redrawn it: the texts still seen in reading
// order, the words for the change, the label and the JSON.
void buildText(benchmark::State& state, const InteractivePage& page, bool described) {
    listenAsTheBrowser(false);
    page_description::keep(described);
    cpuSecondsOfRun(page.opening);
    const PageText before = page_text::current();
    for (auto _ : state) {
        const PageText now = page_text::current();
        const std::string json = pageTextJson(now, page_announcer::labelFor(now, "Zeiger"),
                                              page_announcer::describeChange(before, now));
        benchmark::DoNotOptimize(json);
    }
    page_announcer::listen({});
}

const bool kRegistered = [] {
    for (const InteractivePage& page : kSampledPages) {
        for (const bool described : {true, false}) {
            const std::string model = described ? "" : "guessed/";
            for (const bool afterTheFrame : {true, false}) {
                const std::string name =
                    std::string(afterTheFrame ? "text_view/key_press/" : "text_view/key_press_told/") + model + page.name;
                benchmark::RegisterBenchmark(name.c_str(), keyPressWithText, page, afterTheFrame, described)
                    ->UseManualTime()
                    ->Iterations(kRunsPerBenchmark)
                    ->Unit(benchmark::kMicrosecond);
            }
            benchmark::RegisterBenchmark(("text_view/build/" + model + page.name).c_str(), buildText, page, described)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace

}  // namespace tarnivel::bench
