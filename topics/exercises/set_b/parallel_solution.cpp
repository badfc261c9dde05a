// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// R parallel zu L oder C: the worked solution of the parallel exercises. From the
// reactance follow the branch currents, their geometric sum I, the impedance Z and the
// angle phi between I and U; the current triangle is drawn to the values.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/catalogue.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/exercises/set_b/parallel_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"
#include "topics/exercises/shared/exercises_topic.h"
#include "topics/exercises/shared/phasor_triangle.h"
#include "topics/exercises/shared/quantity_text.h"
#include "topics/exercises/shared/solution_steps.h"

namespace tarnivel::exercises {

namespace {

constexpr StepColumns kColumns{55, 185};
constexpr double kFirstStepY = 94;
constexpr double kReferenceExtraPx = 20;  // U is drawn this much longer than IR
constexpr double kCurrentSumPx = 110;     // I in the sketch
constexpr double kSketchTop = 140;
constexpr double kResultY = 188;
constexpr double kAngleLabelDrop = 4;

struct ParallelSolution {
    double reactanceOhm, resistorA, reactiveA, totalA, impedanceOhm, phaseDeg;
};

// Each step from the values the steps before it show, or exactly.
ParallelSolution solveParallel(const ParallelExercise& e, Rounding rounding) {
    const auto step = [rounding](double value) { return stepValue(value, rounding); };
    const double omega = 2 * pi * e.frequencyHz;
    const double x = step(e.branch == Branch::Coil ? omega * e.reactiveValue : 1 / (omega * e.reactiveValue));
    const double ir = step(e.voltageV / e.resistanceOhm), ix = step(e.voltageV / x);
    const double i = step(std::sqrt(ir * ir + ix * ix));
    return {x, ir, ix, i, step(e.voltageV / i), step(180 / pi * std::atan(ix / ir))};
}

// "L" and "IL" beside the coil, "C" and "Ic" beside the capacitor.
struct BranchNames {
    std::string element, reactance, current;
};
BranchNames branchNames(Branch branch) {
    return branch == Branch::Coil ? BranchNames{"L", "XL", "IL"} : BranchNames{"C", "Xc", "Ic"};
}

void drawReactanceStep(const ParallelExercise& e, const ParallelSolution& s) {
    const std::string x = quantityText(s.reactanceOhm, "Ω");
    if (e.branch == Branch::Coil)
        drawStep(kColumns, kFirstStepY, "XL = 2∙π∙f∙L =", "2∙π∙" + e.frequency + "∙" + e.reactive + " = " + x);
    else
        drawStep(kColumns, kFirstStepY, "Xc = 1/(2∙π∙f∙C) =", "1/(2∙π∙" + e.frequency + "∙" + e.reactive + ") = " + x);
}

void drawCurrentSteps(const ParallelExercise& e, const BranchNames& n, const ParallelSolution& s) {
    const std::string ir = quantityText(s.resistorA, "A");
    const std::string ix = quantityText(s.reactiveA, "A");
    const std::string i = quantityText(s.totalA, "A");
    // inside the root and the arctan both currents carry the prefix of the larger one
    const double larger = std::max(s.resistorA, s.reactiveA);
    const std::string irShared = quantityTextInPrefixOf(s.resistorA, larger, "A");
    const std::string ixShared = quantityTextInPrefixOf(s.reactiveA, larger, "A");
    double y = kFirstStepY + kStepPitch;
    drawStep(kColumns, y, "IR = U/R =", e.voltage + "/" + e.resistance + " = " + ir);
    drawStep(kColumns, y += kStepPitch, n.current + " = U/" + n.reactance + " =",
             e.voltage + "/" + quantityText(s.reactanceOhm, "Ω") + " = " + ix);
    drawRootStep(kColumns, y += kRootStepPitch, "I", "IR²+" + n.current + "²",
                 "(" + irShared + ")²+(" + ixShared + ")²", i);
    drawStep(kColumns, y += kStepPitch, "Z = U/I =", e.voltage + "/" + i + " = " + quantityText(s.impedanceOhm, "Ω"));
    drawStep(kColumns, y += kStepPitch, "phi = arctan(" + n.current + "/IR) =",
             "arctan(" + ixShared + "/" + irShared + ") = " + angleText(s.phaseDeg));
    drawSolutionText(kColumns.formulaX, y + kStepPitch,
                     std::string(e.branch == Branch::Coil
                                     ? translated("Der Gesamtstrom I eilt der Spannung U um phi nach.")
                                     : translated("Der Gesamtstrom I eilt der Spannung U um phi vor.")),
                     0);
}

// The current triangle: IR along U, IL down (lagging) or Ic up (leading), I their sum.
void drawCurrentSketch(const ParallelExercise& e, const BranchNames& n, const ParallelSolution& s) {
    drawLabel(480, 120, "Zeigerbild:", inkDarkGrey);
    drawLabel(545, 120, "Stromdreieck", inkRed);
    const double base = kCurrentSumPx * s.resistorA / s.totalA;
    const double leg = kCurrentSumPx * s.reactiveA / s.totalA;
    const bool coil = e.branch == Branch::Coil;
    // IL hangs from the base, Ic stands on it: either way the triangle begins at the top
    const double y = coil ? kSketchTop + kStepPitch : kSketchTop + leg;
    PhasorTriangle triangle{505, y, base, coil ? -leg : leg, {"IR", inkRed}, {n.current, inkRed}, {"I", inkRed},
                            {"U", inkBlue}, kReferenceExtraPx};
    // The result's first line ends just above the left of a leading triangle's origin:
    // phi stands lower, clear of that line.
    if (!coil) triangle.angleLabelDrop = kAngleLabelDrop;
    drawPhasorTriangle(triangle);
}

void drawResult(const ParallelExercise& e, const ParallelSolution& s) {
    drawSolutionText(55, kResultY,
                     tr("Ergebnis: Aus %s fließen %s. Das ist mehr als jeder Zweigstrom, aber weniger",
                        {translated(e.supply), quantityText(s.totalA, "A")}),
                     0);
    drawSolutionText(104, kResultY + kStepPitch,
                     tr("als deren Summe %s: Die Zweigströme sind um 90° verschoben",
                        {quantityText(s.resistorA + s.reactiveA, "A")}),
                     0);
    drawSolutionText(104, kResultY + 2 * kStepPitch, "und addieren sich geometrisch.", 0);
}

}  // namespace

void runParallelSolution(const ParallelExercise& exercise) {
    const BranchNames names = branchNames(exercise.branch);
    const ParallelSolution solution = solveParallel(exercise, Rounding::AsShown);
    drawExerciseFrame(exerciseHeading(exercise.branch == Branch::Coil ? "Widerstand und Spule parallel"
                                                                      : "Widerstand und Kondensator parallel"));
    drawExercisePageFooter();
    if (exercise.branch == Branch::Coil)
        drawParallelRlStatement(20);
    else
        drawParallelRcStatement(20);
    drawParallelCircuit(20, exercise.branch);
    drawReturnFooter();
    drawSolutionHead(70,
                     {"R = " + exercise.resistance, names.element + " = " + exercise.reactive,
                      "U = " + exercise.voltage, "f = " + exercise.frequency},
                     names.reactance + " ; IR ; " + names.current + " ; I ; Z ; phi");
    drawReactanceStep(exercise, solution);
    drawCurrentSteps(exercise, names, solution);
    drawCurrentSketch(exercise, names, solveParallel(exercise, Rounding::Exact));
    drawResult(exercise, solution);
    awaitAnyKey();
}

}  // namespace tarnivel::exercises
