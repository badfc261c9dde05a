// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Kompensation der Blindleistung: the worked solution of exercise c2. The active power
// stays; the better power factor leaves the reactive power Q', the capacitor supplies the
// rest Qc, from which follow its capacitance C and the smaller supply current I'.
#include <cmath>
#include <string>

#include "platform/text/catalogue.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/exercises/shared/phasor_triangle.h"
#include "topics/exercises/shared/quantity_text.h"
#include "topics/exercises/shared/solution_steps.h"

namespace tarnivel::exercises {

namespace {

constexpr StepColumns kColumns{55, 215};
constexpr double kFirstStepY = 94;
constexpr double kPowerBasePx = 90;  // P in both triangles of the sketch

struct Compensation {
    double phaseDeg, remainingVar, capacitorVar, reactanceOhm, capacitanceF, supplyA;
};

// Each step from the values the steps before it show, or exactly.
Compensation compensate(const MotorPower& p, Rounding rounding) {
    const auto step = [rounding](double value) { return stepValue(value, rounding); };
    const double phi = step(180 / pi * std::acos(kCompensatedPowerFactor));
    const double remaining = step(step(p.activeW) * std::tan(phi * pi / 180));
    const double qc = step(step(p.reactiveVar) - remaining);
    const double xc = step(kMotorVoltageV * kMotorVoltageV / qc);  // the capacitor lies at U
    return {phi, remaining, qc, xc, step(1 / (2 * pi * kMotorFrequencyHz * xc)),
            step(step(p.activeW) / (kMotorVoltageV * kCompensatedPowerFactor))};
}

// phi from the power factor first: P and Q both follow from it.
void drawMotorSteps(const MotorTexts& data, const MotorPower& p) {
    const std::string phi = angleText(p.phaseDeg);
    double y = kFirstStepY;
    drawStep(kColumns, y, "phi = arccos(cos phi) =", "arccos(" + data.powerFactor + ") = " + phi);
    drawStep(kColumns, y += kStepPitch, "P = U∙I∙cos phi =",
             data.voltage + "∙" + data.current + "∙" + data.powerFactor + " = " + quantityText(p.activeW, "W"));
    drawStep(kColumns, y += kStepPitch, "Q = U∙I∙sin phi =",
             data.voltage + "∙" + data.current + "∙sin(" + phi + ") = " + quantityText(p.reactiveVar, "var"));
}

// Q' at the new power factor, the capacitor's share Qc, from it Xc at U and then C.
void drawCompensationSteps(const MotorTexts& data, const MotorPower& p, const Compensation& c) {
    const std::string phi = angleText(c.phaseDeg);
    const std::string q = quantityText(p.reactiveVar, "var"), remaining = quantityText(c.remainingVar, "var");
    const std::string qc = quantityText(c.capacitorVar, "var"), xc = quantityText(c.reactanceOhm, "Ω");
    double y = kFirstStepY + 3 * kStepPitch;
    drawStep(kColumns, y, "phi' = arccos(cos phi') =", "arccos(" + data.compensatedPowerFactor + ") = " + phi);
    drawStep(kColumns, y += kStepPitch, "Q' = P∙tan phi' =",
             quantityText(p.activeW, "W") + "∙tan(" + phi + ") = " + remaining);
    drawStep(kColumns, y += kStepPitch, "Qc = Q - Q' =", q + " - " + remaining + " = " + qc);
    drawSolutionText(kColumns.formulaX, y += kStepPitch,
                     "Der Kondensator liegt an U und liefert Qc = U∙Ic = U²/Xc. Daraus:", 0);
    drawStep(kColumns, y += kStepPitch, "Xc = U²/Qc =", "(" + data.voltage + ")²/" + qc + " = " + xc);
    drawStep(kColumns, y += kStepPitch, "C = 1/(2∙π∙f∙Xc) =",
             "1/(2∙π∙" + data.frequency + "∙" + xc + ") = " + quantityText(c.capacitanceF, "F"));
    drawStep(kColumns, y += kStepPitch, "I' = P/(U∙cos phi') =",
             quantityText(p.activeW, "W") + "/(" + data.voltage + "∙" + data.compensatedPowerFactor +
                 ") = " + quantityText(c.supplyA, "A"));
}

// The power triangle without and with the capacitor: the same P, the smaller Q' and S'.
void drawCompensationSketch(const MotorPower& p, const Compensation& c) {
    drawLabel(500, 120, "Leistungsdreiecke:", inkGreen);
    const double scale = kPowerBasePx / p.activeW;
    const double before = scale * p.reactiveVar, after = scale * c.remainingVar;
    drawLabel(455, 185, "ohne C", inkDarkGrey);
    drawPhasorTriangle({505, 140 + before, kPowerBasePx, before, {"P", inkBrown}, {"Q", inkMagenta}, {"S", inkGreen}});
    drawLabel(455, 250, "mit C", inkDarkGrey);
    drawPhasorTriangle({505, 235 + after, kPowerBasePx, after, {"P", inkBrown}, {"Q'", inkMagenta}, {"S'", inkGreen},
                        {}, 0, "phi'"});
}

void drawResult(const MotorTexts& data, const Compensation& c) {
    drawSolutionText(55, 285,
                     tr("Ergebnis: Ein Kondensator von %s senkt den Strom aus dem Netz von %s auf %s,",
                        {quantityText(c.capacitanceF, "F"), data.current, quantityText(c.supplyA, "A")}),
                     0);
    drawSolutionText(104, 297, "bei gleicher Wirkleistung. Die Kompensation entlastet Leitungen und Generator", 0);
    drawSolutionText(104, 309, tr("um die Blindleistung Qc = %s.", {quantityText(c.capacitorVar, "var")}), 0);
}

}  // namespace

void runCompensationSolution() {
    const MotorTexts data = motorTexts();
    const MotorPower power = motorPower();
    const Compensation compensation = compensate(power, Rounding::AsShown);
    drawExerciseFrame(exerciseHeading("Kompensation der Blindleistung"));
    drawExercisePageFooter();
    drawCompensationStatement(20);
    drawMotorCircuit(20, true);
    drawReturnFooter();
    drawSolutionHead(70,
                     {"U = " + data.voltage, "f = " + data.frequency, "I = " + data.current,
                      "cos phi = " + data.powerFactor, "cos phi' = " + data.compensatedPowerFactor},
                     "Q' ; Qc ; C ; I'");
    drawMotorSteps(data, power);
    drawCompensationSteps(data, power, compensation);
    drawCompensationSketch(power, compensate(power, Rounding::Exact));
    drawResult(data, compensation);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
