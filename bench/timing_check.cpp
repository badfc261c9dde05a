// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the tick clock in the real window: how far a long sequence of delays drifts
// from the timer's pace while drawing costs vary, and how much CPU the program uses
// while it waits for a key. Run under a display (xvfb-run works):
//   timing_check drift [ticks]     default 400 ticks (22 s)
//   timing_check idle [seconds] [full]   default 10 s in waitForKey, then in a prompt cycle;
//                                        with "full" in full screen
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "platform/run/app.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/run/clock.h"
#include "platform/page/drawing.h"
#include "platform/keys/keyboard.h"

namespace {

using namespace tarnivel;
using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int drift(int ticks) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> drawingMs(0, 40);  // up to most of a tick of drawing
    const long startTick = currentTick();
    const auto start = Clock::now();
    for (int i = 1; i <= ticks; ++i) {
        fillBox(0, 0, 639, 479, i % 16);
        std::this_thread::sleep_for(std::chrono::milliseconds(drawingMs(random)));
        delayTicks(1);
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // The run started somewhere inside tick startTick, so it lasts between ticks - 1 and ticks.
    const double ideal = ticks / kTicksPerSecond;
    std::printf("drift: %d one-tick delays with 0-40 ms of drawing each: %.3f s (%ld ticks counted), timer "
                "pace %.3f s, off by %+.1f ms (%.4f%%)\n",
                ticks, elapsed, currentTick() - startTick, ideal, (elapsed - ideal) * 1000,
                (elapsed - ideal) / ideal * 100);
    return 0;
}

int idle() {
    delaySeconds(1);  // the first frames set up the renderer: not part of waiting
    const double cpuBefore = cpuSeconds();
    const auto start = Clock::now();
    waitForKey();  // ended by the script's timed key
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuWaiting = cpuSeconds() - cpuBefore;
    std::printf("idle: waitForKey %.2f s, CPU %.4f s = %.3f%% of one core\n", waited, cpuWaiting,
                cpuWaiting / waited * 100);

    discardWaitingKeys();
    const double cpuPrompt = cpuSeconds();
    const auto promptStart = Clock::now();
    int cycles = 0;
    for (Key key; key.empty(); ++cycles) {  // a blinking prompt: a key check every 0.4 s
        key = promptReadKey();
        delaySeconds(0.2);
        fillBox(568, 144, 575, 159, cycles % 2 ? 14 : 0);
        delaySeconds(0.2);
    }
    const double prompted = std::chrono::duration<double>(Clock::now() - promptStart).count();
    const double cpuPrompting = cpuSeconds() - cpuPrompt;
    std::printf("idle: prompt cycle %.2f s (%d cycles), CPU %.4f s = %.3f%% of one core\n", prompted, cycles,
                cpuPrompting, cpuPrompting / prompted * 100);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "drift" && mode != "idle") {
        std::fprintf(stderr, "usage: timing_check drift [ticks] | idle [seconds] [full]\n");
        return 2;
    }
    const double amount = argc > 2 ? std::atof(argv[2]) : (mode == "drift" ? 400 : 10);
    Options options;
    options.scale = 1;
    options.fullscreen = argc > 3 && std::string(argv[3]) == "full";
    if (mode == "idle") {
        const std::string s = std::to_string(amount);
        options.keys = "<wait:" + std::to_string(amount + 1) + "> x <wait:" + s + "> y";
    }
    return runProgram(options, {{kWindowBackend, makeSdlBackend}}, [&] {
        setGraphicsMode();
        return mode == "drift" ? drift(static_cast<int>(amount)) : idle();
    });
}
