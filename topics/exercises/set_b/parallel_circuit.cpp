// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel circuit of set b: R and the coil or capacitor between two rails, the
// voltage U across them, the total current I and the branch currents.
#include "platform/text/text_out.h"
#include "shell/colours.h"
#include "topics/exercises/set_b/parallel_exercises.h"
#include "topics/exercises/shared/circuit_symbols.h"

namespace tarnivel::exercises {

void drawParallelCircuit(double yBase, Branch branch) {
    const double x0 = 480, y0 = yBase + 28, xR = x0 + 70, xX = x0 + 125;
    const bool coil = branch == Branch::Coil;
    TextOut(yBase, x0 + 5, inkDarkGrey, 32, 1, coil ? "R und L parallel" : "R und C parallel");
    drawRails(x0, y0, xX - x0, kBranchLength);
    drawVerticalResistor(xR, y0);
    if (coil)
        drawVerticalCoilBranch(xX, y0);
    else
        drawVerticalCapacitor(xX, y0);
    // the rails end in the last branch: a corner there, a junction only at R
    drawJunction(xR, y0);
    drawJunction(xR, y0 + kBranchLength);
    drawLabel(xR - 16, y0 + 26, "R", inkWhite);
    drawLabel(xX - 18, y0 + 26, coil ? "L" : "C", inkWhite);
    drawSupplyArrows(x0, y0, "I");
    drawBranchCurrent(xR + 10, y0, "IR");
    drawBranchCurrent(xX + 12, y0, coil ? "IL" : "Ic");
}

}  // namespace tarnivel::exercises
