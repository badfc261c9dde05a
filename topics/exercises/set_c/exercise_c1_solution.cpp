// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Leistungen eines Motors: the worked solution of exercise c1. From U, I and the power
// factor follow the apparent power S, the active power P, the angle phi and the reactive
// power Q; the power triangle checks S and is drawn to the values.
#include <string>

#include "platform/text/catalogue.h"
#include "shell/colours.h"
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/exercises/shared/phasor_triangle.h"
#include "topics/exercises/shared/quantity_text.h"
#include "topics/exercises/shared/solution_steps.h"

namespace tarnivel::exercises {

namespace {

constexpr StepColumns kColumns{55, 205};
constexpr double kFirstStepY = 94;
constexpr double kPowerSumPx = 110;  // S in the sketch

void drawPowerSteps(const MotorTexts& data, const MotorPower& p) {
    const std::string s = quantityText(p.apparentVA, "VA");
    const std::string phi = angleText(p.phaseDeg);
    double y = kFirstStepY;
    drawStep(kColumns, y, "S = U∙I =", data.voltage + "∙" + data.current + " = " + s);
    drawStep(kColumns, y += kStepPitch, "P = S∙cos phi =",
             s + "∙" + data.powerFactor + " = " + quantityText(p.activeW, "W"));
    drawStep(kColumns, y += kStepPitch, "phi = arccos(cos phi) =", "arccos(" + data.powerFactor + ") = " + phi);
    drawStep(kColumns, y += kStepPitch, "Q = S∙sin phi =",
             s + "∙sin(" + phi + ") = " + quantityText(p.reactiveVar, "var"));
}

void drawTriangleCheck(const MotorPower& p) {
    drawSolutionText(kColumns.formulaX, 148, "Kontrolle mit dem Leistungsdreieck:", 0);
    drawRootStep(kColumns, 163, "S", "P²+Q²",
                 std::string("(").append(quantityText(p.activeW, "W")) + ")²+(" + quantityText(p.reactiveVar, "var") + ")²",
                 quantityText(p.apparentVA, "VA"));
}

// P along U, Q up (the motor is inductive), S their sum.
void drawPowerSketch(const MotorPower& p) {
    drawLabel(505, 120, "Leistungsdreieck:", inkGreen);
    const double base = kPowerSumPx * p.activeW / p.apparentVA;
    const double leg = kPowerSumPx * p.reactiveVar / p.apparentVA;
    drawPhasorTriangle({505, 145 + leg, base, leg, {"P", inkBrown}, {"Q", inkMagenta}, {"S", inkGreen}});
}

void drawResult(const MotorPower& p) {
    drawSolutionText(55, 232,
                     tr("Ergebnis: Der Motor nimmt die Wirkleistung %s auf; die Blindleistung %s",
                        {quantityText(p.activeW, "W"), quantityText(p.reactiveVar, "var")}),
                     0);
    drawSolutionText(104, 244,
                     tr("pendelt zwischen Netz und Motor. Das Netz muss die Scheinleistung %s liefern.",
                        {quantityText(p.apparentVA, "VA")}),
                     0);
    drawSolutionText(104, 256, "Der Leistungsfaktor cos phi = P/S sagt, welcher Teil von S Wirkleistung ist.", 0);
}

}  // namespace

void runMotorPowerSolution() {
    const MotorTexts data = motorTexts();
    const MotorPower power = motorPower();
    drawExerciseFrame(exerciseHeading("Wirk-, Blind- und Scheinleistung eines Motors"));
    drawExercisePageFooter();
    drawMotorStatement(20);
    drawMotorCircuit(20, false);
    drawReturnFooter();
    drawSolutionHead(70,
                     {"U = " + data.voltage, "f = " + data.frequency, "I = " + data.current,
                      "cos phi = " + data.powerFactor},
                     "S ; P ; Q ; phi");
    drawPowerSteps(data, power);
    drawTriangleCheck(power);
    drawPowerSketch(power);
    drawResult(power);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
