// SPDX-License-Identifier: GPL-3.0-or-later
// Berechnungsbeispiele (menu "9"): what the overviews and the solution pages share: the
// page frame and footers, the mark prompt, and for the series circuits (set a) the fixed
// data and the statements and circuits of the four exercises. Every exercise block is
// drawn below its top line yBase.
#pragma once

#include <span>
#include <string>

#include "platform/keys/keyboard.h"

namespace tarnivel::exercises {

inline constexpr float kKilo = 1000;

// Exercise 1: a coil measured with a multimeter and at an AC voltage.
inline constexpr double kCoilResistanceOhm = 45;
inline constexpr double kCoilVoltageV = 10;
inline constexpr double kCoilCurrentA = 0.082;
inline constexpr double kCoilFrequencyHz = 50;

// Exercise 2: an RL high-pass fed at two frequencies.
inline constexpr double kHighPassResistanceOhm = 1000;
inline constexpr double kHighPassInputVpp = 10;
inline constexpr double kHighPassInductanceH = 0.015;
inline constexpr double kHighPassFrequency1Hz = 5000;
inline constexpr double kHighPassFrequency2Hz = 15000;

// Exercise 3: the coupling capacitor Ck and gate resistor Rg of a FET stage, as a CR
// high-pass fed at two frequencies.
inline constexpr double kCouplingCapacitanceF = 33e-9;
inline constexpr double kGateResistanceOhm = 220e3;
inline constexpr double kGateInputVpp = 1;
inline constexpr double kGateFrequency1Hz = 20;
inline constexpr double kGateFrequency2Hz = 1000;

// Exercise 4: a heating winding whose power a series capacitor lowers, on the mains.
inline constexpr double kHeatingVoltageV = 230;
inline constexpr double kHeatingRatedPowerW = 70;
inline constexpr double kHeatingReducedPowerW = 20;
inline constexpr double kMainsFrequencyHz = 50;

// The data of exercises 1 and 2 as the pages show them (" 45Ω", "10Vss", " 5kHz").
struct CoilTexts {
    std::string resistance, voltage, current, frequency;
};
struct HighPassTexts {
    std::string resistance, inputVoltage, inductance, frequency1, frequency2;
};
CoilTexts coilTexts();
HighPassTexts highPassTexts();

// The data of exercise 3: in the drawing ("33n", "220k"), in the text ("33nF", "220kΩ",
// "1Vss", "20Hz", "1kHz").
struct GateTexts {
    std::string capacitorLabel, resistorLabel, capacitance, resistance, inputVoltage, frequency1, frequency2;
};
GateTexts gateTexts();
// The data of exercise 4: "230V", "70W", "20W", "50Hz".
struct HeatingTexts {
    std::string voltage, ratedPower, reducedPower, frequency;
};
HeatingTexts heatingTexts();

// The loss angle's sign (code 235).
inline constexpr char kDelta[] = "δ";

// ">>>>   title   <<<<" as wide as the headings of set a, the title in the middle.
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

void drawExercise1Statement(double yBase);
void drawCoilEquivalentCircuit(double yBase);
void drawExercise2Statement(double yBase);
void drawHighPassCircuit(double yBase);
void drawExercise3Statement(double yBase);
void drawFetInputStage(double yBase);
void drawExercise4Statement(double yBase);
void drawHeatingResistorCircuit(double yBase);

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
// The worked solutions of exercises 1 to 4; any key returns.
void runExercise1Solution();
void runExercise2Solution();
void runExercise3Solution();
void runExercise4Solution();

}  // namespace tarnivel::exercises
