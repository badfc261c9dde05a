// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Vorschaltkapazität zur Leistungsminderung: the worked solution of exercise 4. From the
// rated data follows R; the reduced power gives UR and I, the rest of the mains voltage
// lies at the capacitor, whose reactance Xc gives Cv; Z and phi close the solution.
#include <algorithm>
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

constexpr StepColumns kColumns{55, 190};

struct HeatingSolution {
    double resistanceOhm, resistorV, currentA, capacitorV, reactanceOhm, capacitanceF, impedanceOhm, phaseDeg;
};

// A series resistor Rv in place of Cv that gives the winding the same UR and I: it takes
// the rest U - UR of the mains voltage in phase and turns (U - UR)∙I into heat.
struct SeriesResistorComparison {
    double resistanceOhm, heatW, supplyW;
};

// Each step from the values the steps before it show, or exactly.
HeatingSolution solveHeating(Rounding rounding) {
    const auto step = [rounding](double value) { return stepValue(value, rounding); };
    const double u = kHeatingVoltageV;
    const double r = step(u * u / kHeatingRatedPowerW);
    const double ur = step(std::sqrt(kHeatingReducedPowerW * r));
    const double i = step(ur / r);
    const double uc = step(std::sqrt(u * u - ur * ur));
    const double xc = step(uc / i);
    return {r, ur, i, uc, xc, step(1 / (2 * pi * kMainsFrequencyHz * xc)), step(u / i),
            step(180 / pi * std::atan(xc / r))};
}

// The supply gives the winding's P2 and the resistor's heat.
SeriesResistorComparison compareSeriesResistor(const HeatingSolution& s) {
    const double rest = kHeatingVoltageV - s.resistorV;
    const double heat = shownValue(rest * s.currentA);
    return {shownValue(rest / s.currentA), heat, kHeatingReducedPowerW + heat};
}

void drawResistorSteps(const HeatingTexts& data, const HeatingSolution& s) {
    const std::string r = quantityText(s.resistanceOhm, "Ω");
    const std::string ur = quantityText(s.resistorV, "V");
    double y = 109;
    drawStep(kColumns, y, "R = U²/P1 =", "(" + data.voltage + ")²/" + data.ratedPower + " = " + r);
    drawRootStep(kColumns, y += kRootStepPitch, "UR", "P2∙R", data.reducedPower + "∙" + r, ur);
    drawStep(kColumns, y += kStepPitch, "I = UR/R =", ur + "/" + r + " = " + quantityText(s.currentA, "A"));
}

void drawCapacitorSteps(const HeatingTexts& data, const HeatingSolution& s) {
    const std::string ur = quantityText(s.resistorV, "V");
    const std::string uc = quantityText(s.capacitorV, "V");
    const std::string i = quantityText(s.currentA, "A");
    const std::string xc = quantityText(s.reactanceOhm, "Ω");
    double y = 153;
    drawRootStep(kColumns, y, "Uc", "U²-UR²", "(" + data.voltage + ")²-(" + ur + ")²", uc);
    drawStep(kColumns, y += kStepPitch, "Xc = Uc/I =", uc + "/" + i + " = " + xc);
    drawStep(kColumns, y += kStepPitch, "Cv = 1/(2∙π∙f∙Xc) =",
             "1/(2∙π∙" + data.frequency + "∙" + xc + ") = " + quantityText(s.capacitanceF, "F"));
}

void drawImpedanceSteps(const HeatingTexts& data, const HeatingSolution& s) {
    // inside the arctan R carries the prefix of the larger Xc
    const std::string xc = quantityText(s.reactanceOhm, "Ω");
    const std::string r = quantityTextInPrefixOf(s.resistanceOhm, std::max(s.reactanceOhm, s.resistanceOhm), "Ω");
    double y = 189;
    drawStep(kColumns, y, "Z = U/I =",
             data.voltage + "/" + quantityText(s.currentA, "A") + " = " + quantityText(s.impedanceOhm, "Ω"));
    drawStep(kColumns, y += kStepPitch, "phi = arctan(Xc/R) =",
             "arctan(" + xc + "/" + r + ") = " + angleText(s.phaseDeg));
    drawSolutionText(kColumns.formulaX, y + kStepPitch, "Der Strom I eilt der Spannung U um phi vor.", 0);
}

// The voltage and the resistance triangle, to scale; Uc and Xc lag and point down.
void drawHeatingSketch(const HeatingSolution& s) {
    drawLabel(500, 112, "Zeigerbilder:", inkDarkGrey);
    drawLabel(462, 126, "Spannungen", inkBlue);
    drawLabel(548, 126, "Widerstände", inkGreen);
    const double base = kSketchSumPx * s.resistanceOhm / s.impedanceOhm;
    const double leg = -kSketchSumPx * s.reactanceOhm / s.impedanceOhm;
    drawPhasorTriangle({480, 160, base, leg, {"UR", inkBlue}, {"Uc", inkBlue}, {"Uges", inkLightBlue}});
    drawPhasorTriangle({568, 160, base, leg, {"R", inkBrown}, {"Xc", inkMagenta}, {"Z", inkLightGreen}});
}

// What Cv spares compared with a series resistor that gives the winding the same 20W.
void drawResult(const HeatingTexts& data, const HeatingSolution& s) {
    const SeriesResistorComparison rv = compareSeriesResistor(s);
    drawSolutionText(55, 231,
                     tr("Ergebnis: Mit Cv = %s in Reihe nimmt die Heizwicklung nur noch %s auf.",
                        {quantityText(s.capacitanceF, "F"), data.reducedPower}),
                     0);
    drawSolutionText(104, 243,
                     tr("Der Kondensator selbst setzt keine Wirkleistung um. Ein Vorwiderstand Rv = (U-UR)/I = %s",
                        {quantityText(rv.resistanceOhm, "Ω")}),
                     0);
    drawSolutionText(104, 255,
                     tr("gäbe der Heizwicklung zwar auch %s, setzte aber selbst (U-UR)∙I = %s in Wärme um:",
                        {data.reducedPower, quantityText(rv.heatW, "W")}),
                     0);
    drawSolutionText(104, 267,
                     tr("Das Netz müsste dann %1$s + %2$s = %3$s liefern, mit Cv nur %1$s.",
                        {data.reducedPower, quantityText(rv.heatW, "W"), quantityText(rv.supplyW, "W")}),
                     0);
}

}  // namespace

void runExercise4Solution() {
    const HeatingTexts data = heatingTexts();
    const HeatingSolution solution = solveHeating(Rounding::AsShown);
    drawExerciseFrame(">>>>                Vorschaltkapazität zur Leistungsminderung            <<<<");
    drawExercisePageFooter();
    drawExercise4Statement(20);
    drawHeatingResistorCircuit(20);
    drawReturnFooter();
    drawSolutionHead(85,
                     {"U = " + data.voltage, "P1 = " + data.ratedPower, "P2 = " + data.reducedPower,
                      tr("f = %s (Netz)", {data.frequency})},
                     "R ; UR ; I ; Uc ; Xc ; Cv ; Z ; phi");
    drawResistorSteps(data, solution);
    drawCapacitorSteps(data, solution);
    drawImpedanceSteps(data, solution);
    drawHeatingSketch(solveHeating(Rounding::Exact));
    drawResult(data, solution);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
