// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/exercises/shared/solution_steps.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/access/page_description.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/font.h"
#include "shell/colours.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

namespace {
constexpr double kCaptionPitch = 12;
// Seven pixels right of the vertical line that drawSolutionHead puts at x 48.
constexpr double kSolutionX = 55;  // where the given, the wanted and the steps begin
constexpr double kGivenGap = 20;
constexpr double kRootSignWidth = 8;  // from the sign's foot to its radicand
constexpr double kRootBarOverhang = 2;
}  // namespace

void drawSolutionCaptions(double y, double lineX, int spacing) {
    const auto caption = [&](double x, double captionY, std::string_view text) {
        // The x at which the caption would end exactly on the line. With lineX 48, "geg.:" stays
        // at 23 while it is at most 25 pixels wide; a longer translation starts further left.
        const double end = lineX - textWidth(32, spacing, text);
        drawSolutionText(std::min(x, end), captionY, std::string(text), spacing);
    };
    caption(23, y, translated("geg.:"));
    caption(23, y + kCaptionPitch, translated("ges.:"));
    caption(6, y + 2 * kCaptionPitch, translated("Lösung:"));
}

void drawSolutionHead(double y, std::initializer_list<std::string> given, const std::string& wanted) {
    drawSolutionCaptions(y, 48, 0);
    drawLine(48, y - 5, 48, 463, inkWhite);
    double x = kSolutionX;
    for (const std::string& quantity : given) {
        drawSolutionText(x, y, quantity);
        // Measured in font 32 with spacing 1, so the gap to the next quantity stays 20 pixels
        // whatever its length.
        x += textWidth(32, 1, quantity) + kGivenGap;
    }
    drawSolutionText(kSolutionX, y + kCaptionPitch, wanted);
}

void drawStep(const StepColumns& columns, double y, const std::string& formula, const std::string& values) {
    drawSolutionText(columns.formulaX, y, formula);
    drawSolutionText(columns.valuesX, y, values);
}

void drawRootStep(const StepColumns& columns, double y, const std::string& name, const std::string& radicand,
                  const std::string& valueRadicand, const std::string& result) {
    // The two blanks after "=" make room for the root sign, which reaches 8 pixels left of the
    // radicand.
    const std::string before = name + " =  ";
    drawSolutionText(columns.formulaX, y, before + radicand + "  =");
    drawRootSign(columns.formulaX + textWidth(32, 1, before), y, radicand);
    // The radicand moves right so that the sign's foot, not the text, stands at the column: with
    // valuesX 300 the text begins at 308 and the foot at 300.
    const double valuesX = columns.valuesX + kRootSignWidth;
    drawSolutionText(valuesX, y, valueRadicand + " = " + result);
    // Only the radicand is passed, so the bar stops before " = " and the result.
    drawRootSign(valuesX, y, valueRadicand);
    describeRootStep(y, name, radicand, valueRadicand, result);
}

void describeRootStep(double y, const std::string& name, const std::string& radicand, const std::string& valueRadicand,
                      const std::string& result) {
    namespace d = page_description;
    const int top = static_cast<int>(y);
    d::placedFormula(name + "@" + std::to_string(top), top - 2, top + 2,
                     d::spokenName(name) + " gleich Wurzel aus " + d::spokenFormula(radicand) + " gleich Wurzel aus " +
                         d::spokenFormula(valueRadicand) + " gleich " + d::spokenFormula(result));
}

void drawRootSign(double x, double y, const std::string& radicand) {
    drawRootSignAt(static_cast<int>(x - kRootSignWidth), static_cast<int>(y + 2),
                   textWidth(32, 1, radicand) + kRootBarOverhang);
}

void drawRootSignAt(int footX, int footY, double barLength) {
    // Down 6 and then 11 along 75° ends about 5 pixels above the foot and 4 to its right, where
    // the bar begins. TA0 has to come before the bar, or it would slant.
    runDrawCommands(drawCommand("C", inkWhite) + "BM" + std::to_string(footX) + "," + std::to_string(footY) +
                    "TA10D6TA75R11TA0" + drawCommand("R", barLength));
}

}  // namespace tarnivel::exercises
