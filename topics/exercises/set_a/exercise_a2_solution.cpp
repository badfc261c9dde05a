// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Die Spule in einer Hochpass-Schaltung: the worked solution of exercise 2, the output
// voltage UL and its phase of an RL high-pass at 5 kHz and at 15 kHz.
#include <cmath>
#include <string>

#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "platform/text/font.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/set_a/phasor_sketch.h"
#include "topics/exercises/set_a/series_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/exercises/shared/solution_steps.h"

namespace tarnivel::exercises {

namespace {

// One frequency's block of the solution: its number, its frequency text, the top line
// of its five rows and the feet of the root signs over R²+XL² in the label and in the
// values, on the row of Z.
struct FrequencyBlock {
    // Appended to the symbol names, so "1" turns XL into XL1.
    const char* number;
    float frequencyHz;
    // A reference, not a copy: the HighPassTexts it points into must outlive the block.
    const std::string& frequencyText;
    double y;
    int labelRootX;
    int valueRootX;
    // Two below the row of Z, which is y + 12: y = 119 gives 133 and y = 185 gives 199.
    int rootY;
};

// Fixed, because the two labels differ only in their digit; the bar over the values is measured
// instead.
constexpr double kLabelRootBar = 50;

// The results for one frequency, in single precision, each step from the values the
// steps before it show: ohms in hundredths of a kilohm, angles in tenths of a degree.
struct HighPassSolution {
    // The output voltage is the one result kept unrounded here; its display pattern cuts it to one
    // decimal.
    float reactanceOhm, impedanceOhm, phaseDeg, leadDeg, outputVpp;
};

// For 471.24 Ω: 0.47124 kΩ times 100 is rounded to 47, which gives back 470 Ω.
float shownKiloOhm(float ohm) { return kKilo * std::round(ohm / kKilo * 100) / 100; }
float shownTenth(float value) { return std::round(value * 10) / 10; }

// With the 1 kΩ, 15 mH and 10 Vss of the statement, 5 kHz gives XL = 470 Ω, Z = 1100 Ω, phi =
// 25.2°, a lead of 64.8° and about 4.3 Vss. Z is worked out for display only: the output voltage
// comes from the angle.
HighPassSolution solveHighPass(float frequencyHz) {
    const auto r = static_cast<float>(kHighPassResistanceOhm);
    const float xl = shownKiloOhm(2 * pi * frequencyHz * static_cast<float>(kHighPassInductanceH));
    const float z = shownKiloOhm(std::sqrt(r * r + xl * xl));
    const float phiDeg = shownTenth(180 * std::atan(xl / r) / pi);
    // The coil voltage leads the current by 90° and the current lags the input by phi, so the
    // output leads by 90° - phi. The sine needs the rounded degrees turned back into radians.
    return {xl, z, phiDeg, 90 - phiDeg, std::sin(phiDeg * pi / 180) * static_cast<float>(kHighPassInputVpp)};
}

void drawGivenAndWanted(const HighPassTexts& data) {
    drawSolutionCaptions(95, 48, 0);
    drawLine(48, 90, 48, 463, inkWhite);
    drawSolutionText(55, 95, "R = " + data.resistance);
    drawSolutionText(120, 95, "L = " + data.inductance);
    drawSolutionText(205, 95, "U1 = " + data.inputVoltage);
    drawSolutionText(285, 95, "f1 = " + data.frequency1);
    drawSolutionText(365, 95, "f2 = " + data.frequency2);
    drawSolutionText(55, 107, std::string("UL ; ") + kDelta);
}

// Writes the left half of the five rows, 12 apart, each ending in "=". drawBlockValues continues
// the same rows from its own fixed columns, so the row offsets in both must stay equal.
void drawBlockLabels(const FrequencyBlock& block) {
    const std::string n = block.number;
    const double y = block.y;
    drawSolutionText(55, y, "XL" + n + " = 2∙π∙f" + n + "∙L =");
    drawSolutionText(55, y + 12, "Z" + n + " =  R²+XL" + n + "²  =");
    drawRootSignAt(block.labelRootX, block.rootY, kLabelRootBar);
    drawSolutionText(55, y + 24, "phi" + n + " = arctan(XL" + n + "/R) =");
    drawSolutionText(55, y + 36, kDelta + n + " = 90° - phi" + n + " =");
    // The positional %1$s uses the single argument twice, for UL and for phi.
    drawSolutionText(55, y + 48, tr("UL%1$s = Uges∙sin(phi%1$s) =", {n}));
}

// Solves and writes the right half of the rows, and returns the text of UL so that the closing
// sentence quotes exactly what the block shows.
std::string drawBlockValues(const FrequencyBlock& block, const HighPassTexts& data) {
    const HighPassSolution result = solveHighPass(block.frequencyHz);
    const std::string xl = formatNumber("#.##kΩ", result.reactanceOhm / kKilo);
    const std::string z = formatNumber("#.##kΩ", result.impedanceOhm / kKilo);
    const std::string phi = formatNumber("##.#°", result.phaseDeg);
    const std::string delta = formatNumber("##.#°", result.leadDeg);
    // The whole pattern goes through the catalogue because the unit depends on the language; a
    // translation has to keep the # places.
    const std::string ul = formatNumber(translated("#.#Vss"), result.outputVpp);
    const double y = block.y;
    drawSolutionText(165, y, "2∙π∙" + block.frequencyText + "∙" + data.inductance + " = " + xl);
    // One string serves the drawn text, the bar length and the description of the step, which
    // keeps the three in agreement.
    const std::string radicand = "(" + data.resistance + ")²+(" + xl + ")²";
    drawSolutionText(168, y + 12, radicand + " = " + z);
    drawRootSignAt(block.valueRootX, block.rootY, textWidth(32, 1, radicand) + 1);
    describeRootStep(y + 12, std::string("Z") + block.number, std::string("R²+XL") + block.number + "²", radicand, z);
    drawSolutionText(190, y + 24, "arctan(" + xl + "/" + data.resistance + ") = " + phi);
    drawSolutionText(162, y + 36, "90° - " + phi + " = " + delta);
    drawSolutionText(190, y + 48, data.inputVoltage + "∙sin(" + phi + ") = " + ul);
    return ul;
}

// Only the two voltages are filled in. The frequencies are part of the sentence, as they are in
// the statement, so new frequency constants need new wording in both.
void drawResultAndHint(const std::string& ul1, const std::string& ul2) {
    drawSolutionText(55, 255,
                     tr("Ergebnis: Die Ausgangsspannung hat bei 5kHz %s und bei 15kHz %s. Das zeigt den Hochpasscharakter.",
                        {ul1, ul2}),
                     0);
    drawSolutionText(104, 267, "Die Ausgangsspannung eilt der Eingangsspannung um den Winkel δ vor.", 0);
    drawSolutionText(55, 285, "Hinweis: Berechnen Sie UL ebenso für weitere Frequenzen von 10Hz bis 100kHz und zeichnen Sie "
                  "daraus die gesamte", 0);
    drawSolutionText(55, 297, "Durchlasskurve des Hochpasses. Wie XL mit der Frequenz wächst, zeigt Menüpunkt 5, Seite a.", 0);
}

}  // namespace

// Both blocks refer to strings inside data, which lives until the function ends. They start 66
// apart, enough for five rows of 12. Each block's values return its UL text, so both must be drawn
// before the result line.
void runExercise2Solution() {
    const HighPassTexts data = highPassTexts();
    drawExerciseFrame(">>>>                Die Spule in einer Hochpass-Schaltung                <<<<");
    drawExercisePageFooter();
    drawExercise2Statement(20);
    drawHighPassCircuit(20);
    drawReturnFooter();
    drawGivenAndWanted(data);
    drawPhasorSketch(SketchVariant::HighPass);
    const FrequencyBlock low{"1", static_cast<float>(kHighPassFrequency1Hz), data.frequency1, 119,
                             81, 161, 133};
    // The label root stands two further right than in the first block, while the value root keeps
    // its column.
    const FrequencyBlock high{"2", static_cast<float>(kHighPassFrequency2Hz), data.frequency2, 185,
                              83, 161, 199};
    drawBlockLabels(low);
    const std::string ul1 = drawBlockValues(low, data);
    drawBlockLabels(high);
    const std::string ul2 = drawBlockValues(high, data);
    drawResultAndHint(ul1, ul2);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
