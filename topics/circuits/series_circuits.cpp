// Reihenschaltungen von R - L und R - C (menu "6").
// A resistor in series with a coil (upper half, circuit "1") and with a capacitor
// (lower half, circuit "2"): for each the circuit, its values and worked calculations,
// the formulas and the voltage and resistance triangles. The learner chooses the active
// circuit with "1" and "2" and changes its voltage, frequency and resistance and the
// shared L and C; the active half is recomputed and redrawn after every key.
#include <algorithm>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/page_conventions.h"
#include "topics/circuits/circuit_drawings.h"
#include "topics/circuits/circuit_values.h"
#include "topics/circuits/circuits_key_legend.h"
#include "topics/circuits/lc_keys.h"
#include "topics/circuits/phasor_triangles.h"
#include "topics/circuits/series_instructions.h"
#include "topics/circuits/series_values.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

using namespace circuits;

constexpr CircuitValues kEntryValues{100, 1000, 1000};
constexpr float kEntryInductanceH = 0.2f;
constexpr float kEntryCapacitanceF = 1.2e-7f;

constexpr float kVoltageStepV = 1;
constexpr float kLowestVoltageV = 50;
constexpr float kHighestVoltageV = 150;
constexpr float kFrequencyStepHz = 10;
constexpr float kLowestFrequencyHz = 100;
constexpr float kHighestFrequencyHz = 2000;
constexpr float kResistanceStepOhm = 10;
constexpr float kLowestResistanceOhm = 500;
constexpr float kHighestResistanceOhm = 2000;

// The pause after a pass's key: a key still waiting after it leaves the page.
constexpr float kPauseAfterKeyS = 0.1f;

CircuitValues rlValues = kEntryValues;
CircuitValues rcValues = kEntryValues;
CircuitKind activeCircuit = CircuitKind::RL;
// Working copies of the active circuit's values, written back at every change.
float editU = 0;
float editF = 0;
float editR = 0;

CircuitValues& activeValues() { return activeCircuit == CircuitKind::RL ? rlValues : rcValues; }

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
    makeActive(CircuitKind::RL);
}

// ---- drawn at entry ----

void drawPageBase() {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawRlRcFrame();
    TextOut(2, 80, inkBlue, 31, 1,
            "   >>>>            Reihenschaltungen von R - L  und  R - C             <<<<   ");
}

void drawHalf(CircuitKind kind, const CircuitValues& values) {
    const SeriesResult result = computeSeriesResult(kind, values);
    drawSeriesTriangles(kind, values, result);
    drawSeriesValuePanel(kind, values, result);
    drawSeriesCalculationLines(kind, values, result);
}

// The lower half is complete from the start; its values and calculations come first.
void drawLowerHalf() {
    const SeriesResult result = computeSeriesResult(CircuitKind::RC, rcValues);
    drawSeriesValuePanel(CircuitKind::RC, rcValues, result);
    drawSeriesCalculationLines(CircuitKind::RC, rcValues, result);
    drawSeriesTriangles(CircuitKind::RC, rcValues, result);
}

void drawLegend() { drawKeyLegend(CircuitTopic::Series, activeCircuit); }

// ---- keys ----

void writeBack() { activeValues() = {editU, editF, editR}; }

void change(float& value, float step, float lowest, float highest) {
    value = std::clamp(value + step, lowest, highest);
    writeBack();
}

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

[[noreturn]] void leaveToMenu() { throw BackToMenu{}; }

// "1" and "2" choose the circuit, Enter leaves; every other key only ends the wait.
void actOnKey(const Key& key) {
    if (key == "1" || key == "2") {
        makeActive(key == "1" ? CircuitKind::RL : CircuitKind::RC);
        drawLegend();
    } else if (key == keys::kEnter) {
        leaveToMenu();
    }
}

}  // namespace

void runSeriesCircuits() {
    muteFunctionKeys();
    enablePageKeyTraps();
    setEntryValues();
    drawPageBase();
    drawSeriesCircuits();
    drawLegend();
    drawSeriesFormulaPanels();
    drawLowerHalf();
    for (;;) {
        drawHalf(activeCircuit, activeValues());
        setKeyHandler(KeyF10, [] { showSeriesInstructions(rcValues); });
        waitForKey();
        actOnKey(readKey());
        bindValueKeys();
        delaySeconds(kPauseAfterKeyS);
        if (keyWaiting()) {
            discardWaitingKeys();
            clearPage();
            leaveToMenu();
        }
    }
}

}  // namespace tarnivel
