// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Amplitude - Frequenz - Phasenlage (menu "3", page a).
// A voltage U and a current I as phasors in a circle and as sine curves over time. The
// learner changes their amplitudes, phase angles and common relative frequency with the
// value keys; phasors, curves, the period marker T and the values follow at once. F10
// types a second pair into the lower half for comparison.
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/keys/keyboard.h"
#include "platform/page/drawing.h"
#include "platform/text/numbers.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/key_legend.h"
#include "topics/common/page_loop.h"
#include "topics/common/signal_plot.h"
#include "topics/common/turns.h"
#include "topics/common/value_keys.h"
#include "topics/quantities/quantities_topic.h"
#include "topics/quantities/second_signal.h"

namespace tarnivel::quantities {

using common::adjustment;
using common::bindAmplitudeKeys;
using common::bindFrequencyKeys;
using common::drawPhasorDiagramCircle;
using common::drawSignalPhasor;
using common::drawSignalPlotFrame;
using common::drawValueKeyLegend;
using common::InputKeyItem;
using common::kDegreesPerPixel;
using common::kUnitsPerPixel;
using common::plotSignalCurves;
using common::QuantityU;
using common::setSelectedPhase;
using common::setValueKeyTargets;
using common::SignalAdjustment;
using common::ValueKeyTargets;

namespace {

SignalAdjustment& s = adjustment;

// The phase runs from -90 to 359 degrees: Left past 359 gives 0, Right below -90 gives 269.
constexpr float kLowestPhase = -90;
constexpr float kPhaseBelowLowest = 269;

// One reference period on the time axis.
constexpr float kPixelsPerPeriod = 240;

void setInitialValues() {
    s.selectedQuantity = QuantityU;
    s.amplitudeU = 80;
    s.amplitudeI = 64;
    s.selectedAmplitude = 80;
    s.amplitudeMax = 80;
    s.amplitudeStep = 1;
    s.frequencyFactor = 1;
    s.frequencyStepMultiplier = 1;
    s.phaseU = 90;
    s.phaseI = 0;
    s.selectedPhase = 90;
    s.phaseStep = 1;
    ValueKeyTargets targets;
    targets.workingPhase = &s.selectedPhase;
    setValueKeyTargets(targets);
}

// ---- build ----

void drawPage() {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawHalvedPageFrame();
    TextOut(2, 40, inkBlue, 31, 1,
            ">>>>  Wechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase  <<<<");
}

// The lower half waits for the typed signals; what they draw stays until the page is left.
void drawLowerHalf() {
    fillBox(10, 259, 630, 421, colBackground);
    drawSignalPlotFrame(340);
    drawPhasorDiagramCircle(340);
}

// ---- cycle ----

void drawDegreeLabels() {
    if (roundTo(s.frequencyFactor, 1) != 1) return;
    common::drawDegreeLabels(192, 121);
}

// The fill reaches the frame (x 638) so that a period marker right of the plot leaves
// no trace; drawPeriodMarker restores the frame it may have touched.
void drawUpperPlotFrame() {
    fillBox(190, 17, 638, 228, colBackground);
    drawSignalPlotFrame(120);
    drawDegreeLabels();
}

void drawUpperPhasors() {
    fillBox(8, 35, 171, 202, colBackground);
    drawPhasorDiagramCircle(120);
    drawSignalPhasor(s.phaseI, s.amplitudeI, inkRed);
    setPenPosition(90, 120);
    drawSignalPhasor(s.phaseU, s.amplitudeU, inkBlue);
}

void drawUpperCurves() {
    plotSignalCurves(190, 120, s.frequencyFactor, {{s.amplitudeI, s.phaseI, inkRed}, {s.amplitudeU, s.phaseU, inkBlue}});
}

// One period of U between two like peaks: from a negative peak, ticks below the plot,
// while the phase lies from 0 to 270 degrees; from a positive peak, ticks above the plot,
// otherwise. At low frequencies the second tick and the "T" lie beyond the page.
void drawPeriodMarker() {
    const float f = s.frequencyFactor;
    const float phase = s.phaseU;
    const bool belowPlot = phase >= 0 && phase <= 270;
    float x1;
    if (belowPlot) {
        x1 = 190 + (270 - phase) / (kDegreesPerPixel * f);
    } else if (phase > 270) {
        x1 = 190 + (450 - phase) / (kDegreesPerPixel * f);
    } else {
        x1 = 190 + (90 - phase) / (kDegreesPerPixel * f);
    }
    const float x2 = x1 + kPixelsPerPeriod / f;
    const int ink = inkBrown;
    const int top = belowPlot ? 202 : 23;
    const int bottom = belowPlot ? 218 : 38;
    drawLine(x1, top, x1, bottom, ink);
    drawLine(x2, top, x2, bottom, ink);
    TextOut(belowPlot ? 205 : 27, std::round((x1 + x2) / 2), ink, 35, 1, "T");
    drawLine(639, 17, 639, 228, inkWhite);
}

void drawValues() {
    fillBox(10, 202, 189, 235, colBackground);
    TextOut(210, 30, inkBlue, 32, 1, "U1=" + formatNumber("###", kUnitsPerPixel * s.amplitudeU) + "V");
    TextOut(222, 10, inkBlue, 32, 1, "phi(U1)=" + numberToText(s.phaseU) + "°");
    TextOut(210, 125, inkRed, 32, 1, "I1=" + formatNumber("###", kUnitsPerPixel * s.amplitudeI) + "mA");
    TextOut(222, 105, inkRed, 32, 1, "phi(I1)=" + numberToText(s.phaseI) + "°");
    resetSecondSignalDisplay();
}

void describeValues() {
    namespace d = page_description;
    d::quantity("", "U1", formatNumber("###", kUnitsPerPixel * s.amplitudeU), "V");
    d::quantity("", "phi(U1)", numberToText(s.phaseU), "°");
    d::quantity("", "I1", formatNumber("###", kUnitsPerPixel * s.amplitudeI), "mA");
    d::quantity("", "phi(I1)", numberToText(s.phaseI), "°");
    d::quantity("", "relative Frequenz", formatNumber("#.#", s.frequencyFactor), "");
    d::prompt(s.selectedQuantity == QuantityU ? "Die Tasten ändern U1." : "Die Tasten ändern I1.");
}

// ---- keys ----

// Left turns the selected phasor anticlockwise: the signal leads more.
void turnPhaseLeft() { setSelectedPhase(common::turnedAnticlockwise(s.selectedPhase, s.phaseStep)); }

void turnPhaseRight() {
    const float turned = s.selectedPhase - s.phaseStep;
    setSelectedPhase(turned < kLowestPhase ? kPhaseBelowLowest : turned);
}

constexpr int kPageKeys[] = {KeyCursorUp, KeyCursorDown, KeyF5, KeyF6, KeyCursorLeft, KeyCursorRight, KeyF10};

void bindPageKeys() {
    bindAmplitudeKeys();
    bindFrequencyKeys();
    setKeyHandler(KeyCursorLeft, turnPhaseLeft);
    setKeyHandler(KeyCursorRight, turnPhaseRight);
    setKeyHandler(KeyF10, runSecondSignalInput);
}

}  // namespace

void runAmplitudeFrequencyPhasePage() {
    setInitialValues();
    page_description::newPage("Wechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase");
    drawPage();
    drawLowerHalf();
    drawValueKeyLegend(InputKeyItem::Shown);
    common::trapPageKeys(kPageKeys);
    common::runPageLoop({.redraw =
                             [] {
                                 drawUpperPlotFrame();
                                 drawUpperPhasors();
                                 drawUpperCurves();
                                 drawPeriodMarker();
                                 drawValues();
                                 describeValues();
                             },
                         .actOnKey = [](const Key& key) { common::selectOrLeave(key, endQuantitiesTopic); },
                         .bindKeys = bindPageKeys});
}

}  // namespace tarnivel::quantities
