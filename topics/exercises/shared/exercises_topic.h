// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele (menu "9"): what the overviews and the solution pages of the three
// sets share: the page frame and footers, the mark prompt and the overview. Every
// exercise block is drawn below its top line yBase.
#pragma once

#include <span>
#include <string>

#include "platform/keys/keyboard.h"

namespace tarnivel::exercises {

// ">>>>   title   <<<<" as wide as the headings of set a, the title (translated) in the middle.
std::string exerciseHeading(const std::string& title);
// Clears the page; frame, title line and bottom line in inkWhite; the heading at (60, 2).
void drawExerciseFrame(const std::string& heading);
// The bottom line of an exercise page: "<┘=Menü" with its separators.
void drawExercisePageFooter();
// The bottom line once the page is drawn: "<┘=zurück" with its separator.
void drawReturnFooter();
// Waits until a key is pressed and discards the waiting keys.
void awaitAnyKey();
// Discards the waiting keys, clears the page and goes back to the menu.
[[noreturn]] void leaveToMenu();

// "?" and "¿" in font 31 in turn at (x, y), each in a freshly erased 10-pixel box,
// 0.2 s each; reads a key at the start of each cycle until one has come.
Key markPrompt(double x, double y, double boxBottom);
// The key itself in the prompt box (font 31, inkYellow); a key with nothing to show
// leaves the box empty.
void drawKeyInPromptBox(double x, double y, double boxBottom, const Key& key);

// One exercise of an overview: the key that chooses it, its block on the overview
// (statement, circuit, hint and separator) and its worked solution.
struct OverviewExercise {
    const char* key;
    void (*drawBlock)();
    void (*runSolution)();
};
struct ExerciseSet {
    std::string heading;
    std::span<const OverviewExercise> exercises;
};
// The overview of a set; a chosen solution returns to it, Enter returns to the menu.
[[noreturn]] void runExerciseOverview(const ExerciseSet& set);
// "Zur Berechnung wählen Sie die '1'  !" at (x, y), font 32, inkYellow.
void drawChooseHint(double x, double y, const char* key);
// The block of an exercise with a four-line statement (sets b and c): statement and
// circuit below yBase, the hint 60 below it and, when asked, the separator 96 below it.
void drawShortExerciseBlock(const char* key, double yBase, void (*drawStatement)(double),
                            void (*drawCircuit)(double), bool separator);

// The overviews of the three sets: series circuits (a), parallel circuits (b), power (c).
[[noreturn]] void runSeriesOverview();
[[noreturn]] void runParallelOverview();
[[noreturn]] void runPowerOverview();
}  // namespace tarnivel::exercises
