// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/parallel_values.h"

#include <string>

#include "platform/access/page_description.h"
#include "platform/page/drawing.h"
#include "platform/text/catalogue.h"
#include "platform/text/numbers.h"
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/common/lc_keys.h"

namespace tarnivel::circuits {

using common::capC;
using common::indL;

namespace {

// Formats the inputs and results of one parallel circuit into strings once, then gives the same
// strings to the page description for a screen reader and to the value panel of that circuit's
// half. The entry point formats, describes and draws in that order, so the spoken and the drawn
// digits agree. The circuit kind selects the half, the element names and the sign of phi. L and C
// do not come with the passed values: they are read from the shared indL and capC, which must be
// current before the call.
struct ParallelFields {
    std::string f, U, Iges, R, G, L, C, X, B, Z, Y, phi;
};

// phi is shown as a positive number; the panel writes its sign in front.
ParallelFields formatFields(CircuitKind kind, const CircuitValues& v, const ParallelResult& r) {
    ParallelFields s;
    s.f = formatNumber("#.##", v.f / 1000);
    s.U = formatNumber("###", v.U);
    s.Iges = formatNumber("####", 1000 * r.Iges);
    s.R = formatNumber("#.##", v.R / 1000);
    s.G = formatNumber("#.###", 1000 * r.G);
    s.X = formatNumber("##.##", r.X / 1000);
    s.B = formatNumber("##.###", 1000 * r.B);
    s.Z = formatNumber("##.##", r.Z / 1000);
    s.Y = formatNumber("##.###", 1000 * r.Y);
    // Only the field of the element in this circuit is filled; the other of L and C stays empty.
    // RL turns its angle into a positive number: a thetaDeg of 330 gives 360 - 330 = 30.
    if (kind == CircuitKind::RL) {
        s.L = formatNumber("###", 1000 * indL);
        s.phi = formatNumber("##.#", 360 - r.thetaDeg);
    } else {
        s.C = formatNumber("###", 1e9 * capC);
        s.phi = formatNumber("###.#", r.thetaDeg);
    }
    return s;
}

// TextOut takes the row before the column, so this helper swaps its x and y.
void panelText(int x, int y, const std::string& text) { TextOut(y, x, inkDarkGrey, 32, 1, text); }

void drawRlValuePanel(const ParallelFields& s) {
    fillBox(5, 140, 140, 235, colBackground);
    panelText(5, 143, "f = " + s.f + "kHz;");
    panelText(78, 143, "L = " + s.L + "mH");
    panelText(5, 155, "U = " + s.U + "V;");
    panelText(65, 155, tr("Iges=%smA", {s.Iges}));
    panelText(5, 167, "R = " + s.R + "kΩ;");
    panelText(75, 167, "G =" + s.G + "mS");
    panelText(5, 179, "XL=" + s.X + "kΩ;");
    panelText(75, 179, "BL=" + s.B + "mS");
    panelText(5, 191, "ZL=" + s.Z + "kΩ;");
    panelText(75, 191, "YL=" + s.Y + "mS");
    panelText(5, 203, "phi= +" + s.phi + "°");
}

// Each text row lies 224 below its RL counterpart, for example 367 against 143, so a row moved in
// one panel has to move in the other to keep the halves alike.
void drawRcValuePanel(const ParallelFields& s) {
    fillBox(5, 365, 140, 462, colBackground);
    panelText(5, 367, "f = " + s.f + "kHz;");
    panelText(78, 367, "C = " + s.C + "nF");
    panelText(5, 379, "U = " + s.U + "V;");
    panelText(65, 379, tr("Iges=%smA", {s.Iges}));
    panelText(5, 391, "R = " + s.R + "kΩ;");
    panelText(75, 391, "G =" + s.G + "mS");
    panelText(5, 403, "Xc=" + s.X + "kΩ;");
    panelText(75, 403, "Bc=" + s.B + "mS");
    panelText(5, 415, "Zc=" + s.Z + "kΩ;");
    panelText(75, 415, "Yc=" + s.Y + "mS");
    panelText(5, 427, "phi= -" + s.phi + "°");
}

// The panel's values for a screen reader, as the panel writes them.
void describeValuePanel(CircuitKind kind, const ParallelFields& s) {
    namespace d = page_description;
    const bool rl = kind == CircuitKind::RL;
    const std::string group = circuitGroupName(kind);
    d::quantity(group, "f", s.f, "kHz");
    d::quantity(group, rl ? "L" : "C", rl ? s.L : s.C, rl ? "mH" : "nF");
    d::quantity(group, "U", s.U, "V");
    d::quantity(group, "Iges", s.Iges, "mA");
    d::quantity(group, "R", s.R, "kΩ");
    d::quantity(group, "G", s.G, "mS");
    d::quantity(group, rl ? "XL" : "XC", s.X, "kΩ");
    d::quantity(group, rl ? "BL" : "BC", s.B, "mS");
    d::quantity(group, rl ? "ZL" : "ZC", s.Z, "kΩ");
    d::quantity(group, rl ? "YL" : "YC", s.Y, "mS");
    // The sign is not part of the field; it must match the literal "+" or "-" that the drawing
    // functions write before phi.
    d::quantity(group, "Phi", (rl ? "+" : "-") + s.phi, "°");
}

}  // namespace

void drawParallelValuePanel(CircuitKind kind, const CircuitValues& values, const ParallelResult& result) {
    const ParallelFields s = formatFields(kind, values, result);
    describeValuePanel(kind, s);
    if (kind == CircuitKind::RL) {
        drawRlValuePanel(s);
    } else {
        drawRcValuePanel(s);
    }
}

}  // namespace tarnivel::circuits
