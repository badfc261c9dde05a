// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the page in the window: the rows a key press changed on the power page (the
// heaviest redraw), and a whole frame, at scale 1 and 2 and in full screen on a
// 1366 x 768 and a 1920 x 1080 screen (the page scaled sharply to 1024 x 768 and
// 1440 x 1080). SDL's dummy video driver gives a window surface in memory, so this is
// the program's own work without a display.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "bench/program_runs.h"
#include "platform/backends/sdl/sdl_display.h"
#include "platform/page/screen.h"

namespace tarnivel::bench {

namespace {

// The page after the keys, as a headless run leaves it.
Screen pageAfter(const std::string& keys) {
    cpuSecondsOfRun(keys);
    return screen();
}

// A window size of the benchmarks' arguments: a whole factor, or a screen's width and height.
SDL_Point windowSize(const benchmark::State& state) {
    const int first = static_cast<int>(state.range(0)), second = static_cast<int>(state.range(1));
    if (second == 0) return {kPageWidth * first, kPageHeight * first};
    return {first, second};
}

// A display in a window of the dummy driver of the size; nothing if SDL has none. The
// dummy screen is too small for most sizes, so the window is opened at 1 and then sized.
struct DummyWindow {
    explicit DummyWindow(SDL_Point size) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        Options options;
        options.scale = 1;
        std::string error;
        opened = display.open(options, error);
        if (opened) SDL_SetWindowSize(display.window(), size.x, size.y);
        opened = opened && SDL_GetWindowSurface(display.window())->w == size.x;
    }
    ~DummyWindow() { SDL_Quit(); }
    SdlDisplay display;
    bool opened = false;
};

void keyPressShown(benchmark::State& state) {
    const Screen before = pageAfter("8 x"), after = pageAfter("8 x <Down>");
    DummyWindow window(windowSize(state));
    if (!window.opened) return state.SkipWithError("no dummy video driver");
    window.display.setPage(before);
    window.display.show();
    bool up = false;
    for (auto _ : state) {
        window.display.setPage((up = !up) ? after : before);
        window.display.show();
    }
}

void wholeFrameShown(benchmark::State& state) {
    const Screen page = pageAfter("8 x");
    DummyWindow window(windowSize(state));
    if (!window.opened) return state.SkipWithError("no dummy video driver");
    window.display.setPage(page);
    for (auto _ : state) {
        window.display.invalidate();
        window.display.show();
    }
}

// Scale 1 and 2, then the full screens.
void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1, 0})->Args({2, 0})->Args({1366, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(keyPressShown)->Apply(sizes);
BENCHMARK(wholeFrameShown)->Apply(sizes);

}  // namespace

}  // namespace tarnivel::bench
