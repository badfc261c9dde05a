// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the catalogues cost: one lookup of a drawn text in the English catalogue (a text
// it has, and one it has not, as a value text), against a key press in each language.
#include <benchmark/benchmark.h>

#include "bench/program_runs.h"
#include "platform/text/catalogue.h"

namespace tarnivel::bench {

namespace {

void lookup(benchmark::State& state, const char* text) {
    setLanguage(Language::English);
    for (auto _ : state) benchmark::DoNotOptimize(translated(text));
    setLanguage(Language::German);
}

// The page where a key press redraws the most texts: the series circuit's values.
constexpr InteractivePage kSeriesPage = {"6", "6 x", "<Up> <Down>", 2};

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("catalogue_lookup/known", lookup, "Wirkleistung     P = S * cos(phiS) in W");
    benchmark::RegisterBenchmark("catalogue_lookup/value", lookup, "I=Uges/Z=100V/ 1.61kΩ= 62.3mA");
    for (const char* language : {"de", "en"}) {
        benchmark::RegisterBenchmark((std::string("key_press_in/") + language + "/6").c_str(),
                                     [language](benchmark::State& state) { timeKeyPressIn(state, kSeriesPage, language); })
            ->UseManualTime()
            ->Iterations(30)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

}  // namespace tarnivel::bench
