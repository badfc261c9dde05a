#include "topics/common/lc_keys.h"

#include <algorithm>
#include <cmath>

#include "platform/keyboard.h"
#include "shell/globals.h"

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
    indL = std::max(indL - kInductanceStepH, kLowestInductanceH);
    updateResonance();
}

void inductanceUp() {
    indL = std::min(indL + kInductanceStepH, kHighestInductanceH);
    updateResonance();
}

void capacitanceDown() {
    capC = std::max(capC - kCapacitanceStepF, kLowestCapacitanceF);
    updateResonance();
}

void capacitanceUp() {
    capC = std::min(capC + kCapacitanceStepF, kHighestCapacitanceF);
    updateResonance();
}

void bindInductanceCapacitanceKeys() {
    setKeyHandler(KeyF5, inductanceDown);
    setKeyHandler(KeyF6, inductanceUp);
    setKeyHandler(KeyF7, capacitanceDown);
    setKeyHandler(KeyF8, capacitanceUp);
}

}  // namespace tarnivel::common
