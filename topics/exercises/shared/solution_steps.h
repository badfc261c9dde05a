// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a worked solution below its statement: the geg./ges./Lösung captions,
// the step lines (formula on the left, the inserted values and the result in a column
// to the right) and the root sign over a square root.
#pragma once

#include <initializer_list>
#include <string>

namespace tarnivel::exercises {

// The captions "geg.:" at (23, y), "ges.:" 12 below and "Lösung:" at x 6 24 below, each
// moved left where it would reach past the vertical line at lineX.
void drawSolutionCaptions(double y, double lineX, int spacing);
// "geg.:" at (23, y), "ges.:" 12 below, "Lösung:" at x 6 24 below (font 32, spacing 0)
// and the vertical line at x 48 from 5 above y down to the bottom line; beside them
// the given quantities in a row from x 55 and the wanted ones below them.
void drawSolutionHead(double y, std::initializer_list<std::string> given, const std::string& wanted);

// The distance of two step lines.
inline constexpr double kStepPitch = 12;
// The distance of a square-root step from the line above: its root sign's bar rises 3
// pixels above the line and needs free rows over it, or it reads as that line's underline.
inline constexpr double kRootStepPitch = kStepPitch + 4;

// Where a page writes the formulas and the values of its steps.
struct StepColumns {
    double formulaX, valuesX;
};

// "XL = 2∙π∙f∙L =" in the formula column, "2∙π∙50Hz∙0.5H = 157Ω" in the values column.
void drawStep(const StepColumns& columns, double y, const std::string& formula, const std::string& values);
// A step that takes a square root: name + " =  √(radicand)  =" and "√(valueRadicand) = result",
// each root drawn as a sign over its radicand.
void drawRootStep(const StepColumns& columns, double y, const std::string& name, const std::string& radicand,
                  const std::string& valueRadicand, const std::string& result);
// The same step as it is said, in place of the drawn texts of its row: "Z gleich Wurzel
// aus R Quadrat plus XL Quadrat gleich ...".
void describeRootStep(double y, const std::string& name, const std::string& radicand, const std::string& valueRadicand,
                      const std::string& result);
// The root sign over a radicand written in font 32 (spacing 1) at (x, y).
void drawRootSign(double x, double y, const std::string& radicand);
// The root sign in inkWhite with its foot at (footX, footY) and a bar of barLength
// pixels, for a radicand drawn another way.
void drawRootSignAt(int footX, int footY, double barLength);

}  // namespace tarnivel::exercises
