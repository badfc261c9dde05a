// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The upper diagrams of the XL and Xc pages: the sine-curve box with current and
// voltage over time, and the phasor panel to its left.
#include <algorithm>
#include <cmath>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/text/glyphs.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/signal_plot.h"
#include "topics/common/value_keys.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel::reactance {

using common::adjustment;
using common::SignalAdjustment;

namespace {

// 450 time units fill the 300 pixels of the box; 360 of them are one period at 1 kHz.
constexpr float kLastTimeUnit = 450;
// Dividing freq by this gives the factor that compresses the curves: 2 at 2000 Hz.
constexpr float kReferenceFrequencyHz = 1000;
// Keeps the arrow inside the panel: from y 120 it reaches y 20 or y 220, and the panel spans 17 to
// 221.
constexpr float kLongestReactancePhasor = 100;

// The loops keep clear of the box edges. Eight pixels are 10 units on the labelled scale, and 20
// pixels across are 30 time units.
void drawSineBoxGrid() {
    for (int y = 48; y <= 192; y += 8) drawLine(115, y, 415, y, inkDarkGrey, LineStyle::Dotted);
    for (int x = 135; x <= 395; x += 20) drawLine(x, 39, x, 201, inkDarkGrey, LineStyle::Dotted);
}

// Twenty units take 16 pixels, so the numbers from 80 down to 0 stand 16 rows apart.
void drawSineBoxLabels() {
    writeAt(97, 37, inkDarkGrey, 32, "100");
    writeAt(105, 44, inkDarkGrey, 32, glyph::smallArrowUp);
    writeAt(101, 53, inkDarkGrey, 32, "80");
    writeAt(101, 69, inkDarkGrey, 32, "60");
    writeAt(101, 85, inkDarkGrey, 32, "40");
    writeAt(101, 101, inkDarkGrey, 32, "20");
    writeAt(106, 117, inkDarkGrey, 32, "0");
    writeAt(385, 120, inkDarkGrey, 31, std::string(glyph::timeAxisArrow) + " t");
}

// The degrees of one period fit the time axis only at 1 kHz.
void drawDegreeLabels() {
    // The ratio is rounded before the comparison because freq can come out of a division and miss
    // 1000 by a tiny remainder.
    if (roundTo(freq / kReferenceFrequencyHz, 1) != 1) return;
    common::drawDegreeLabels(117, 121);
}

}  // namespace

// Wipes the old curves, so it must run before drawReactCurves. Drawing colour is left at white for
// the steps that follow.
void drawSineBox() {
    setColours(inkDarkGrey);
    fillBox(115, 39, 415, 201, colBackground);
    drawBox(115, 39, 415, 201, inkDarkGrey);
    drawLine(115, 120, 415, 120, inkDarkGrey);
    drawSineBoxGrid();
    drawSineBoxLabels();
    drawDegreeLabels();
    setColours(inkWhite);
}

float drawReactPhasors(int reactanceColour) {
    const SignalAdjustment& s = adjustment;
    fillBox(3, 17, 96, 221, colBackground);
    drawLine(16, 120, 96, 120, inkDarkGrey, LineStyle::Dotted);
    setPenPosition(16, 120);
    common::drawSignalPhasor(s.phaseI, s.amplitudeI, inkRed);
    // The length follows the difference of the amplitudes, not their quotient: equal amplitudes
    // give 80, U 60 with I 80 gives 60, and U 80 with I 40 would give 120 and is cut to 100.
    const float reactanceLength = std::min(80 + s.amplitudeU - s.amplitudeI, kLongestReactancePhasor);
    // Voltage and reactance share one angle, so this arrow starts two pixels further left to stay
    // visible beside the voltage arrow.
    setPenPosition(14, 120);
    common::drawSignalPhasor(s.phaseU, reactanceLength, reactanceColour);
    setPenPosition(16, 120);
    common::drawSignalPhasor(s.phaseU, s.amplitudeU, inkBlue);
    return reactanceLength;
}

// Expects at least three labels, in the order current, voltage, reactance. The origins and lengths
// repeat those of drawReactPhasors, so a change there has to be made here too.
void drawReactPhasorLabels(std::vector<common::PhasorLabel> labels, float reactanceLength) {
    const SignalAdjustment& s = adjustment;
    labels[0].anchors = common::arrowPoints(16, 120, s.phaseI, s.amplitudeI);
    labels[1].anchors = common::arrowPoints(16, 120, s.phaseU, s.amplitudeU);
    labels[2].anchors = common::arrowPoints(14, 120, s.phaseU, reactanceLength);
    for (common::PhasorLabel& label : labels) label.room = ClipRect{3, 17, 96, 221};
    common::placeLabels(labels);
}

void drawReactCurves() {
    const SignalAdjustment& s = adjustment;
    const float k = freq / kReferenceFrequencyHz;
    // Counting whole steps and multiplying avoids adding up rounding errors along the axis.
    for (int step = 0; step * common::kPlotDegreeStep <= kLastTimeUnit; ++step) {
        const float t = step * common::kPlotDegreeStep;
        const float x = t / common::kDegreesPerPixel + 115;
        // The phase is divided by k because the factor in front multiplies it again, so the shift
        // stays the same at every frequency. At 2 kHz the box holds 2.5 periods instead of 1.25.
        // Rows count downwards, hence the minus.
        setPoint(x, 120 - s.amplitudeI * std::sin((2 * k * pi / 360) * (s.phaseI / k + t)), inkRed);
        setPoint(x, 120 - s.amplitudeU * std::sin((2 * k * pi / 360) * (s.phaseU / k + t)), inkBlue);
    }
}

// The amplitudes arrive as the texts already drawn, while the phases are read from the shared
// adjustment.
void describeReactSignal(std::string_view component, const std::string& uText, const std::string& iText,
                         const std::string& fText) {
    const std::string u = "U" + std::string(component), i = "I" + std::string(component);
    page_description::quantity("", u, uText, "V");
    page_description::quantity("", "phi(" + u + ")", numberToText(adjustment.phaseU), "°");
    page_description::quantity("", i, iText, "mA");
    page_description::quantity("", "phi(" + i + ")", numberToText(adjustment.phaseI), "°");
    page_description::quantity("", "f", fText, "kHz");
}

}  // namespace tarnivel::reactance
