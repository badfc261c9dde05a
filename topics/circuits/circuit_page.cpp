// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_page.h"

#include <algorithm>

#include "platform/access/page_description.h"
#include "platform/access/spoken_text.h"
#include "platform/keys/keyboard.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/page_conventions.h"
#include "topics/circuits/circuit_drawings.h"
#include "topics/common/lc_keys.h"
#include "topics/common/page_loop.h"

namespace tarnivel::circuits {

using common::bindInductanceCapacitanceKeys;
using common::capC;
using common::indL;

namespace {

// Filled by position in the order U, f, R. With the L and C below, the entry reactances are about
// 1257 Ohm (2 pi * 1000 * 0.2) and 1326 Ohm, both near R, so neither triangle starts out flat.
constexpr CircuitValues kEntryValues{100, 1000, 1000};
constexpr float kEntryInductanceH = 0.2f;
constexpr float kEntryCapacitanceF = 1.2e-7f;

constexpr float kVoltageStepV = 1;
constexpr float kLowestVoltageV = 50;
constexpr float kHighestVoltageV = 150;
constexpr float kFrequencyStepHz = 10;
// The lower limits of frequency and resistance must stay above zero, because the reactance of C
// divides by f and the computed results divide by R.
constexpr float kLowestFrequencyHz = 100;
constexpr float kHighestFrequencyHz = 2000;
constexpr float kResistanceStepOhm = 10;
constexpr float kLowestResistanceOhm = 500;
constexpr float kHighestResistanceOhm = 2000;

// The pause after a pass's key; a key that came meanwhile is the next pass's key.
constexpr float kPauseAfterKeyS = 0.1f;

// U, f and R are kept for each circuit separately, while indL and capC exist once and are shared.
CircuitValues rlValues = kEntryValues;
CircuitValues rcValues = kEntryValues;
CircuitKind activeCircuit = CircuitKind::RL;
// Working copies of the active circuit's values, written back at every change.
float editU = 0;
float editF = 0;
float editR = 0;
CircuitTopic pageTopic = CircuitTopic::Series;

// Returns a reference, so that writeBack can assign through it to the circuit that is active.
CircuitValues& activeValues() { return activeCircuit == CircuitKind::RL ? rlValues : rcValues; }

// The kind has to be set first, because activeValues() reads it. No edit of the circuit left
// behind is lost, since change() has already stored it.
void makeActive(CircuitKind kind) {
    activeCircuit = kind;
    editU = activeValues().U;
    editF = activeValues().f;
    editR = activeValues().R;
}

void setEntryValues() {
    rlValues = kEntryValues;
    rcValues = kEntryValues;
    indL = kEntryInductanceH;
    capC = kEntryCapacitanceF;
    // Comes last, so that the working copies are loaded from the values just reset.
    makeActive(CircuitKind::RL);
}

void drawPageBase(const char* heading) {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawRlRcFrame();
    TextOut(2, 80, inkBlue, 31, 1, heading);
}

void drawLegend() {
    drawKeyLegend(pageTopic, activeCircuit);
    describeKeyLegend(pageTopic, activeCircuit);
}

void describePage(const char* heading) {
    page_description::newPage(spokenLine(translated(heading)));
    page_description::groups({circuitGroupName(CircuitKind::RL), circuitGroupName(CircuitKind::RC)});
}

// ---- keys ----

void writeBack() { activeValues() = {editU, editF, editR}; }

// The step is signed and the sum is clamped, so at 150 V a further +1 gives 151 and falls back to
// 150. The value must be one of the three working copies, as only those are written back.
void change(float& value, float step, float lowest, float highest) {
    value = std::clamp(value + step, lowest, highest);
    writeBack();
}

// The handlers work on the shared working copies, so they act on whichever circuit is active when
// the key is pressed and need no new binding after "1" or "2".
void bindValueKeys() {
    setKeyHandler(KeyCursorUp, [] { change(editU, kVoltageStepV, kLowestVoltageV, kHighestVoltageV); });
    setKeyHandler(KeyCursorDown, [] { change(editU, -kVoltageStepV, kLowestVoltageV, kHighestVoltageV); });
    setKeyHandler(KeyCursorRight, [] { change(editF, kFrequencyStepHz, kLowestFrequencyHz, kHighestFrequencyHz); });
    setKeyHandler(KeyCursorLeft, [] { change(editF, -kFrequencyStepHz, kLowestFrequencyHz, kHighestFrequencyHz); });
    setKeyHandler(KeyF4, [] { change(editR, kResistanceStepOhm, kLowestResistanceOhm, kHighestResistanceOhm); });
    setKeyHandler(KeyF3, [] { change(editR, -kResistanceStepOhm, kLowestResistanceOhm, kHighestResistanceOhm); });
    bindInductanceCapacitanceKeys();
}

void enablePageKeyTraps() {
    for (int key : {KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF10, KeyCursorUp, KeyCursorLeft, KeyCursorRight,
                    KeyCursorDown}) {
        enableKeyTrap(key);
    }
    disableKeyTrap(KeyF12);
}

// Leaves by exception, which unwinds through the page loop; this is how runCircuitPage can be
// declared noreturn.
[[noreturn]] void leaveToMenu() { throw BackToMenu{}; }

// "1" and "2" choose the circuit, Enter leaves; every other key only ends the wait.
void actOnKey(const Key& key) {
    if (key == "1" || key == "2") {
        // Must precede drawLegend, which picks the L or C keys by the active circuit. The half
        // itself is drawn by the loop's redraw step.
        makeActive(key == "1" ? CircuitKind::RL : CircuitKind::RC);
        drawLegend();
    } else if (key == keys::kEnter) {
        leaveToMenu();
    }
}

}  // namespace

// The order matters: values and topic are set before anything reads them, and drawPageBase clears
// the page before the parts are drawn. The lower half is drawn once here, because the loop redraws
// just the active half and starts with RL.
void runCircuitPage(const CircuitPageSteps& steps) {
    muteFunctionKeys();
    enablePageKeyTraps();
    setEntryValues();
    pageTopic = steps.topic;
    describePage(steps.heading);
    drawPageBase(steps.heading);
    steps.drawCircuits();
    drawLegend();
    steps.drawFormulaPanels();
    steps.drawLowerHalfAtEntry(rcValues);
    // Copied so that the F10 handler holds the function pointer itself and does not depend on the
    // lifetime of the caller's steps object.
    const auto showInstructions = steps.showInstructions;
    common::runPageLoop({.redraw =
                             [&steps, showInstructions] {
                                 steps.drawHalf(activeCircuit, activeValues());
                                 // Passes the RC values even while RL is active, because the text
                                 // covers the lower half. They are current, since each change is
                                 // written back at once.
                                 setKeyHandler(KeyF10, [showInstructions] { showInstructions(rcValues); });
                             },
                         .actOnKey = actOnKey,
                         .bindKeys = bindValueKeys,
                         .pauseSeconds = kPauseAfterKeyS});
}

}  // namespace tarnivel::circuits
