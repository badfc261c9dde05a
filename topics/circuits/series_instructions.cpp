// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Anleitung zur Darstellung der Zeigerbilder bei R/L (F10 on the series page).
// A text over the lower triangles that explains how the voltage triangle is built from
// the current and how the resistance triangle follows from it.
#include "topics/circuits/series_instructions.h"

#include "topics/circuits/circuit_description.h"
#include "topics/circuits/series_values.h"
#include "topics/common/text_overlay.h"

namespace tarnivel::circuits {

namespace {

constexpr const char* kInstructionLines[] = {
    "Aus der Schaltung heraus beginnt man mit dem U/I-",
    "Zeigerbild. Dabei zeichnet man zuerst die gemein-",
    "same Größe für alle Bauelemente. Das ist bei der",
    "Reihenschaltung immer der Strom I mit phi=0°.",
    "Dieser Strom I fließt durch R und erzeugt daran",
    "einen gleichphasigen Spannungsabfall UR. Der",
    "Strom I fließt auch durch L und erzeugt an XL",
    "einen um 90° voreilenden Spannungsabfall UL.",
    "Dabei werden die Zeigerenden immer an die   ",
    "vorangehenden Zeigerspitzen angesetzt.     ",
    "Die Verbindung des ursprünglichen Nullpunktes",
    "mit der letzten Zeigerspitze, hier UL, ist dann",
    "die geometrische Summe Uges = 'UR+UL'.",
    "Es ergibt sich das sog. Spannungsdreieck. Nun",
    "verhalten sich aber die Spannungsabfälle immer",
    "wie die zugehörigen Widerstände R, XL und Z.",
    "Daher kann man die Widerstandszeiger mit gleichen",
    "Phasen und mit proportionalen Werten zeichnen.",
    "Man erhält daraus das sog. Widerstandsdreieck.",
};

}  // namespace

// The text covers the calculation lines of the lower half too; the whole half comes
// back, whichever circuit is active.
void showSeriesInstructions(const CircuitValues& rcValues) {
    describedWhileInstructionsShow({"XC", "UR", "UC"}, {"XC", "Z", "Phi", "I", "UR", "UX"}, [&rcValues] {
        common::showInstructionOverlay(440, kInstructionLines, 180, [&rcValues] { drawSeriesLowerHalf(rcValues); });
    });
}

}  // namespace tarnivel::circuits
