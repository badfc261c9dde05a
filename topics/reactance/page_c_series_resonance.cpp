// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Die Reihenschaltung eines induktiven und eines kapazitiven Blindwiderstandes
// (menu "5", page c): XL, Xc and their sum XLc over frequency, a frequency cursor, the
// reactance phasors at the cursor and the current and partial voltages there. L and C
// move the resonance frequency, where XL + Xc = 0 and the current has no bound.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/text/font.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "topics/common/circuit_symbols.h"
#include "topics/common/lc_keys.h"
#include "topics/common/limited_step.h"
#include "topics/common/signal_plot.h"
#include "topics/common/value_keys.h"
#include "topics/reactance/frequency_response.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel::reactance {

using common::adjustment;
using common::amplitudeDown;
using common::amplitudeUp;
using common::capacitanceDown;
using common::capacitanceUp;
using common::capC;
using common::drawTerminal;
using common::indL;
using common::inductanceDown;
using common::inductanceUp;
using common::kCapacitorPlatesUp;
using common::QuantityU;
using common::SignalAdjustment;
using common::sourceCommands;

namespace {

// Source voltage in volts (one unit of amplitude is 1 V on this page).
constexpr float kLowestVoltage = 1;
constexpr float kHighestVoltage = 30;
// Below this the reactances cancel: the current is shown as unbounded.
constexpr float kResonanceBandOhm = 1;
// The phasors start at y 239 to 241 and stop inside their column, under the title line
// (y 16) and above the footer line (y 463).
constexpr float kLongestUpwardPhasor = 222;
constexpr float kLongestDownwardPhasor = 221;
// The XLc label's rows: it stays between the same two lines.
constexpr float kHighestLabelY = 16;
constexpr float kLowestLabelY = 456;
// The sum phasor gets its arrowhead only when it is at least this long.
constexpr float kShortestArrowedPhasor = 10;

float xLC = 0;  // Ω, xL - xC

// 1 / (2 pi sqrt(indL capC)) into resFreq and cursorFreq.
void updateResonance() {
    resFreq = 1 / (2 * pi * std::sqrt(capC * indL));
    cursorFreq = resFreq;
}

// An L or C key: its step, then the cursor back on the new resonance.
void stepToResonance(void (*key)()) {
    key();
    updateResonance();
}

void setStartValues() {
    SignalAdjustment& s = adjustment;
    s.selectedQuantity = QuantityU;
    s.amplitudeU = 10;
    s.selectedAmplitude = s.amplitudeU;
    s.amplitudeStep = 0.1f;
    freqStep = 10;
    indL = 0.5f;
    capC = 5e-7f;
    updateResonance();
    xL = 2 * pi * resFreq * indL;
    xC = 1 / (2 * pi * resFreq * capC);
    bindReactAmplitudeTargets(kLowestVoltage, kHighestVoltage);
}

void drawSeriesCircuit() {
    drawTerminal(515, 40, inkDarkGrey);
    drawTerminal(515, 116, inkDarkGrey);
    drawFrom(515, 40, inkDarkGrey, sourceCommands(28, 30));
    drawFrom(515, 116, inkDarkGrey,
             "BR2R55U13" + kCapacitorPlatesUp + "U23R5U20L10D20R5BU20U15L55");
    fillBox(567, 55, 577, 75, inkDarkGrey);
    writeAt(483, 75, inkDarkGrey, 32, "≈");
    writeAt(590, 27, inkDarkGrey, 35, "f =");
    writeAt(590, 59, inkDarkGrey, 35, "L =");
    writeAt(590, 96, inkDarkGrey, 32, "C =");
    drawFrom(515, 44, inkBlue, "TA270R68TA290NL6TA250NL6");
    writeAt(519, 70, inkBlue, 32, "Uges");
    drawFrom(558, 44, inkBlue, "TA270R33TA290NL6TA250NL6");
    writeAt(543, 58, inkBlue, 32, "UL");
    drawFrom(558, 80, inkBlue, "TA270R33TA290NL6TA250NL6");
    writeAt(543, 93, inkBlue, 32, "Uc");
    drawFrom(520, 45, inkRed, "TA0R30TA15NL6TA345NL6");
    writeAt(525, 47, inkRed, 32, "ILc");
}

// The formula on its box, and beside the box the word that leads to the example line
// under it: only the text on the box takes the box's ink.
void drawSumFormulaBox() {
    constexpr double kFormulaX = 492;
    constexpr double kFormulaY = 180;
    const std::string formula = "XLc = XL + Xc    ";
    fillBox(484, 177, 582, 189, colHighlightFill);
    writeAt(kFormulaX, kFormulaY, inkOnHighlight(inkDarkGrey), 32, formula);
    writeAt(kFormulaX + textWidth(32, 1, formula), kFormulaY, inkDarkGrey, 32, "z.B.");
}

void drawSeriesTexts() {
    writeAt(10, 2, inkBlue, 31,
            ">>>>   Die Reihenschaltung eines induktiven und eines kapazitiven Blindwiderstandes   <<<<");
    writeUnderlined(80, 18, inkWhite, "Frequenzgang  XL,Xc,XLc = f(f)", 79, 30, 262);
    writeUnderlined(470, 18, inkWhite, "Schaltung:", 469, 30, 527);
    writeUnderlined(470, 122, inkWhite, "Zeigerbild und Werte:", 469, 134, 592);
    writeAt(470, 137, inkWhite, 35, "Sie sind dargestellt für die");
    writeAt(470, 149, inkWhite, 35, "vom Cursor angezeigte und");
    writeAt(470, 161, inkWhite, 35, "einstellbare Frequenz.");
    drawSumFormulaBox();
    writeAt(494, 206, inkDarkGrey, 32, "Uges");
    writeAt(469, 214, inkDarkGrey, 32, "ILc=      =");
    writeAt(499, 221, inkDarkGrey, 32, "XLc");
    drawLine(493, 217, 520, 217, inkDarkGrey);
    writeAt(469, 233, inkDarkGrey, 32, "UL=ILc∙XL");
    writeAt(469, 257, inkDarkGrey, 32, "Uc=ILc∙Xc");
    writeUnderlined(470, 280, inkWhite, "Erkenntnisse:", 471, 292, 545);
    writeAt(470, 295, inkWhite, 35, "Da XL und Xc umge-");
    writeAt(470, 307, inkWhite, 35, "kehrte Phasenlage haben, ist");
    writeAt(470, 319, inkWhite, 35, "bei einer bestimmten Fre-");
    writeAt(470, 331, inkWhite, 35, "quenz XL + Xc = 0.");
    writeAt(470, 343, inkYellow, 35, "-> sog. Resonanzfrequenz");
    writeAt(470, 355, inkWhite, 35, "Der Strom und damit auch die");
    writeAt(470, 367, inkWhite, 35, "Spannungsabfälle UL und Uc");
    // Within the column, which ends at the frame line x 639.
    writeAt(470, 379, inkWhite, 35, "werden sehr groß, theore-");
    writeAt(470, 391, inkWhite, 35, "tisch unendlich. Die Verlust-");
    writeAt(470, 403, inkWhite, 35, "widerstände Rv von L und C");
    writeAt(470, 415, inkWhite, 35, "begrenzen sie in der Praxis.");
    writeAt(470, 427, inkWhite, 35, "Energietechnik: -> Gefahr!");
    // Shortened: the column has no room for one more line, and in full the line would
    // reach the frame line.
    writeAt(470, 439, inkWhite, 35, "Nachrichtentechn. erwünscht:");
    writeAt(470, 451, inkWhite, 35, "-> Anwendung Schwingkreise");
}

// --- redraw steps -------------------------------------------------------------------

void drawValueLine(double x, double y, double x2, double y2, const std::string& text) {
    fillBox(x, y, x2, y2, colBackground);
    writeAt(x, y, inkDarkGrey, 32, text);
}

// The series current: next to resonance it reaches some 20 A; from 1 A on it is shown
// in A, so that the lines with it end before the frame line.
std::string currentText(bool unbounded, float amperes) {
    if (unbounded) return " oomA";
    if (1000 * amperes < 999.95f) return formatNumber("####.#mA", 1000 * amperes);
    return formatNumber("##.###A", amperes);
}

// --- for a screen reader ------------------------------------------------------------

struct SeriesTexts {
    std::string f, L, C, XL, XC, XLc, U, I, UL, UC;
};

// "oo" is said as a word.
std::string spokenBound(const std::string& text) { return text.find("oo") != std::string::npos ? "unendlich" : text; }

void describeSeriesValues(const SeriesTexts& t) {
    namespace d = page_description;
    d::quantity("", "f", t.f, "kHz");
    d::measured("", "L", t.L);
    d::measured("", "C", t.C);
    d::quantity("", "U", t.U, "V");
    d::quantity("", "XL", t.XL, "kΩ");
    d::quantity("", "XC", t.XC, "kΩ");
    d::quantity("", "XLC", t.XLc, "kΩ");
    if (t.I.find("oo") != std::string::npos) {
        d::quantity("", "ILC", "unendlich", "");
    } else {
        d::measured("", "ILC", t.I);
    }
    d::quantity("", "UL", spokenBound(t.UL), t.UL.find("oo") != std::string::npos ? "" : "V");
    d::quantity("", "UC", spokenBound(t.UC), t.UC.find("oo") != std::string::npos ? "" : "V");
    d::formula("XLc", "X L C gleich X L minus X C gleich " + d::said(t.XL, "kΩ") + " minus " + d::said(t.XC, "kΩ") +
                          " gleich " + d::said(t.XLc, "kΩ"));
    d::formula("ILc", "I L C gleich U ges durch X L C");
    d::formula("UL", "U L gleich I L C mal X L");
    d::formula("UC", "U C gleich I L C mal X C");
}

void drawSeriesValues() {
    const std::string fText = formatFitting({"#.###", "##.##"}, cursorFreq / 1000);
    fillBox(580, 42, 638, 52, colBackground);
    writeAt(584, 42, inkDarkGrey, 32, fText + "kHz");
    drawValueLine(580, 74, 638, 84, formatNumber("####.#", 1000 * indL) + "mH");
    drawValueLine(580, 108, 638, 118, formatNumber("####.#", 1e9f * capC) + "nF");
    xL = 2 * pi * cursorFreq * indL;
    xC = 1 / (2 * pi * cursorFreq * capC);
    xLC = xL - xC;
    const std::string aText = formatNumber("##.##", xL / 1000);
    const std::string bText = formatNumber("##.##", xC / 1000);
    // Far below resonance XLc reaches -55 kΩ: one decimal less holds its sign.
    const std::string dText = formatFitting({"##.##", "###.#"}, xLC / 1000);
    // Four pixels left of the values above it, so that the longest line (XLc of two
    // digits below resonance) ends before the frame line.
    drawValueLine(474, 195, 638, 205, "=" + aText + "kΩ -" + bText + "kΩ =" + dText + "kΩ");
    const float voltage = adjustment.amplitudeU;
    const std::string uText = formatNumber("##.#", voltage);
    fillBox(519, 80, 549, 90, colBackground);
    writeAt(519, 80, inkBlue, 32, uText + "V");
    // Within the resonance band the current has no bound worth a number.
    const bool unbounded = std::fabs(xLC) <= kResonanceBandOhm;
    const float current = unbounded ? 0 : std::fabs(voltage / xLC);
    const std::string iText = currentText(unbounded, current);
    fillBox(535, 205, 638, 231, colBackground);
    writeAt(544, 206, inkDarkGrey, 32, uText + "V");
    writeAt(579, 214, inkDarkGrey, 32, "=" + iText);
    writeAt(536, 221, inkDarkGrey, 32, dText + "kΩ");
    drawLine(536, 217, 574, 217, inkDarkGrey);
    const std::string ulText = unbounded ? " oo" : formatNumber("#####.#", xL * current);
    const std::string ucText = unbounded ? " oo" : formatNumber("#####.#", xC * current);
    fillBox(483, 243, 638, 253, colBackground);
    // In the products the current stands without its leading blanks: with them the
    // lines reach the frame line.
    const std::string iProduct = iText.substr(iText.find_first_not_of(' '));
    drawValueLine(527, 233, 638, 243, "=" + iProduct + "∙" + aText + "kΩ=");
    writeAt(483, 245, inkDarkGrey, 32, "=" + ulText + "V");
    fillBox(483, 267, 638, 277, colBackground);
    drawValueLine(527, 257, 638, 267, "=" + iProduct + "∙" + bText + "kΩ=");
    writeAt(483, 269, inkDarkGrey, 32, "=" + ucText + "V");
    describeSeriesValues({fText, formatNumber("####.#", 1000 * indL) + "mH", formatNumber("####.#", 1e9f * capC) + "nF", aText,
                          bText, dText, uText, iText, ulText, ucText});
}

// The reactances at the cursor on the scale of the diagram (200 pixels = xScale).
void drawPhasorColumn() {
    fillBox(424, 17, 464, 462, colBackground);
    drawLine(432, 240, 444, 240, inkDarkGrey, LineStyle::Dotted);
    const float lenL = std::min(200 * (2 * pi * cursorFreq * indL) / xScale, kLongestUpwardPhasor);
    setPenPosition(437, 239);
    common::drawSignalPhasor(90, lenL, inkLightGreen);
    const float lenC = std::min(200 / (xScale * 2 * pi * cursorFreq * capC), kLongestDownwardPhasor);
    setPenPosition(437, 241);
    common::drawSignalPhasor(-90, lenC, inkMagenta);
    const float lenLC = std::min(lenL - lenC, kLongestUpwardPhasor);
    setPenPosition(439, 240);
    if (lenLC >= kShortestArrowedPhasor) {
        common::drawSignalPhasor(90, lenLC, inkYellow);
    } else if (lenLC <= -kShortestArrowedPhasor) {
        common::drawSignalPhasor(-90, -lenLC, inkYellow);
    } else {
        drawLine(439, 240, 439, 240 - lenLC, inkYellow);
    }
    const ClipRect column{424, 17, 464, 462};
    common::placeLabels({{424, 250 - lenL, inkLightGreen, "XL", common::arrowPoints(437, 239, 90, lenL), column},
                         {424, lenC + 225, inkMagenta, "Xc", common::arrowPoints(437, 241, -90, lenC), column},
                         {445, std::clamp(236 - lenLC, kHighestLabelY, kLowestLabelY), inkYellow, "XLc",
                          common::arrowPoints(439, 240, 90, lenLC), column}});
}

// --- keys: Left/Right move the cursor within the diagram ---------------------------------

void cursorDown() { cursorFreq = common::stepDown(cursorFreq, freqStep, fStart); }
void cursorUp() { cursorFreq = common::stepUp(cursorFreq, freqStep, fMax); }

}  // namespace

void runSeriesResonancePage() {
    const KeyTable keys = {
        {KeyF6, [] { stepToResonance(inductanceUp); }},
        {KeyF5, [] { stepToResonance(inductanceDown); }},
        {KeyF8, [] { stepToResonance(capacitanceUp); }},
        {KeyF7, [] { stepToResonance(capacitanceDown); }},
        {KeyCursorRight, cursorUp},
        {KeyCursorLeft, cursorDown},
        {KeyCursorUp, amplitudeUp},
        {KeyCursorDown, amplitudeDown},
    };
    enableReactKeyTraps(keys);
    page_description::newPage("Die Reihenschaltung eines induktiven und eines kapazitiven Blindwiderstandes");
    setStartValues();
    setColours(inkDarkGrey, colBackground);
    clearPage();
    drawReactFrame();
    drawSeriesCircuit();
    drawSeriesTexts();
    drawReactLegend();
    runReactPage({drawSeriesValues, drawLCResponse, drawPhasorColumn}, keys);
}

}  // namespace tarnivel::reactance
