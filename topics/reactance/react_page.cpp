// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the three reactance pages share: the frame, the footer legend, the page loop
// and the amplitude and frequency keys.
#include <string>

#include "platform/keys/keyboard.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/glyphs.h"
#include "platform/text/numbers.h"
#include "shell/colours.h"
#include "shell/control_flow.h"
#include "shell/page_conventions.h"
#include "topics/common/circuit_symbols.h"
#include "topics/common/key_legend.h"
#include "topics/common/limited_step.h"
#include "topics/common/page_loop.h"
#include "topics/common/value_keys.h"
#include "topics/reactance/reactance_topic.h"

namespace tarnivel::reactance {

using common::adjustment;
using common::drawLegendSeparators;
using common::drawLetterKeyCap;
using common::drawTerminal;
using common::kNarrowLetter;
using common::setValueKeyTargets;
using common::sourceCommands;
using common::ValueKeyTargets;

namespace {

// Page c answers true to both questions, so its legend shows the L keys as well as the C keys.
bool showsInductance() { return subPage == "a" || subPage == "c"; }
bool showsCapacitance() { return subPage == "b" || subPage == "c"; }

}  // namespace

// The underline is not measured from the text: the caller gives both its ends, so a changed
// wording needs a new x2.
void writeUnderlined(double x, double y, int colour, std::string_view text, double x1, double lineY, double x2) {
    writeAt(x, y, colour, 35, text);
    drawLine(x1, lineY, x2, lineY, colour);
}

// The pen is placed first because the commands move relative to it. The colour goes in front of
// the commands, so it applies from the first stroke.
void drawFrom(int x, int y, int colour, const std::string& commands) {
    setPenPosition(x, y);
    runDrawCommands(drawCommand("C", colour) + commands);
}

// The caller's commands start at the lower terminal and have to climb 50 pixels to the upper one
// at y 40, otherwise the circuit does not close.
void drawComponentCircuit(const std::string& componentCommands, std::string_view componentName,
                          std::string_view voltageName, std::string_view currentName) {
    drawTerminal(515, 40, inkDarkGrey);
    drawTerminal(515, 90, inkDarkGrey);
    drawFrom(515, 40, inkDarkGrey, sourceCommands(28, 17));
    drawFrom(515, 90, inkDarkGrey, componentCommands);
    writeAt(483, 62, inkDarkGrey, 32, "≈");
    writeAt(460, 60, inkDarkGrey, 35, "f");
    writeAt(585, 60, inkDarkGrey, 35, componentName);
    // The shaft runs 40 pixels down from y 45. N returns the pen after a stroke, so both barbs
    // start at the tip, 20 degrees to either side of the shaft.
    drawFrom(515, 45, inkBlue, "TA270R40TA290NL6TA250NL6");
    writeAt(518, 65, inkBlue, 32, voltageName);
    drawFrom(525, 45, inkRed, "TA0R30TA15NL6TA345NL6");
    writeAt(540, 47, inkRed, 32, currentName);
}

void drawOhmsLawBox(std::string_view voltageName, std::string_view reactanceName, std::string_view currentName) {
    // The box ends at x 497. The capacitive page clears its values beside it from x 500 on, so a
    // redraw leaves the formula untouched.
    fillBox(435, 208, 497, 236, colHighlightFill);
    const int ink = inkOnHighlight(inkBlue);
    writeAt(477, 211, ink, 32, voltageName);
    writeAt(442, 219, ink, 32, std::string(reactanceName) + " =");
    writeAt(480, 226, ink, 32, currentName);
    drawLine(472, 222, 490, 222, ink);
}

namespace {

// formatNumber marks a value too wide for its field with "%".
bool fitsField(const std::string& text) { return text.find('%') == std::string::npos; }

}  // namespace

// Pictures are tried in the order given and the first that holds the value wins, so the finest one
// belongs at the front. With "#.##" and "##.#", 12.5 is too wide for the first and comes out as
// 12.5 from the second. If none fits, the last text is returned with its "%" mark; an empty list
// gives an empty text.
std::string formatFitting(std::initializer_list<std::string_view> pictures, double value) {
    std::string text;
    for (std::string_view picture : pictures) {
        text = formatNumber(picture, value);
        if (fitsField(text)) break;
    }
    return text;
}

// The milli field has four places before the point, so 12 H, being 12000 mH, overflows it and is
// written as 12.000H.
std::string inductanceText(float henry) {
    const std::string milli = formatNumber("####.#mH", 1000 * henry);
    return fitsField(milli) ? milli : formatNumber("##.###H", henry);
}

// Works like inductanceText: 159 nF stays in nF, while 12000 nF no longer fits and becomes
// 12.000µF.
std::string capacitanceText(float farad) {
    const std::string nano = formatNumber("####.#nF", 1e9f * farad);
    return fitsField(nano) ? nano : formatNumber("##.###µF", 1e6f * farad);
}

void drawReactFrame() {
    drawPageFrame(inkWhite);
    // Page c puts its dividing line further right, which leaves x 424 to 464 free for its phasor
    // column.
    if (subPage == "c") {
        drawLine(465, 17, 465, 462, inkWhite);
    } else {
        drawLine(423, 17, 423, 462, inkWhite);
    }
}

// The L and C groups have fixed places, so a page without one of them shows a gap there. The
// separators do not depend on the page.
void drawReactLegend() {
    const int ink = colFooterText;
    writeAt(5, 466, ink, 31, "Ändern:");
    writeAt(60, 466, inkBlue, 31, "U= ");
    drawLetterKeyCap(78, 466, "u", inkBlue);
    writeAt(99, 466, inkRed, 31, "I=");
    drawLetterKeyCap(112, 466, "i", inkRed, kNarrowLetter);
    writeAt(134, 466, ink, 31, "Ampl.<>=");
    drawKeyCap(194, 466, glyph::solidArrowDown, ink);
    drawKeyCap(209, 466, glyph::solidArrowUp, ink);
    writeAt(230, 466, ink, 31, "f<>=");
    drawKeyCap(261, 466, glyph::solidArrowLeft, ink);
    drawKeyCap(276, 466, glyph::solidArrowRight, ink);
    if (showsInductance()) {
        writeAt(298, 466, ink, 31, "L<>=");
        writeAt(331, 466, ink, 31, "F5/F6");
    }
    if (showsCapacitance()) {
        writeAt(377, 466, ink, 31, "C<>=");
        writeAt(410, 466, ink, 31, "F7/F8");
    }
    writeAt(490, 466, ink, 31, "<┘=Menü");
    drawLegendSeparators({127, 225, 293, 372, 452, 485, 552});
}

// Muting comes first, and the keys of the table are enabled after it, F keys included. The
// handlers are bound separately in runReactPage, which needs the same table.
void enableReactKeyTraps(KeyTable keys) {
    muteFunctionKeys();
    for (const auto& entry : keys) enableKeyTrap(entry.first);
}

// The redraw steps run in list order, so a step that clears an area must stand before those that
// draw in it. Leaving for the menu is done by throwing BackToMenu from the key callback, so code
// after this call in a page function is skipped on that way out.
void runReactPage(RedrawSteps redraw, KeyTable keys) {
    common::runPageLoop({.redraw = [redraw] { for (const auto& step : redraw) step(); },
                         .actOnKey = [](const Key& key) { common::selectOrLeave(key, [] { throw BackToMenu{}; }); },
                         .bindKeys = [keys] { for (const auto& [keyNumber, handler] : keys) setKeyHandler(keyNumber, handler); },
                         // A key that came while the page was busy ends the page.
                         .endWhenBusy =
                             [] {
                                 clearPage();
                                 restartAfterTopic();
                             }});
}

// The upper limit is kept in the shared adjustment, the lower one in the key targets. Both replace
// what an earlier page had set, so a page has to call this among its start values.
void bindReactAmplitudeTargets(float lowest, float highest) {
    adjustment.amplitudeMax = highest;
    ValueKeyTargets targets;
    targets.amplitudeMin = lowest;
    setValueKeyTargets(targets);
}

// Both keys move by freqStep, which the page must have set beforehand, and pass the limit on to
// the step function.
void frequencyDown() { freq = common::stepDown(freq, freqStep, kLowestFrequencyHz); }
void frequencyUp() { freq = common::stepUp(freq, freqStep, kHighestFrequencyHz); }

}  // namespace tarnivel::reactance
