// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Reihenschaltung Ck-Rg vor einer FET-Verstärkerstufe: the worked solution of exercise 3.
// Ck and Rg form a CR high-pass; at 20 Hz and at 1 kHz follow Xc, Z, the gate voltage Ug
// and its lead over u1, and the lower cut-off frequency tells what the coupling passes.
#include <cmath>
#include <string>

#include "platform/text/catalogue.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/exercises/shared/phasor_triangle.h"
#include "topics/exercises/shared/quantity_text.h"
#include "topics/exercises/shared/solution_steps.h"

namespace tarnivel::exercises {

namespace {

constexpr StepColumns kColumns{55, 210};
// Z carries one digit more than the results, so that u1∙Rg/Z gives Ug to three digits.
// Where Z rounds to the same three digits as Rg, Ug is all but u1: Z then gets two more
// digits and Ug one more, so that the shown quotient tells Ug from u1.
constexpr int kImpedanceDigits = kResultDigits + 1;
constexpr int kCloseToRgDigits = kResultDigits + 2;
constexpr double kPeakOfPeakToPeak = 0.5;  // the amplitude of a sine is half its Vss

// The results at one frequency, each step computed from the values the steps before it
// show; the digits of Z and Ug with them.
struct GateSolution {
    double reactanceOhm, impedanceOhm, gateVpp, gatePeakV, leadDeg;
    int impedanceDigits, gateDigits;
};

GateSolution solveGate(double frequencyHz) {
    const double xc = shownValue(1 / (2 * pi * frequencyHz * kCouplingCapacitanceF));
    const double exactZ = std::sqrt(kGateResistanceOhm * kGateResistanceOhm + xc * xc);
    const bool closeToRg = shownValue(exactZ) == shownValue(kGateResistanceOhm);
    const int zDigits = closeToRg ? kCloseToRgDigits : kImpedanceDigits;
    const int ugDigits = closeToRg ? kResultDigits + 1 : kResultDigits;
    const double z = shownValue(exactZ, zDigits);
    const double ug = shownValue(kGateInputVpp * kGateResistanceOhm / z, ugDigits);
    return {xc, z, ug, kPeakOfPeakToPeak * ug, 180 / pi * std::atan(xc / kGateResistanceOhm), zDigits, ugDigits};
}

double cutoffFrequencyHz() { return 1 / (2 * pi * kGateResistanceOhm * kCouplingCapacitanceF); }

// The five steps at frequency n, from the top line y: the gate voltage peak to peak
// like u1, and the amplitude the statement asks for.
void drawFrequencyBlock(const std::string& n, const std::string& frequency, double y, const GateTexts& data,
                        const GateSolution& result) {
    const std::string xc = quantityText(result.reactanceOhm, "Ω");
    const std::string z = quantityText(result.impedanceOhm, "Ω", result.impedanceDigits);
    drawStep(kColumns, y, "Xc" + n + " = 1/(2∙π∙f" + n + "∙Ck) =",
             "1/(2∙π∙" + frequency + "∙" + data.capacitance + ") = " + xc);
    drawRootStep(kColumns, y += kRootStepPitch, "Z" + n, "Rg²+Xc" + n + "²",
                 "(" + data.resistance + ")²+(" + xc + ")²", z);
    const std::string ug = quantityText(result.gateVpp, translated("Vss"), result.gateDigits);
    drawStep(kColumns, y += kStepPitch, "Ug" + n + " = u1∙Rg/Z" + n + " =",
             data.inputVoltage + "∙" + data.resistance + "/" + z + " = " + ug);
    drawStep(kColumns, y += kStepPitch, "ûg" + n + " = Ug" + n + "/2 =",
             ug + "/2 = " + quantityText(result.gatePeakV, "V", result.gateDigits));
    drawStep(kColumns, y += kStepPitch, "phi" + n + " = arctan(Xc" + n + "/Rg) =",
             "arctan(" + xc + "/" + data.resistance + ") = " + angleText(result.leadDeg));
}

void drawCutoffStep(const GateTexts& data) {
    drawStep(kColumns, 249, "fu = 1/(2∙π∙Rg∙Ck) =",
             "1/(2∙π∙" + data.resistance + "∙" + data.capacitance + ") = " + quantityText(cutoffFrequencyHz(), "Hz"));
    drawSolutionText(kColumns.formulaX, 261, "Bei fu ist Xc = Rg, Ug = 0.707∙u1 und phi = 45°.", 0);
}

// The voltage and the resistance triangle at f1, to scale from the exact values; Uc and
// Xc lag and point down.
void drawGateSketch(const GateTexts& data) {
    const double xc = 1 / (2 * pi * kGateFrequency1Hz * kCouplingCapacitanceF);
    const double z = std::sqrt(kGateResistanceOhm * kGateResistanceOhm + xc * xc);
    drawLabel(482, 176, tr("Zeigerbilder bei f1 = %s:", {data.frequency1}), inkDarkGrey);
    drawLabel(450, 190, "Spannungen", inkBlue);
    drawLabel(555, 190, "Widerstände", inkGreen);
    const double base = kSketchSumPx * kGateResistanceOhm / z;
    const double leg = -kSketchSumPx * xc / z;
    drawPhasorTriangle({458, 220, base, leg, {"Ug", inkBlue}, {"Uc", inkBlue}, {"u1", inkLightBlue}});
    drawPhasorTriangle({560, 220, base, leg, {"Rg", inkBrown}, {"Xc", inkMagenta}, {"Z", inkLightGreen}});
}

void drawResult(const GateTexts& data, const GateSolution& low, const GateSolution& high) {
    drawSolutionText(55, 279,
                     tr("Ergebnis: Bei %s erreichen nur ûg1 = %s das Gate, um %s voreilend;",
                        {data.frequency1, quantityText(low.gatePeakV, "V", low.gateDigits), angleText(low.leadDeg)}),
                     0);
    drawSolutionText(104, 291,
                     tr("bei %s sind es ûg2 = %s mit nur %s Phasenverschiebung.",
                        {data.frequency2, quantityText(high.gatePeakV, "V", high.gateDigits), angleText(high.leadDeg)}),
                     0);
    drawSolutionText(104, 303, "Ck koppelt das Signal erst weit oberhalb von fu fast ohne Verlust ein.", 0);
}

}  // namespace

void runExercise3Solution() {
    const GateTexts data = gateTexts();
    drawExerciseFrame(">>>>           Reihenschaltung Ck-Rg vor einer FET-Verstärkerstufe          <<<<");
    drawExercisePageFooter();
    drawExercise3Statement(20);
    drawFetInputStage(20);
    drawReturnFooter();
    drawSolutionHead(85,
                     {"Ck = " + data.capacitance, "Rg = " + data.resistance, "u1 = " + data.inputVoltage,
                      "f1 = " + data.frequency1, "f2 = " + data.frequency2},
                     "Xc ; Z ; Ug ; phi   bei f1 und bei f2");
    const GateSolution low = solveGate(kGateFrequency1Hz), high = solveGate(kGateFrequency2Hz);
    drawFrequencyBlock("1", data.frequency1, 109, data, low);
    drawFrequencyBlock("2", data.frequency2, 179, data, high);
    drawCutoffStep(data);
    drawGateSketch(data);
    drawResult(data, low, high);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
