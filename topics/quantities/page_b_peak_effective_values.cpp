// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Scheitelwert - Spitze-Spitze-Wert - Momentanwert - Effektivwert (menu "3", page b).
// Part 1 (upper half): a sine voltage with its peak values +û and -û, the peak-to-peak
// value Uss and the instantaneous value u(t) at a time point the learner moves. Part 2
// (lower half): a voltage of at most 1 V, its power curve at 1 Ω, the mean power
// Pmittel = Pmax / 2 and the effective value Ueff = û / √2. "u" and "e" choose the part
// the amplitude keys act on; only that part is redrawn, the other keeps its picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/keys/keyboard.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/glyphs.h"
#include "platform/text/numbers.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "shell/page_conventions.h"
#include "topics/common/key_legend.h"
#include "topics/common/page_loop.h"
#include "topics/common/signal_plot.h"
#include "topics/common/value_keys.h"
#include "topics/quantities/quantities_topic.h"

namespace tarnivel::quantities {

using common::adjustment;
using common::bindAmplitudeKeys;
using common::drawLegendSeparators;
using common::drawLetterKeyCap;
using common::kDegreesPerPixel;
using common::kPlotDegreeStep;
using common::kPlotLastDegree;
using common::kUnitsPerPixel;
using common::plotSignalCurve;
using common::QuantityU;
using common::selectI;
using common::selectU;
using common::setValueKeyTargets;
using common::SignalAdjustment;
using common::ValueKeyTargets;

namespace {

// The page works directly on the shared adjustment object, not on a copy. Part 1 reads amplitudeU
// and part 2 reads amplitudeI. Because the object is shared, setInitialValues() has to set each
// field that the drawing code reads before the first drawing.
SignalAdjustment& s = adjustment;

// The active part decides which half the page loop redraws and which name the prompt gives. It
// must change together with the selected quantity, as actOnKey() does it.
enum ActivePart { PeakValuesPart = 0, EffectiveValuePart = 1 };

// Time point of the instantaneous value in degrees of the period (0 ... 366), with its
// text forms as the page shows them.
float instantAngle = 45;
// Both texts are derived from instantAngle, so each change of the angle must be followed by
// renewInstantTexts(). Otherwise the marker and u(t) would no longer agree with the printed time
// and angle.
std::string instantAngleText;
std::string instantTimeText;
ActivePart activePart = PeakValuesPart;

// Last stop of the time point, a little past one period. At 1.5° per pixel the marker then stands
// at x = 20 + 366 / 1.5 = 264, just left of the formula box that starts at x 266.
constexpr float kLatestInstant = 366;
// One period lasts 1 ms.
constexpr float kDegreesPerMs = 360;
// Part 2 holds its peak value in hundredths of a volt: 100 is 1.00 V.
constexpr float kHundredthsPerVolt = 100;

void renewInstantTexts() {
    instantAngleText = numberToText(instantAngle);
    // 360° are 1 ms, so 90° gives 0.25 ms. The text has only two decimals; u(t) is therefore
    // computed from instantAngle and not from this text.
    instantTimeText = formatNumber("#.##", instantAngle / kDegreesPerMs);
}

// Has to run before anything is drawn or described, because the drawing functions take amplitudes,
// frequency factor and instant texts from this state. The amplitude 100 means 100 V in part 1, but
// 1.00 V in part 2.
void setInitialValues() {
    s.selectedQuantity = QuantityU;
    s.amplitudeU = 100;
    s.amplitudeI = 100;
    s.selectedAmplitude = 100;
    s.amplitudeMax = 100;
    s.amplitudeStep = 1;
    s.frequencyFactor = 1;
    s.frequencyStepMultiplier = 1;
    s.phaseStep = 1;
    s.phaseU = 0;
    s.phaseI = 0;
    instantAngle = 45;
    activePart = PeakValuesPart;
    // Comes after instantAngle is set, or the texts would still show the time point of an earlier
    // visit.
    renewInstantTexts();
    setValueKeyTargets(ValueKeyTargets{});
}

// ---- build ----

void drawPage() {
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawHalvedPageFrame();
    TextOut(2, 40, inkBlue, 31, 1,
            "   >>>>  Scheitelwert - Spitze-Spitze-Wert - Momentanwert - Effektivwert  <<<<   ");
}

// Outline, zero line and dotted grid of a plot from x 20 to 460 around zeroY.
void drawPlotGrid(int zeroY) {
    // Both parts share this grid, and only zeroY differs (120 and 340). The amplitude 100 is 80
    // pixels high, so the outline at 81 pixels leaves a full curve just inside the frame.
    const int ink = inkDarkGrey;
    setColours(ink);
    // The fill must come first: on a redraw it wipes the old curve, arrows and level lines inside
    // the plot. Everything else in the plot is drawn on top of it.
    fillBox(20, zeroY - 81, 460, zeroY + 81, colBackground);
    drawBox(20, zeroY - 81, 460, zeroY + 81, ink);
    drawLine(20, zeroY, 460, zeroY, ink);
    // Eight pixels are 10 units of amplitude, so every second line belongs to a label step of 20.
    for (int y = zeroY - 72; y <= zeroY + 72; y += 8) drawLine(20, y, 460, y, ink, LineStyle::Dotted);
    // Twenty pixels across are 30° of the period.
    for (int x = 40; x <= 440; x += 20) drawLine(x, zeroY - 81, x, zeroY + 81, ink, LineStyle::Dotted);
}

// ---- part 1: peak, peak-to-peak and instantaneous value ----

void drawUpperFrame() {
    const int ink = inkDarkGrey;
    drawPlotGrid(120);
    TextOut(37, 2, ink, 32, 1, "100");
    TextOut(53, 5, ink, 32, 1, "80");
    TextOut(69, 5, ink, 32, 1, "60");
    TextOut(85, 5, ink, 32, 1, "40");
    TextOut(101, 5, ink, 32, 1, "20");
    TextOut(117, 11, ink, 32, 1, "0");
    TextOut(45, 8, ink, 31, 1, glyph::solidArrowUp);
    TextOut(121, 417, ink, 31, 1, std::string(glyph::timeAxisArrow) + " t/ms");
    // The time labels stand about 60 pixels apart, which is 90° or 0.25 ms. They fit the curve
    // only while frequencyFactor is 1.
    TextOut(122, 22, ink, 32, 1, "0");
    TextOut(122, 75, ink, 32, 1, "0,25");
    TextOut(122, 136, ink, 32, 1, "0,5");
    TextOut(122, 194, ink, 32, 1, "0,75");
    TextOut(122, 254, ink, 32, 1, "1,0");
    TextOut(122, 313, ink, 32, 1, "1,25");
    TextOut(122, 375, ink, 32, 1, "1,5");
    setColours(inkWhite);
}

// The plot takes the amplitude in pixels: 100 V / 1.25 gives 80 pixels above and below the zero
// line at y 120.
void drawPeakCurve() { plotSignalCurve(20, 120, s.amplitudeU / kUnitsPerPixel, 0, s.frequencyFactor, inkBlue); }

// +û at the positive peak (t = 90°), -û at the negative one (270°), both at 450°, where
// the lower arrow's tip goes on to the next negative peak.
void drawPeakArrows() {
    // Arrow length in pixels, the same conversion as for the curve, so that the tips touch its
    // peaks at each amplitude.
    const float n = s.amplitudeU / kUnitsPerPixel;
    // The arrowhead is two strokes of 7 pixels, drawn at turned angles; N brings the pen back to
    // the tip after each. The closing TA0 resets the angle, otherwise the next arrow would be
    // drawn slanted.
    const std::string up = drawCommand("U", n) + "TA105NL7TA75NL7TA0";
    const std::string down = drawCommand("D", n) + "TA285NL7TA255NL7TA0";
    runDrawCommands(drawCommand("C", inkBlue));
    // The start points lie on the zero line at fixed columns: 20 + 90 / 1.5 = 80, then 200 for
    // 270° and 320 for 450°. They match the peaks only for frequencyFactor 1 and no phase shift.
    runDrawCommands("BM80,120TA0" + up);
    runDrawCommands("BM200,120" + down);
    runDrawCommands("BM320,120" + up);
    // From the tip the pen runs 120 pixels to the right, which is 180°, and ends at x 440 under
    // the negative peak at 630°.
    runDrawCommands("BM320,120" + down + "NL2R120");
}

void drawPeakTexts() {
    const int ink = inkWhite;
    TextOut(20, 7, ink, 31, 1, "1");
    drawBox(2, 18, 16, 32, ink);
    TextOut(19, 465, ink, 35, 1, "Scheitelwert oder Maximalwert");
    drawLine(464, 30, 633, 30, ink);
    TextOut(33, 465, ink, 35, 1, "Es gibt einen positiven und");
    TextOut(45, 465, ink, 35, 1, "einen negativen Maximalwert");
    TextOut(57, 485, ink, 35, 1, "+û oder +Umax und");
    TextOut(70, 485, ink, 35, 1, "-û oder -Umax.");
    TextOut(83, 465, ink, 35, 1, "û heißt auch Amplitude. ");
    TextOut(101, 465, ink, 35, 1, "Die Summe der Scheitel-Werte");
    TextOut(114, 465, ink, 35, 1, "ist der Spitze-Spitze-Wert Uss");
    TextOut(127, 465, ink, 35, 1, "oder Upp (peak to peak). Das");
    TextOut(140, 465, ink, 35, 1, "Oszilloskop zeigt die Uss an.");
    TextOut(158, 465, ink, 35, 1, "Der Momentanwert oder auch");
    TextOut(171, 465, ink, 35, 1, "Augenblickswert u(t) ist der");
    TextOut(184, 465, ink, 35, 1, "Spannungswert bei einem be-");
    TextOut(197, 465, ink, 35, 1, "stimmten Zeitwert t.      ");
    drawLine(503, 125, 612, 125, ink);
    drawLine(487, 169, 568, 169, ink);
    drawBox(266, 209, 460, 222, ink);
    // The fill stays one pixel inside the box to keep its outline, and comes before the formula,
    // which it would otherwise cover.
    fillBox(267, 210, 459, 221, colHighlightFill);
    TextOut(212, 270, inkOnHighlight(inkDarkGrey), 32, 1, "u(t) = û∙sin(wt)= û∙sin(2∙π∙t/T)");
}

// These names serve as group names for the description, as keys of its values and as text in the
// prompt. Using the same constants everywhere keeps the values assigned to the groups announced in
// runPeakValuesPage().
constexpr char kPeakPart[] = "Teil 1, Scheitelwerte";
constexpr char kEffectivePart[] = "Teil 2, Effektivwert";

// Takes the finished texts from drawPeakValues(), so that the spoken values have the same rounding
// as the printed ones.
void describePeakValues(const std::string& peak, const std::string& peakToPeak, const std::string& instant) {
    namespace d = page_description;
    d::quantity(kPeakPart, "+û", peak, "V");
    d::quantity(kPeakPart, "-û", formatNumber("####", -s.amplitudeU), "V");
    d::quantity(kPeakPart, "Uss", peakToPeak, "V");
    d::quantity(kPeakPart, "t", instantTimeText, "ms");
    d::quantity(kPeakPart, "Winkel", instantAngleText, "°");
    d::quantity(kPeakPart, "u(t)", instant, "V");
    d::formula("u(t)", "u von t gleich u Dach mal sinus von omega t gleich u Dach mal sinus von 2 mal Pi mal t durch T gleich " +
                           d::said(peak, "V") + " mal sinus von 2 mal Pi mal " + d::said(instantTimeText, "ms") +
                           " durch 1 Millisekunde gleich " + d::said(instant, "V"));
}

// The first fill starts at x 20, not 25, so that the time marker's top dot at the left
// edge of the plot (time points below 8°) is erased with the rest.
void drawPeakValues() {
    fillBox(20, 17, 450, 38, colBackground);
    // The grid fill clears only y 39 to 201, so the strips below the plot are cleared here. This
    // one stops at x 265 to spare the formula box beside it.
    fillBox(1, 202, 265, 222, colBackground);
    fillBox(1, 223, 450, 236, colBackground);
    fillBox(471, 212, 638, 236, colBackground);
    // Column of the time point: 45° gives 20 + 45 / 1.5 = 50.
    const float xm = 20 + instantAngle / kDegreesPerPixel;
    // The value text starts 25 pixels left of the marker but not left of x 2. At 0° the marker is
    // at x 20, and the text would otherwise start at -5.
    const float xl = std::max(xm - 25, 2.0f);
    const std::string peak = formatNumber("###", s.amplitudeU);
    const std::string peakToPeak = formatNumber("###", 2 * s.amplitudeU);
    // At 100 V and 45° this gives 100 ∙ sin(45°), about 70.7 V. The sign is kept, so the second
    // half of the period shows negative values.
    const std::string instant =
        formatNumber("####.#", s.amplitudeU * std::sin(2 * pi * s.frequencyFactor * instantAngle / 360));
    TextOut(25, 60, inkBlue, 35, 1, "+û = " + peak + "V");
    TextOut(25, 290, inkBlue, 35, 1, tr("Uss = %sV", {peakToPeak}));
    TextOut(205, 180, inkBlue, 35, 1, "-û = " + formatNumber("####", -s.amplitudeU) + "V");
    // The marker reaches from the strip above the plot to the one below it, so it must be drawn
    // after the fills, which would cut off its ends.
    drawLine(xm, 38, xm, 223, inkYellow, LineStyle::Dotted);
    TextOut(223, std::round(xl), inkBlue, 35, 1, "u(t) =" + instant + "V");
    // Positioned from xl and not from xm, so that it keeps its distance to the u(t) text when that
    // is held at the left edge.
    TextOut(225, std::round(xl + 75), inkYellow, 32, 1,
            tr(" bei %sms  %s%s°", {instantTimeText, glyph::cornerArrow, instantAngleText}));
    TextOut(212, 464, inkYellow, 32, 1, "= " + peak + "V∙sin(2∙π∙" + instantTimeText + "ms/1ms) =");
    TextOut(226, 464, inkYellow, 32, 1, "=" + instant + "V");
    describePeakValues(peak, peakToPeak, instant);
}

// What the keys change now.
void describeActivePart() {
    page_description::prompt(tr("Die Tasten ändern %s.", {translated(activePart == PeakValuesPart ? kPeakPart : kEffectivePart)}));
}

// ---- part 2: effective value ----

float effectiveLevelY() { return 340 - (s.amplitudeI / std::sqrt(2.0f)) / kUnitsPerPixel; }
float meanPowerLevelY() { return 340 - s.amplitudeI * s.amplitudeI / kUnitsPerPixel / 200; }

void drawLowerFrame() {
    const int ink = inkDarkGrey;
    drawPlotGrid(340);
    TextOut(257, 4, ink, 32, 1, "1,0");
    TextOut(273, 3, ink, 32, 1, "0,8");
    TextOut(289, 3, ink, 32, 1, "0,6");
    TextOut(305, 3, ink, 32, 1, "0,4");
    TextOut(321, 3, ink, 32, 1, "0,2");
    TextOut(337, 3, ink, 32, 1, "0,0");
    TextOut(265, 8, ink, 31, 1, glyph::solidArrowUp);
    TextOut(340, 439, ink, 31, 1, std::string(glyph::timeAxisArrow) + " t");
    setColours(inkWhite);
}

// The voltage and its power p(t) = u(t)² / 1 Ω in watts on the same scale: at 1.00 V
// both reach 80 pixels.
void drawEffectiveCurves() {
    // The angle is computed anew from a whole-number count, so that rounding errors do not add up
    // along the curve.
    for (int step = 0; step * kPlotDegreeStep <= kPlotLastDegree; ++step) {
        const float t = step * kPlotDegreeStep;
        const float x = 20 + t / kDegreesPerPixel;
        const float v = s.amplitudeI / kUnitsPerPixel * std::sin(2 * pi * s.frequencyFactor * t / 360);
        setPoint(x, 340 - v, inkBlue);
        // v is already in pixels, so its square has to be scaled back: 80 gives 80 ∙ 80 ∙ 1.25 /
        // 100 = 80, and 40 (0.50 V) gives 20 (0.25 W). A square is never negative, so the power
        // curve stays on or above the zero line.
        setPoint(x, 340 - v * v * kUnitsPerPixel / 100, inkGreen);
    }
    // At 1.00 V the effective level is about 56.6 pixels high, the mean power level below it 40.
    // Both lines stop one pixel inside the outline.
    drawLine(21, effectiveLevelY(), 459, effectiveLevelY(), inkYellow);
    drawLine(21, meanPowerLevelY(), 459, meanPowerLevelY(), inkBrown);
}

void drawEffectiveTexts() {
    const int ink = inkWhite;
    TextOut(241, 7, ink, 31, 1, "2");
    drawBox(2, 239, 16, 253, ink);
    TextOut(239, 465, ink, 35, 1, "Der Effektivwert ist der wirk-");
    drawLine(486, 250, 553, 250, ink);
    TextOut(251, 465, ink, 35, 1, "same Wert. Er wird über die ");
    TextOut(263, 465, ink, 35, 1, "Leistungskurve abgeleitet:  ");
    TextOut(345, 465, ink, 35, 1, "Aus dem mittleren Leistungs-");
    TextOut(357, 465, ink, 35, 1, "wert ergibt sich:");
    // Each fraction is put together from three text rows: numerator, bar and denominator. Changing
    // the wording or position of one row means realigning the other two.
    TextOut(373, 572, ink, 32, 1, "1");
    TextOut(380, 475, ink, 32, 1, "Pmittel = Peff = -- ∙ Pmax");
    TextOut(387, 571, ink, 32, 1, "2");
    TextOut(400, 484, ink, 32, 1, "Ueff²    1    Umax²");
    TextOut(407, 485, ink, 32, 1, "---- = -- ∙ -----");
    TextOut(414, 491, ink, 32, 1, " R      2       R");
    drawBox(465, 427, 635, 457, ink);
    fillBox(466, 428, 634, 456, colHighlightFill);
    TextOut(431, 470, inkOnHighlight(inkDarkGrey), 32, 1, "        Umax");
    TextOut(438, 470, inkOnHighlight(inkDarkGrey), 32, 1, "Ueff = ---- = 0,707 ∙ Umax");
    TextOut(445, 470, inkOnHighlight(inkDarkGrey), 32, 1, "         √2");
    TextOut(424, 5, ink, 35, 1, "Für alle Leistungsberechnungen ist der Effektivwert von Bedeutung. Dieser Wert");
    TextOut(436, 5, ink, 35, 1, "entspricht dem Gleichstromwert, der die gleiche Wirkung hat. Der Wert von 230V");
    TextOut(448, 5, ink, 35, 1, "für die Netzspannung ist z.B. der Effektivwert. Der Scheitelwert beträgt 325V.");
}

// Gets the unrounded numbers from drawEffectiveValues() and formats them with the same patterns,
// so that description and page agree.
void describeEffectiveValues(float peakMax, float effective) {
    namespace d = page_description;
    d::quantity(kEffectivePart, "+û", formatNumber("#.##", s.amplitudeI / kHundredthsPerVolt), "V");
    d::quantity(kEffectivePart, "Pmax", formatNumber("#.##", peakMax), "W");
    d::quantity(kEffectivePart, "Peff", formatNumber("#.##", peakMax / 2), "W");
    d::quantity(kEffectivePart, "Ueff", formatNumber("#.###", effective), "V");
    d::formula("Pmittel", "P mittel gleich P eff gleich ein halb mal P max");
    d::formula("Ueff Quadrat", "U eff Quadrat durch R gleich ein halb mal U max Quadrat durch R");
    d::formula("Ueff", "U eff gleich U max durch Wurzel aus 2 gleich 0,707 mal U max");
}

void drawEffectiveValues() {
    // Down to the plot's top edge: the dotted line from the Peff text crosses the rows above it.
    fillBox(25, 241, 460, 258, colBackground);
    // Clears the old arrow and Ueff text, which move up and down with the level; at 1.00 V the
    // text starts at about y 277. The fill ends just above the fixed text at y 345.
    fillBox(465, 275, 638, 344, colBackground);
    // At 1 Ω the power in watts is the square of the voltage: 100 hundredths give 1.00 W, 50 give
    // 0.25 W.
    const float peakMax = s.amplitudeI * s.amplitudeI / (kHundredthsPerVolt * kHundredthsPerVolt);
    TextOut(245, 60, inkBlue, 35, 1, "+û = " + formatNumber("#.##", s.amplitudeI / kHundredthsPerVolt) + "V");
    TextOut(245, 165, inkGreen, 35, 1, "Pmax = " + formatNumber("#.##", peakMax) + "W");
    TextOut(245, 320, inkBrown, 35, 1, tr("Peff = Pmittel =%sW", {formatNumber("#.##", peakMax / 2)}));
    // Links the Peff text to the mean power line. Its lower end follows the level and lies inside
    // the plot, so the grid and curves must already be drawn.
    drawLine(375, 254, 390, meanPowerLevelY(), inkBrown, LineStyle::Dotted);
    const float yEff = effectiveLevelY();
    const float effective = (s.amplitudeI / std::sqrt(2.0f)) / kHundredthsPerVolt;
    TextOut(std::round(yEff - 3), 467, inkYellow, 32, 1, glyph::smallArrowLeft);
    TextOut(std::round(yEff - 6), 477, inkYellow, 35, 1, tr("Ueff = %sV", {formatNumber("#.###", effective)}));
    describeEffectiveValues(peakMax, effective);
}

// ---- key legend ----

void drawPageKeyLegend() {
    const int ink = colFooterText;
    TextOut(466, 5, ink, 31, 1, "Ändern:");
    TextOut(466, 60, inkBlue, 31, 1, "1= ");
    drawLetterKeyCap(75, 466, "u", inkBlue);
    TextOut(466, 96, inkBrown, 31, 1, "2=");
    drawLetterKeyCap(112, 466, "e", inkBrown);
    TextOut(466, 134, ink, 31, 1, "Ampl.<>=");
    drawKeyCap(194, 466, glyph::solidArrowDown, ink);
    drawKeyCap(209, 466, glyph::solidArrowUp, ink);
    TextOut(466, 230, ink, 31, 1, "phi für u(t) <>=");
    drawKeyCap(336, 466, glyph::solidArrowLeft, ink);
    drawKeyCap(351, 466, glyph::solidArrowRight, ink);
    TextOut(466, 490, ink, 31, 1, "<┘=Menü");
    drawLegendSeparators({127, 225, 368, 485, 552});
}

// The frame goes first because its fill empties the plot; the values go last because their dotted
// line runs into it.
void drawEffectiveValuePart() {
    drawLowerFrame();
    drawEffectiveCurves();
    drawEffectiveTexts();
    drawEffectiveValues();
}

// Same order as in part 2: the frame empties the plot, then curve and arrows follow, and the time
// marker of drawPeakValues() crosses them last.
void drawPeakValuePart() {
    drawUpperFrame();
    drawPeakCurve();
    drawPeakArrows();
    drawPeakTexts();
    drawPeakValues();
}

// ---- keys ----

void moveInstantLater() {
    instantAngle += s.phaseStep;
    // With a step of 1°, 366 is followed by 0. The handler changes only the state and leaves the
    // drawing to the page loop.
    if (instantAngle > kLatestInstant) instantAngle = 0;
    renewInstantTexts();
}

void moveInstantEarlier() {
    instantAngle -= s.phaseStep;
    // Counterpart of the wrap in moveInstantLater(): a step back from 0 leads to 366.
    if (instantAngle < 0) instantAngle = kLatestInstant;
    renewInstantTexts();
}

// The cursor keys trapped for this page. Left and Right get their handlers in bindPageKeys(), so
// keep the two in step when changing keys.
constexpr int kPageKeys[] = {KeyCursorUp, KeyCursorDown, KeyCursorLeft, KeyCursorRight};

void bindPageKeys() {
    bindAmplitudeKeys();
    setKeyHandler(KeyCursorRight, moveInstantLater);
    setKeyHandler(KeyCursorLeft, moveInstantEarlier);
}

// "u" the peak values with U, "e" the effective values with I, Enter ends the topic.
void actOnKey(const Key& key) {
    if (key == "u") {
        activePart = PeakValuesPart;
        // Part and quantity are switched together; otherwise the amplitude keys would change one
        // part while the loop redraws the other.
        selectU();
    }
    if (key == "e") {
        activePart = EffectiveValuePart;
        selectI();
    }
    if (key == keys::kEnter) endQuantitiesTopic();
}

}  // namespace

void runPeakValuesPage() {
    muteFunctionKeys();
    // Must precede the drawing calls, which read this state, and makes part 1 the active one.
    setInitialValues();
    // The new page and its groups are announced before the first drawing, because drawing a part
    // also describes its values.
    page_description::newPage("Scheitelwert - Spitze-Spitze-Wert - Momentanwert - Effektivwert");
    page_description::groups({kPeakPart, kEffectivePart});
    drawPage();
    // Only the lower half is drawn here. The upper half comes from the loop's redraw, which draws
    // the active part, so starting with another active part would need a change here.
    drawEffectiveValuePart();
    drawPageKeyLegend();
    common::trapPageKeys(kPageKeys);
    common::runPageLoop({.redraw =
                             [] {
                                 activePart == PeakValuesPart ? drawPeakValuePart() : drawEffectiveValuePart();
                                 describeActivePart();
                             },
                         .actOnKey = actOnKey,
                         .bindKeys = bindPageKeys});
}

}  // namespace tarnivel::quantities
