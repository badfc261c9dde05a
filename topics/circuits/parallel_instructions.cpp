// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Anleitung zur Darstellung der Zeigerbilder bei R/L (F10 on the parallel page).
// A text over the lower triangles that explains how the current triangle is built from
// the common voltage and how the admittance triangle follows from it.
#include "topics/circuits/parallel_instructions.h"

#include "topics/circuits/circuit_description.h"

#include "topics/circuits/parallel_triangles.h"
#include "topics/circuits/parallel_values.h"
#include "topics/common/text_overlay.h"

namespace tarnivel::circuits {

namespace {

constexpr const char* kInstructionLines[] = {
    "Aus der Schaltung heraus beginnt man mit dem U/I-",
    "Zeigerbild. Dabei zeichnet man zuerst die gemein-",
    "same Größe für alle Bauelemente. Das ist bei der",
    "Parallelschaltung immer die Spannung U mit phi=0°.",
    "Die Spannung U liegt an R und treibt durch diesen",
    "einen gleichphasigen Strom IR. Die Spannung liegt",
    "auch an L und treibt durch die Spule mit XL einen",
    "um 90° nacheilenden Strom IL. Dabei werden die ",
    "Zeigerenden immer an die vorangehenden Zeiger-",
    "spitzen angesetzt. Die Verbindung des ursprüng-",
    "lichen Nullpunktes mit der letzten Zeigerspitze,",
    "hier IL, ist dann die geometrische Summe Iges.",
    "Es entsteht das sog. Stromdreieck. Da sich",
    "die Ströme wie die zugehörigen Leitwerte verhalten, ",
    "kann man die Leitwertzeiger mit gleichen Phasen ",
    "und mit proportionalen Werten zeichnen. Aus den",
    "Zeigerdreiecken leitet man die Formeln ab.",
    "Merke auch: phi wird immer negativ gesetzt, wenn U",
    "dem Strom Iges nacheilt, also bei RC.",
};

}  // namespace

void showParallelInstructions(const CircuitValues& rcValues) {
    // The text covers the end of the value panel's lines too; both come back.
    describedWhileInstructionsShow({"Iges", "G", "BC", "YC"}, {}, [&rcValues] {
        common::showInstructionOverlay(442, kInstructionLines, 230, [&rcValues] {
            const ParallelResult result = computeParallelResult(CircuitKind::RC, rcValues);
            drawParallelTriangles(CircuitKind::RC, rcValues, result);
            drawParallelValuePanel(CircuitKind::RC, rcValues, result);
        });
    });
}

}  // namespace tarnivel::circuits
