// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing steps that page redraws spend their time in, each on a fresh page.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/page/screen.h"
#include "platform/text/text_out.h"

namespace tarnivel::bench {

namespace {

// A value panel's background, the size pages clear before they write new values.
void fillPanel(benchmark::State& state) {
    setGraphicsMode();
    int colour = 0;
    for (auto _ : state) {
        fillBox(190, 38, 630, 202, ++colour & 15);
        benchmark::DoNotOptimize(screen().pixels.data());
    }
}

// A phasor: a slanted line inside the page.
void lineOnPage(benchmark::State& state) {
    setGraphicsMode();
    for (auto _ : state) {
        drawLine(100, 300, 260, 210, 14);
        benchmark::DoNotOptimize(screen().pixels.data());
    }
}

// A dotted grid line that starts and ends far off the page.
void lineClipped(benchmark::State& state) {
    setGraphicsMode();
    for (auto _ : state) {
        drawLine(-2000, 100, 3000, 380, 7, LineStyle::Dotted);
        benchmark::DoNotOptimize(screen().pixels.data());
    }
}

// A sine curve as the signal plots set it: 440 points, one per pixel column.
void sineCurvePoints(benchmark::State& state) {
    setGraphicsMode();
    for (auto _ : state) {
        for (int i = 0; i < 440; ++i) setPoint(190 + i, 120 - 80 * std::sin(i * std::numbers::pi / 120), 12);
        benchmark::DoNotOptimize(screen().pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 440);
}

// One line of a page's text in its proportional font.
void textLine(benchmark::State& state) {
    setGraphicsMode();
    for (auto _ : state) {
        TextOut(50, 18, 14, 32, 1, "Merke: Die Wechselstromleistung ist in jedem Augenblick das Produkt.");
        benchmark::DoNotOptimize(screen().pixels.data());
    }
}

// A turned rectangle with a fill inside, as the generator draws its coil.
void drawCommandString(benchmark::State& state) {
    setGraphicsMode();
    int turn = 0;
    for (auto _ : state) {
        runDrawCommands("BM320,240");
        runDrawCommands(drawCommand("TA", turn = (turn + 7) % 360));
        runDrawCommands("C6BU7R26D14L52U14R26D14BU7BR7P12,6BL14P10,6");
        benchmark::DoNotOptimize(screen().pixels.data());
    }
}

BENCHMARK(fillPanel);
BENCHMARK(lineOnPage);
BENCHMARK(lineClipped);
BENCHMARK(sineCurvePoints);
BENCHMARK(textLine);
BENCHMARK(drawCommandString);

}  // namespace

}  // namespace tarnivel::bench
