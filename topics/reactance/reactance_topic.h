// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Blindwiderstände XL/XC (menu "5"): the state and the pieces that the pages a, b and
// c of the topic share.
//
// The amplitudes and phases are those of the signal adjustment; L and C are the shared
// inductance and capacitance with their F5-F8 keys. On pages a and b one pixel of
// amplitude is 1.25 V or 1.25 mA.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keys/keyboard.h"
#include "platform/text/text_out.h"
#include "topics/common/label_placement.h"

namespace tarnivel::reactance {

// The page chosen at the selection: "a", "b" or "c".
extern std::string subPage;
extern float freq;       // Hz, signal frequency of pages a and b
extern float freqStep;   // Hz, one Left/Right press
extern float xL;         // Ω
extern float xC;         // Ω
// Page c: the resonance of indL and capC, and the frequency the cursor shows, which
// every change of L or C puts back on the resonance.
extern float resFreq;     // Hz
extern float cursorFreq;  // Hz

// Text at (x, y) as the page layouts give it, spacing 1.
inline void writeAt(double x, double y, int colour, int fontSlot, std::string_view text) {
    TextOut(y, x, colour, fontSlot, 1, text);
}

// A heading in font 35 with its underline from (x1, lineY) to (x2, lineY).
void writeUnderlined(double x, double y, int colour, std::string_view text, double x1, double lineY, double x2);
// A draw-command string from its start point (x, y) in the colour.
void drawFrom(int x, int y, int colour, const std::string& commands);
// The circuit of pages a and b: the source with its leads from (515, 40) and (515, 90),
// the component drawn by its commands from the lower terminal, its name, and the
// voltage and current arrows with their names.
// The highlighted formula "X = U / I" of pages a and b under "Auch hier gilt das ohmsche Gesetz:".
void drawOhmsLawBox(std::string_view voltageName, std::string_view reactanceName, std::string_view currentName);
void drawComponentCircuit(const std::string& componentCommands, std::string_view componentName,
                          std::string_view voltageName, std::string_view currentName);

// Value texts that fit their fields for every value the keys can reach: the number in
// the first picture that holds it, so a large value gets a shorter form.
std::string formatFitting(std::initializer_list<std::string_view> pictures, double value);
// L as "####.#mH", from 10 H on as "##.###H"; C as "####.#nF", from 10 µF on as "##.###µF".
std::string inductanceText(float henry);
std::string capacitanceText(float farad);

inline constexpr float kUnitsPerPixel = 1.25f;  // V or mA per pixel of amplitude
// The amplitude limits of pages a and b, in pixels.
inline constexpr float kLowestAmplitude = 8;
inline constexpr float kHighestAmplitude = 80;
inline constexpr float kLowestFrequencyHz = 300;
inline constexpr float kHighestFrequencyHz = 6000;

// What follows a page that ended on a waiting key, or a choice that is no page: wait
// for a key, discard the waiting keys, clear the page and start the program again.
[[noreturn]] void restartAfterTopic();

// The page frame: box, title line, bottom line and the column line of the page.
void drawReactFrame();
// The footer legend of the page's keys.
void drawReactLegend();

// A page's redraw steps and its handlers (key number, handler).
using RedrawSteps = std::initializer_list<std::function<void()>>;
using KeyTable = std::initializer_list<std::pair<int, std::function<void()>>>;
// Traps the keys of the table; their handlers are recorded after the first key press.
void enableReactKeyTraps(KeyTable keys);
// The page loop: redraw, wait for a key, "u"/"i" choose the amplitude, Enter leaves to
// the menu, record the handlers; a second key already waiting ends the page (restart).
[[noreturn]] void runReactPage(RedrawSteps redraw, KeyTable keys);

// Up/Down move the selected amplitude by amplitudeStep within lowest ... highest.
void bindReactAmplitudeTargets(float lowest, float highest);
// Left/Right: freq by 10 Hz within 300 ... 6000 Hz; a frequency that the L or C keys
// set beyond that range stays where it is.
void frequencyDown();
void frequencyUp();

// The upper diagrams of pages a and b.
void drawSineBox();
// Erases the panel and draws the current, reactance and voltage phasors; the reactance
// phasor in reactanceColour. Returns the reactance phasor's length.
float drawReactPhasors(int reactanceColour);
// The labels of current, voltage and reactance phasor, in this order, at the places the
// page gives them: placed together inside the phasor panel, beside their phasors.
void drawReactPhasorLabels(std::vector<common::PhasorLabel> labels, float reactanceLength);
void drawReactCurves();
// For a screen reader: the signal's voltage and current at the component (named U and I
// with its letter, "L" or "C", each with its phase) and the frequency, as drawn.
void describeReactSignal(std::string_view component, const std::string& uText, const std::string& iText,
                         const std::string& fText);

// The pages.
[[noreturn]] void runInductivePage();
[[noreturn]] void runCapacitivePage();
[[noreturn]] void runSeriesResonancePage();

}  // namespace tarnivel::reactance
