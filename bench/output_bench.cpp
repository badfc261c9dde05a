// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the page as a PNG file, as --png and <shot:FILE> do at the end of a run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/outputs/png_writer.h"
#include "platform/page/screen.h"

namespace tarnivel::bench {

namespace {

// A page with boxes and stripes of every colour, about as busy as a lesson page.
Screen busyPage() {
    Screen page;
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            const bool stripe = (x / 7 + y / 5) % 9 == 0;
            page.pixels[y * kPageWidth + x] = static_cast<std::uint8_t>(stripe ? (x + y) % 16 : (x / 80 + y / 60) % 16);
        }
    }
    page.backgroundColour = 1;
    return page;
}

void pagePng(benchmark::State& state) {
    const Screen page = busyPage();
    const std::string path = std::string(P_tmpdir) + "/tarnivel-bench-page.png";
    for (auto _ : state) {
        if (!writePng(path, page).empty()) state.SkipWithError("cannot write the PNG");
    }
    std::remove(path.c_str());
}

BENCHMARK(pagePng)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tarnivel::bench
