// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the program's icon: the window draws the 64-pixel one as it opens; the
// build draws every size of the hicolor theme.
#include <benchmark/benchmark.h>

#include "platform/backends/icon.h"

namespace tarnivel::bench {

namespace {

void windowIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(drawIcon(static_cast<int>(state.range(0)), IconShape::Transparent));
}

BENCHMARK(windowIcon)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tarnivel::bench
