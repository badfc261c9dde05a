// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/series_values.h"

#include <cmath>
#include <string>

#include "platform/access/page_description.h"
#include "platform/page/draw_commands.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/font.h"
#include "platform/text/numbers.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/circuits/circuit_drawings.h"
#include "topics/circuits/series_triangles.h"
#include "topics/common/lc_keys.h"

namespace tarnivel::circuits {

using common::capC;
using common::indL;

namespace {

// The shown fields of one circuit, as the panel and the calculation lines write them.
struct SeriesFields {
    // X carries its unit for RC but not for RL, and phi has its own sign. Of L and C only the one
    // in the circuit is filled.
    std::string f, U, I, R, L, C, X, Z, phi, UR, UX;
};

// Xc in its short form: no leading blank, and from 10 kΩ on one decimal.
std::string shortReactanceText(float ohms) {
    const float kiloOhms = ohms / 1000;
    // Tests the rounded hundredths, not the raw value: 9.996 kΩ rounds to 1000 hundredths and so
    // takes the form with two digits before the point, because it would no longer fit "#.##".
    const bool belowTen = std::round(kiloOhms * 100) < 1000;
    return formatNumber(belowTen ? "#.##kΩ" : "##.#kΩ", kiloOhms);
}

SeriesFields formatFields(CircuitKind kind, const CircuitValues& v, const SeriesResult& r) {
    SeriesFields s;
    s.f = formatNumber("#.##", v.f / 1000);
    s.U = formatNumber("###", v.U);
    s.I = formatNumber("###.#", 1000 * r.I);
    s.R = formatNumber("#.##", v.R / 1000);
    s.Z = formatNumber("##.##", r.Z / 1000);
    s.UR = formatNumber("###", r.UR);
    s.UX = formatNumber("###", r.UX);
    // RL shows thetaDeg as it is, while RC subtracts a full turn, so 315 becomes -45. The RC
    // reactance already ends in "kΩ", and lines that use it must not add the unit again.
    if (kind == CircuitKind::RL) {
        s.L = formatNumber("###", 1000 * indL);
        s.X = formatNumber("##.##", r.X / 1000);
        s.phi = formatNumber("##.#", r.thetaDeg);
    } else {
        s.C = formatNumber("###", 1e9 * capC);
        s.X = formatNumber("##.##kΩ", r.X / 1000);
        s.phi = formatNumber("###.#", r.thetaDeg - 360);  // shown as the negative angle
    }
    return s;
}

void panelText(int x, int y, const std::string& text) { TextOut(y, x, inkDarkGrey, 32, 1, text); }
void calculationText(int x, int y, const std::string& text) { TextOut(y, x, inkWhite, 32, 1, text); }
void erase(int x1, int y1, int x2, int y2) { fillBox(x1, y1, x2, y2, colBackground); }
// The colour goes in front of the sign's commands in the same string, so the sign does not depend
// on the colour set before.
void calculationRootSign(int x, int y, int barLength) {
    runDrawCommands(drawCommand("C", inkWhite) + rootSignCommands(x, y, barLength));
}

// The first row, which holds only the frequency, stops short of the triangles' box:
// there the "Uges" label stands when UR is small, and stays whole.
void drawRlValuePanel(const SeriesFields& s) {
    erase(5, 149, 126, 158);
    erase(5, 159, 140, 188);
    panelText(5, 149, "f = " + s.f + "kHz");
    panelText(5, 159, tr("Uges= %sV", {s.U}));
    panelText(78, 159, "I =" + s.I + "mA");
    panelText(5, 169, "R = " + s.R + "kΩ");
    panelText(78, 169, "L = " + s.L + "mH");
    panelText(5, 179, "Z =" + s.Z + "kΩ");
    panelText(78, 179, "phi= " + s.phi + "°");
}

// The panel starts at row 373, one below the strip the RC triangles clear for their "Uges" label,
// so its first row can be erased at full width, unlike in the RL panel.
void drawRcValuePanel(const SeriesFields& s) {
    erase(5, 373, 140, 413);
    panelText(5, 373, "f = " + s.f + "kHz");
    panelText(5, 383, tr("Uges= %sV", {s.U}));
    panelText(78, 383, "I =" + s.I + "mA");
    panelText(5, 393, "R = " + s.R + "kΩ");
    panelText(78, 393, "C = " + s.C + "nF");
    panelText(5, 403, "Z =" + s.Z + "kΩ");
    panelText(78, 403, "phi=" + s.phi + "°");
}

void drawRlCalculationLines(const SeriesFields& s) {
    erase(5, 205, 200, 214);
    calculationText(5, 205, "XL=2∙π∙f∙L = 2∙π∙" + s.f + "kHz∙" + s.L + "mH =" + s.X + "kΩ");
    calculationText(5, 217, "Z= RL²+XL²");
    calculationRootSign(19, 219, 48);
    // This box reaches x 400, across the separator at x 285 and the start of the UR line at x 290.
    // Both must therefore be drawn after it. The constant text left of x 90 is only drawn over
    // itself.
    erase(90, 217, 400, 227);
    calculationText(76, 217, "= (" + s.R + "kΩ)²+(" + s.X + "kΩ)²");
    calculationRootSign(83, 219, 117);
    calculationText(209, 217, "=" + s.Z + "kΩ");
    erase(55, 228, 285, 239);
    calculationText(5, 228, "phi=arctan(XL/R)=arctan(" + s.X + "kΩ/" + s.R + "kΩ)=" + s.phi + "°");
    drawLine(285, 204, 285, 237, inkWhite);
    // The right column's texts start at x 290 but their erase boxes at 300 or 320, because each
    // line opens with constant text that does not change between passes.
    erase(300, 205, 475, 216);
    calculationText(290, 205, tr("I=Uges/Z=%sV/%skΩ=%smA", {s.U, s.Z, s.I}));
    erase(300, 217, 475, 227);
    calculationText(290, 217, "UR=I∙RL=" + s.I + "mA∙" + s.R + "kΩ =" + s.UR + "V");
    erase(320, 228, 475, 239);
    calculationText(290, 228, "UL=I∙XL=" + s.I + "mA∙" + s.X + "kΩ =" + s.UX + "V");
}

// The RC phi line at x 4 must leave the separator at x 287 clear. Its last sign, the
// degree sign, has blank columns on its right, so a line whose advance ends by x 289
// does; a longer one writes Xc in its short form.
constexpr int kRcAngleLineEndX = 289;

// Takes the reactance as text, unit included, so that the usual and the short form give the same
// line apart from that one field.
std::string rcAngleLine(const SeriesFields& s, const std::string& reactance) {
    return "phi=arctan(Xc/R)=arctan(" + reactance + "/" + s.R + "kΩ)=" + s.phi + "°";
}

std::string rcAngleLineThatFits(const SeriesFields& s, float reactanceOhms) {
    const std::string usual = rcAngleLine(s, s.X);
    // The line starts at x 4, so it may be up to 285 pixels wide: 4 + 285 = 289 still fits, 286
    // does not. The short form turns 12.34kΩ into 12.3kΩ; its width is not measured again.
    if (4 + textWidth(kFontSmall, 1, usual) <= kRcAngleLineEndX) return usual;
    return rcAngleLine(s, shortReactanceText(reactanceOhms));
}

// The raw reactance comes along with the fields because the angle line may have to format it anew
// with fewer digits.
void drawRcCalculationLines(const SeriesFields& s, float reactanceOhms) {
    erase(5, 427, 300, 438);
    // No unit follows s.X here or in the lines below, since the RC field brings its own.
    calculationText(5, 427, "Xc=1/(2∙π∙f∙C)=1/(2∙π∙" + s.f + "kHz∙" + s.C + "nF)=" + s.X);
    calculationText(5, 440, "Z= Rc²+Xc²");
    calculationRootSign(19, 442, 48);
    erase(90, 440, 400, 451);
    calculationText(76, 440, "= (" + s.R + "kΩ)²+(" + s.X + ")²");
    calculationRootSign(83, 442, 117);
    calculationText(209, 440, "=" + s.Z + "kΩ");
    erase(115, 452, 290, 462);
    calculationText(4, 452, rcAngleLineThatFits(s, reactanceOhms));
    // The three erase boxes above all cross x 287, so the separator is drawn again after them on
    // every pass. The right column follows for the same reason: two of those boxes reach past x
    // 290.
    drawLine(287, 427, 287, 462, inkWhite);
    // The right column starts at x 290 as in the RL half, so that its longest line ends
    // before the formula box at x 476.
    erase(302, 427, 475, 438);
    calculationText(290, 427, tr("I=Uges/Z=%sV/%skΩ=%smA", {s.U, s.Z, s.I}));
    erase(300, 440, 475, 451);
    calculationText(290, 440, "UR=I∙Rc=" + s.I + "mA∙" + s.R + "kΩ=" + s.UR + "V");
    erase(320, 452, 475, 462);
    calculationText(290, 452, "Uc=I∙Xc=" + s.I + "mA∙" + s.X + "=" + s.UX + "V");
}

// ---- for a screen reader ----

// The number of a field that carries its unit ("1.33kΩ").
std::string numberOf(const std::string& field) { return field.substr(0, field.find_first_not_of(" 0123456789.-")); }

void describeValuePanel(CircuitKind kind, const SeriesFields& s) {
    namespace d = page_description;
    const bool rl = kind == CircuitKind::RL;
    const std::string group = circuitGroupName(kind);
    d::quantity(group, "f", s.f, "kHz");
    d::quantity(group, "Uges", s.U, "V");
    d::quantity(group, "I", s.I, "mA");
    d::quantity(group, "R", s.R, "kΩ");
    d::quantity(group, rl ? "L" : "C", rl ? s.L : s.C, rl ? "mH" : "nF");
    d::quantity(group, "Z", s.Z, "kΩ");
    // The field already holds the minus sign for RC, so none is added here.
    d::quantity(group, "Phi", s.phi, "°");
}

// The calculation lines as they are said, and the values only they show.
void describeCalculationLines(CircuitKind kind, const SeriesFields& s) {
    namespace d = page_description;
    const bool rl = kind == CircuitKind::RL;
    const std::string group = circuitGroupName(kind);
    // The RC field would give the unit twice, so it is cut at the first character that cannot
    // belong to a number: "1.33kΩ" becomes "1.33". The RL field is bare already.
    const std::string x = rl ? s.X : numberOf(s.X);
    const std::string X = d::said(x, "kΩ");
    const std::string R = d::said(s.R, "kΩ");
    const std::string I = d::said(s.I, "mA");
    const std::string Z = d::said(s.Z, "kΩ");
    const std::string f = d::said(s.f, "kHz");
    const std::string say = group + ": ";
    if (rl) {
        // The names after the group, here and in the RC branch, are keys as well as titles:
        // showSeriesInstructions lists "XC", "Z", "Phi", "I", "UR" and "UX" for the lower half, so
        // a renamed formula must be renamed there too.
        d::formula(group + " XL", say + "X L gleich 2 mal Pi mal f mal L gleich 2 mal Pi mal " + f + " mal " + d::said(s.L, "mH") +
                                      " gleich " + X);
        d::formula(group + " Z", say + "Z gleich Wurzel aus R L Quadrat plus X L Quadrat gleich Wurzel aus (" + R +
                                     ") Quadrat plus (" + X + ") Quadrat gleich " + Z);
        d::formula(group + " Phi", say + "Phi gleich arcus tangens von X L durch R gleich arcus tangens von " + X + " durch " + R +
                                       " gleich " + d::said(s.phi, "°"));
    } else {
        d::formula(group + " XC", say + "X C gleich 1 durch (2 mal Pi mal f mal C) gleich 1 durch (2 mal Pi mal " + f + " mal " +
                                      d::said(s.C, "nF") + ") gleich " + X);
        d::formula(group + " Z", say + "Z gleich Wurzel aus R C Quadrat plus X C Quadrat gleich Wurzel aus (" + R +
                                     ") Quadrat plus (" + X + ") Quadrat gleich " + Z);
        d::formula(group + " Phi", say + "Phi gleich arcus tangens von X C durch R gleich arcus tangens von " + X + " durch " + R +
                                       " gleich " + d::said(s.phi, "°"));
    }
    d::formula(group + " I", say + "I gleich U ges durch Z gleich " + d::said(s.U, "V") + " durch " + Z + " gleich " + I);
    d::formula(group + " UR", say + "U R gleich I mal R gleich " + I + " mal " + R + " gleich " + d::said(s.UR, "V"));
    // The formula is named "UX" for both circuits, while the quantity below is "UL" or "UC";
    // showSeriesInstructions uses both spellings.
    d::formula(group + " UX", say + (rl ? "U L gleich I mal X L gleich " : "U C gleich I mal X C gleich ") + I + " mal " + X +
                                  " gleich " + d::said(s.UX, "V"));
    // These three are described here because the value panel does not contain them; the other
    // quantities come from describeValuePanel.
    d::quantity(group, rl ? "XL" : "XC", x, "kΩ");
    d::quantity(group, "UR", s.UR, "V");
    d::quantity(group, rl ? "UL" : "UC", s.UX, "V");
}

}  // namespace

// The same fields are described and then drawn, so what is heard matches what is seen.
void drawSeriesValuePanel(CircuitKind kind, const CircuitValues& values, const SeriesResult& result) {
    const SeriesFields s = formatFields(kind, values, result);
    describeValuePanel(kind, s);
    if (kind == CircuitKind::RL) {
        drawRlValuePanel(s);
    } else {
        drawRcValuePanel(s);
    }
}

// Formats the fields again from the same inputs as the value panel. Both calls need the same
// values and result, or the panel and the worked lines would show different numbers.
void drawSeriesCalculationLines(CircuitKind kind, const CircuitValues& values, const SeriesResult& result) {
    const SeriesFields s = formatFields(kind, values, result);
    describeCalculationLines(kind, s);
    if (kind == CircuitKind::RL) {
        drawRlCalculationLines(s);
    } else {
        drawRcCalculationLines(s, result.X);
    }
}

// Recomputes the RC result from the passed values and repaints panel, calculation lines and
// triangles, so it needs nothing from an earlier pass. The triangles can come last because their
// erase box ends at row 426, just above the first calculation line at row 427.
void drawSeriesLowerHalf(const CircuitValues& rcValues) {
    const SeriesResult result = computeSeriesResult(CircuitKind::RC, rcValues);
    drawSeriesValuePanel(CircuitKind::RC, rcValues, result);
    drawSeriesCalculationLines(CircuitKind::RC, rcValues, result);
    drawSeriesTriangles(CircuitKind::RC, rcValues, result);
}

}  // namespace tarnivel::circuits
