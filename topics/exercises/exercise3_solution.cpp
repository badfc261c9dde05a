// SPDX-License-Identifier: GPL-3.0-or-later
// Reihenschaltung Ck-Rg vor einer FET-Verstärkerstufe: the worked solution of exercise 3.
// Ck and Rg form a CR high-pass; at 20 Hz and at 1 kHz follow Xc, Z, the gate voltage Ug
// and its lead over u1, and the lower cut-off frequency tells what the coupling passes.
#include <cmath>
#include <string>

#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/circuit_symbols.h"
#include "topics/exercises/exercises_topic.h"
#include "topics/exercises/phasor_triangle.h"
#include "topics/exercises/quantity_text.h"
#include "topics/exercises/solution_steps.h"

namespace tarnivel::exercises {

namespace {

// One pair of columns serves every step and the closing sentence, so formulas and inserted values
// line up across both frequency blocks and the cut-off step.
constexpr StepColumns kColumns{55, 200};

// The results at one frequency.
struct GateSolution {
    // Reactance and impedance in ohms, the gate voltage peak to peak like the input, the lead in
    // degrees. solveGate fills the fields by position, so their order matters there.
    double reactanceOhm, impedanceOhm, gateVpp, leadDeg;
};

// Expects a frequency above 0, since it divides by it. At 20 Hz, Xc is about 241.1 kΩ, Z about
// 326.4 kΩ, Ug about 0.674 Vpp and the lead about 47.6°; at 1 kHz, Xc drops to about 4.8 kΩ, which
// leaves Ug just under 1 Vpp and a lead of about 1.3°.
GateSolution solveGate(double frequencyHz) {
    const double xc = 1 / (2 * pi * frequencyHz * kCouplingCapacitanceF);
    const double z = std::sqrt(kGateResistanceOhm * kGateResistanceOhm + xc * xc);
    // The current is common to Ck and Rg, so the input divides as Rg to Z. The arctangent comes in
    // radians and is turned into degrees.
    return {xc, z, kGateInputVpp * kGateResistanceOhm / z, 180 / pi * std::atan(xc / kGateResistanceOhm)};
}

// The frequency at which Xc equals Rg: about 21.9 Hz with 220 kΩ and 33 nF, so f1 lies just below
// it and f2 far above.
double cutoffFrequencyHz() { return 1 / (2 * pi * kGateResistanceOhm * kCouplingCapacitanceF); }

// The four steps at frequency n, from the top line y.
void drawFrequencyBlock(const std::string& n, const std::string& frequency, double y, const GateTexts& data,
                        const GateSolution& result) {
    // These texts are both the result of one step and the inserted value of the next, so the
    // learner can follow the figures down the block. The calculation itself uses the unrounded
    // numbers in result.
    const std::string xc = quantityText(result.reactanceOhm, "Ω");
    const std::string z = quantityText(result.impedanceOhm, "Ω");
    drawStep(kColumns, y, "Xc" + n + " = 1/(2∙π∙f" + n + "∙Ck) =",
             "1/(2∙π∙" + frequency + "∙" + data.capacitance + ") = " + xc);
    drawRootStep(kColumns, y + kStepPitch, "Z" + n, "Rg²+Xc" + n + "²", "(" + data.resistance + ")²+(" + xc + ")²", z);
    drawStep(kColumns, y + 2 * kStepPitch, "Ug" + n + " = u1∙Rg/Z" + n + " =",
             data.inputVoltage + "∙" + data.resistance + "/" + z + " = " + quantityText(result.gateVpp, "Vss"));
    drawStep(kColumns, y + 3 * kStepPitch, "phi" + n + " = arctan(Xc" + n + "/Rg) =",
             "arctan(" + xc + "/" + data.resistance + ") = " + angleText(result.leadDeg));
}

void drawCutoffStep(const GateTexts& data) {
    drawStep(kColumns, 217, "fu = 1/(2∙π∙Rg∙Ck) =",
             "1/(2∙π∙" + data.resistance + "∙" + data.capacitance + ") = " + quantityText(cutoffFrequencyHz(), "Hz"));
    // Holds for any Rg and Ck: with Xc = Rg, Z is √2∙Rg, hence 1/√2 = 0.707. The sentence can
    // therefore stay fixed.
    drawSolutionText(kColumns.formulaX, 229, "Bei fu ist Xc = Rg, Ug = 0.707∙u1 und phi = 45°.", 0);
}

// The voltage and the resistance triangle at f1, to scale; Uc and Xc lag and point down.
void drawGateSketch(const GateTexts& data, const GateSolution& low) {
    drawLabel(482, 176, "Zeigerbilder bei f1 = " + data.frequency1 + ":", inkDarkGrey);
    drawLabel(450, 190, "Spannungen", inkBlue);
    drawLabel(555, 190, "Widerstände", inkGreen);
    // Dividing by Z makes the sum phasor kSketchSumPx long: at 20 Hz the base is about 54 pixels
    // and the leg about -59. Voltages and resistances share these ratios, so both triangles use
    // the same lengths.
    const double base = kSketchSumPx * kGateResistanceOhm / low.impedanceOhm;
    const double leg = -kSketchSumPx * low.reactanceOhm / low.impedanceOhm;
    drawPhasorTriangle({458, 220, base, leg, {"Ug", inkBlue}, {"Uc", inkBlue}, {"u1", inkLightBlue}});
    drawPhasorTriangle({560, 220, base, leg, {"Rg", inkBrown}, {"Xc", inkMagenta}, {"Z", inkLightGreen}});
}

void drawResult(const GateTexts& data, const GateSolution& low, const GateSolution& high) {
    drawSolutionText(55, 247,
                     "Ergebnis: Bei " + data.frequency1 + " erreichen nur " + quantityText(low.gateVpp, "Vss") +
                         " das Gate, um " + angleText(low.leadDeg) + " voreilend;",
                     0);
    drawSolutionText(104, 259,
                     "bei " + data.frequency2 + " sind es " + quantityText(high.gateVpp, "Vss") + " mit nur " +
                         angleText(high.leadDeg) + " Phasenverschiebung.",
                     0);
    // Fixed wording that fits the present data, as do the "nur" phrases above; other constants in
    // the header may call for other sentences.
    drawSolutionText(104, 271, "Ck koppelt das Signal erst weit oberhalb von fu fast ohne Verlust ein.", 0);
}

}  // namespace

void runExercise3Solution() {
    const GateTexts data = gateTexts();
    // Has to come first, because it clears the page.
    drawExerciseFrame(">>>>           Reihenschaltung Ck-Rg vor einer FET-Verstärkerstufe          <<<<");
    drawExercisePageFooter();
    drawExercise3Statement(20);
    drawFetInputStage(20);
    drawReturnFooter();
    drawSolutionHead(85,
                     {"Ck = " + data.capacitance, "Rg = " + data.resistance, "u1 = " + data.inputVoltage,
                      "f1 = " + data.frequency1, "f2 = " + data.frequency2},
                     "Xc ; Z ; Ug ; phi   bei f1 und bei f2");
    // Solved once and handed on, so steps, sketch and result sentence show the same values.
    const GateSolution low = solveGate(kGateFrequency1Hz), high = solveGate(kGateFrequency2Hz);
    // The tops 109 and 163 and the cut-off step at 217 lie 54 apart; a further step in the block
    // would need them moved.
    drawFrequencyBlock("1", data.frequency1, 109, data, low);
    drawFrequencyBlock("2", data.frequency2, 163, data, high);
    drawCutoffStep(data);
    drawGateSketch(data, low);
    drawResult(data, low, high);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
