// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/lc_keys.h"

#include "platform/keys/keyboard.h"
#include "topics/common/limited_step.h"

namespace tarnivel::common {

// Holds the shared L and C as globals; each key handler replaces one of them by a limited step and
// redraws nothing itself.
float indL = 0.2f;
float capC = 1.2e-7f;

// From 0.035 a press gives max(0.025, 0.03) = 0.03; from 0.02, already below the limit, max(0.01,
// 0.02) leaves 0.02.
void inductanceDown() { indL = stepDown(indL, kInductanceStepH, kLowestInductanceH); }
void inductanceUp() { indL = stepUp(indL, kInductanceStepH, kHighestInductanceH); }
void capacitanceDown() { capC = stepDown(capC, kCapacitanceStepF, kLowestCapacitanceF); }
void capacitanceUp() { capC = stepUp(capC, kCapacitanceStepF, kHighestCapacitanceF); }

void bindInductanceCapacitanceKeys() {
    setKeyHandler(KeyF5, inductanceDown);
    setKeyHandler(KeyF6, inductanceUp);
    setKeyHandler(KeyF7, capacitanceDown);
    setKeyHandler(KeyF8, capacitanceUp);
}

}  // namespace tarnivel::common
