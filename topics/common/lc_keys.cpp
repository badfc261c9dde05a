// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/lc_keys.h"

#include <cmath>

#include "platform/keys/keyboard.h"
#include "shell/globals.h"
#include "topics/common/limited_step.h"

namespace tarnivel::common {

float indL = 0.2f;
float capC = 1.2e-7f;
float resFreq = 0;
float cursorFreq = 0;

void updateResonance() {
    resFreq = 1 / (2 * pi * std::sqrt(capC * indL));
    cursorFreq = resFreq;
}

void inductanceDown() {
    indL = stepDown(indL, kInductanceStepH, kLowestInductanceH);
    updateResonance();
}

void inductanceUp() {
    indL = stepUp(indL, kInductanceStepH, kHighestInductanceH);
    updateResonance();
}

void capacitanceDown() {
    capC = stepDown(capC, kCapacitanceStepF, kLowestCapacitanceF);
    updateResonance();
}

void capacitanceUp() {
    capC = stepUp(capC, kCapacitanceStepF, kHighestCapacitanceF);
    updateResonance();
}

void bindInductanceCapacitanceKeys() {
    setKeyHandler(KeyF5, inductanceDown);
    setKeyHandler(KeyF6, inductanceUp);
    setKeyHandler(KeyF7, capacitanceDown);
    setKeyHandler(KeyF8, capacitanceUp);
}

}  // namespace tarnivel::common
