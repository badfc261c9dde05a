// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Induktivität und Verlustwiderstand einer Spule: the worked solution of exercise 1.
// The DC measurement gives RL, the AC measurement the impedance Z; from them follow
// XL, the inductance L and the loss angle delta.
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/set_a/phasor_sketch.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/exercises/shared/solution_steps.h"

namespace tarnivel::exercises {

namespace {

// The results, computed in single precision from the fixed data, each step from the
// values the steps before it show.
struct CoilSolution {
    // Impedance and reactance are stored already rounded as shown; inductance and angle keep their
    // full value and are rounded only by formatNumber.
    float impedanceOhm, reactanceOhm, inductanceH, lossAngleDeg;
};

// Ohms below 1 kΩ as "###Ω", from there on in kΩ.
std::string ohmText(float ohm) {
    // The values passed in have been through shownOhm, so 999.6 Ω has become 1000 by now and takes
    // the kΩ branch.
    return ohm < kKilo ? formatNumber("###Ω", ohm) : formatNumber("###kΩ", ohm / kKilo);
}

// Splits at 1000 as ohmText does: 50 stays in Hz, 5000 becomes 5 in kHz.
std::string hertzText(float hz) {
    return hz < kKilo ? formatNumber("###Hz", hz) : formatNumber("###kHz", hz / kKilo);
}

// Ohms as ohmText shows them: whole ohms, or whole kilohms from 1 kΩ on.
float shownOhm(float ohm) { return ohm < kKilo ? std::round(ohm) : kKilo * std::round(ohm / kKilo); }

// Works from Z = U/I through XL and L to the loss angle. The current must not be zero and the
// rounded Z must exceed RL: below it the root is taken of a negative number, and XL, L and the
// angle all become NaN.
CoilSolution solveCoil() {
    const auto rl = static_cast<float>(kCoilResistanceOhm);
    // Rounded before it is squared below, so the root agrees with the Z on the page. From 1 kΩ on
    // this is coarse: 1499 Ω is carried on as 1000 Ω.
    const float z = shownOhm(static_cast<float>(kCoilVoltageV) / static_cast<float>(kCoilCurrentA));
    const float xl = shownOhm(std::sqrt(z * z - rl * rl));
    const float l = xl / (2 * pi * static_cast<float>(kCoilFrequencyHz));
    // RL over XL, not XL over RL, gives the complement of the phase angle; equal values would give
    // 45°.
    const float delta = std::atan(rl / xl);
    return {z, xl, l, 180 * delta / pi};
}

void drawGivenAndWanted(const CoilTexts& data) {
    drawSolutionCaptions(72, 51, 1);
    drawLine(51, 70, 51, 463, inkWhite);
    drawSolutionText(55, 72, "RL = " + data.resistance);
    drawSolutionText(135, 72, "U = " + data.voltage);
    drawSolutionText(205, 72, "I = " + data.current);
    drawSolutionText(285, 72, "f = " + data.frequency);
    drawSolutionText(55, 84, std::string("L ; ") + kDelta);
}

void drawMeasurementNote() {
    drawSolutionText(55, 96, "Bei der Gleichstrommessung mit dem Multimeter ist XL=0. Man misst also nur RL.", 0);
    drawSolutionText(55, 106, "Die Messung an Wechselspannung ergibt jedoch den gesamten Scheinwiderstand Z,", 0);
    drawSolutionText(55, 116, "weil RL und XL nicht zu trennen sind.", 0);
}

// Draws the formulas with gaps that drawWorkedValues fills. The dashes on row 135 are fraction
// bars, with numerators on row 129 and denominators on row 141, so a row or column moved here has
// to move there too.
void drawFormulaSkeleton() {
    drawSolutionText(55, 135, "Z = -- = -----");
    drawSolutionText(80, 129, "U");
    drawSolutionText(82, 141, "I");
    drawSolutionText(55, 155, "XL =   Z²-RL²");
    drawSolutionText(55, 167, "XL = 2∙π∙f∙L   daraus");
    // The blanks after "XL =" on row 155 leave room for this sign; its bar covers Z²-RL².
    drawRootSignAt(87, 157, 46);
}

// Builds each result text once and uses it in every formula that quotes it, so a value reads the
// same wherever it appears.
void drawWorkedValues(const CoilTexts& data, const CoilSolution& result) {
    const std::string z = ohmText(result.impedanceOhm);
    const std::string xl = ohmText(result.reactanceOhm);
    const std::string f = hertzText(static_cast<float>(kCoilFrequencyHz));
    // Henries times 1000 give millihenries: 0.05 H is shown as 50 mH.
    const std::string l = formatNumber("###mH", kKilo * result.inductanceH);
    drawSolutionText(110, 129, formatNumber("###V", kCoilVoltageV));
    drawSolutionText(110, 141, formatNumber("###mA", kKilo * static_cast<float>(kCoilCurrentA)));
    drawSolutionText(160, 135, "= " + z);
    drawSolutionText(145, 155, " =   (" + z + ")² - (" + data.resistance + ")²");
    // Foot and bar length are fixed numbers, so values that widen the radicand need a new length
    // here.
    drawRootSignAt(165, 157, 106);
    drawSolutionText(285, 155, " = " + xl);
    describeRootStep(155, "XL", "Z²-RL²", "(" + z + ")² - (" + data.resistance + ")²", xl);
    // The fraction is spread over rows 129 to 141 as separate pieces of text; this call gives the
    // same step as one sentence, with the bar and the equals sign put into words.
    page_description::placedFormula("Z", 129, 141, "Z gleich U durch I gleich " + page_description::spokenFormula(formatNumber("###V", kCoilVoltageV)) +
                                                  " durch " + page_description::spokenFormula(formatNumber("###mA", kKilo * static_cast<float>(kCoilCurrentA))) +
                                                  " gleich " + page_description::spokenFormula(z));
    drawSolutionText(55, 179, "L = XL/(2∙π∙f) = " + xl + "/(2∙π∙" + f + ") = " + l);
    drawSolutionText(55, 191, std::string(kDelta) + " = arctan(RL/XL) = arctan(" + data.resistance + "/" + xl + ") = " +
                      formatNumber("##.#", result.lossAngleDeg) + "°");
}

// The second sentence follows from the arctan(RL/XL) above it, which grows with RL.
void drawLossAngleNote() {
    drawSolutionText(55, 205, tr("Merke: Der Verlustwinkel %s liegt dem Phasenverschiebungswinkel phi gegenüber.", {kDelta}),
                     0);
    drawSolutionText(55, 215, tr("Je größer der Verlustwiderstand RL, umso größer ist auch %s.", {kDelta}), 0);
}

}  // namespace

// Statement and circuit get the same yBase of 20, which keeps them side by side. The formula
// skeleton and the worked values share fixed coordinates and belong together; the wait for a key
// comes last, when the page is complete.
void runExercise1Solution() {
    const CoilTexts data = coilTexts();
    drawExerciseFrame(">>>>            Induktivität und Verlustwiderstand einer Spule           <<<<");
    drawExercisePageFooter();
    drawExercise1Statement(20);
    drawCoilEquivalentCircuit(20);
    drawReturnFooter();
    drawGivenAndWanted(data);
    drawPhasorSketch(SketchVariant::Coil);
    drawMeasurementNote();
    drawFormulaSkeleton();
    drawWorkedValues(data, solveCoil());
    drawLossAngleNote();
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
