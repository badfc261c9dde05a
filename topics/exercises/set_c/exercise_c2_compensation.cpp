// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Aufgabe c2, Kompensation der Blindleistung: the statement of the exercise.
#include "platform/text/catalogue.h"
#include "topics/exercises/set_c/power_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

void drawCompensationStatement(double yBase) {
    const MotorTexts data = motorTexts();
    drawStatementLine(3, yBase, 0, "2. Der Motor aus Aufgabe 1 soll mit einem parallel geschalteten Kondensator C");
    drawStatementLine(18, yBase, 1, tr("auf cos phi' = %s kompensiert werden; die Wirkleistung P bleibt dabei gleich.",
                                       {data.compensatedPowerFactor}));
    drawStatementLine(18, yBase, 2, "Berechnen Sie die verbleibende Blindleistung Q', die Blindleistung Qc des");
    drawStatementLine(18, yBase, 3, "Kondensators, seine Kapazität C und den neuen Strom I' aus dem Netz.");
}

}  // namespace tarnivel::exercises
