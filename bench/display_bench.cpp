// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the page in the window at scale 2: the rows a key press changed on the
// power page (the heaviest redraw), and a whole frame. SDL's dummy video driver gives
// a window surface in memory, so this is the program's own work without a display.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "bench/program_runs.h"
#include "platform/backends/sdl/sdl_display.h"
#include "platform/screen.h"

namespace tarnivel::bench {

namespace {

// The page after the keys, as a headless run leaves it.
Screen pageAfter(const std::string& keys) {
    cpuSecondsOfRun(keys);
    return screen();
}

// A display in a window of the dummy driver at the scale; nothing if SDL has none. The
// dummy screen is too small for scale 2, so the window is opened at 1 and then sized.
struct DummyWindow {
    explicit DummyWindow(int scale) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        Options options;
        options.scale = 1;
        std::string error;
        opened = display.open(options, error);
        if (opened) SDL_SetWindowSize(display.window(), kPageWidth * scale, kPageHeight * scale);
        opened = opened && SDL_GetWindowSurface(display.window())->w == kPageWidth * scale;
    }
    ~DummyWindow() { SDL_Quit(); }
    SdlDisplay display;
    bool opened = false;
};

void keyPressShown(benchmark::State& state) {
    const Screen before = pageAfter("8 x"), after = pageAfter("8 x <Down>");
    DummyWindow window(static_cast<int>(state.range(0)));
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
    DummyWindow window(static_cast<int>(state.range(0)));
    if (!window.opened) return state.SkipWithError("no dummy video driver");
    window.display.setPage(page);
    for (auto _ : state) {
        window.display.invalidate();
        window.display.show();
    }
}

BENCHMARK(keyPressShown)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeFrameShown)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tarnivel::bench
