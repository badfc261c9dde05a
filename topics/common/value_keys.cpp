// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/common/value_keys.h"

#include "platform/keys/keyboard.h"
#include "platform/text/numbers.h"

namespace tarnivel::common {

SignalAdjustment adjustment;

namespace {

ValueKeyTargets pageTargets;

// Steps of 0.1 in single precision do not land on a limit (1 - 7 x 0.1 gives 0.29999998
// or 0.30000004 depending on the order of rounding): a value this close to the limit,
// or beyond it, becomes the limit itself.
constexpr float kLimitTolerance = 1e-4f;

float notAbove(float value, float highest) { return value > highest - kLimitTolerance ? highest : value; }
float notBelow(float value, float lowest) { return value < lowest + kLimitTolerance ? lowest : value; }

void writeSelectedAmplitude() {
    const bool u = adjustment.selectedQuantity == QuantityU;
    for (float* target : u ? pageTargets.amplitudesU : pageTargets.amplitudesI) *target = adjustment.selectedAmplitude;
    (u ? adjustment.valueTextU : adjustment.valueTextI) = numberToText(adjustment.selectedAmplitude);
}

void select(SelectedQuantity quantity, const std::vector<float*>& amplitudes, const float* phase) {
    if (!amplitudes.empty()) adjustment.selectedAmplitude = *amplitudes.front();
    if (phase && pageTargets.workingPhase) *pageTargets.workingPhase = *phase;
    adjustment.selectedQuantity = quantity;
}

float frequencyStep() { return kFrequencyStep * *pageTargets.frequencyStepMultiplier; }

}  // namespace

void setValueKeyTargets(const ValueKeyTargets& targets) { pageTargets = targets; }

void amplitudeUp() {
    adjustment.selectedAmplitude = notAbove(adjustment.selectedAmplitude + adjustment.amplitudeStep, adjustment.amplitudeMax);
    writeSelectedAmplitude();
}

void amplitudeDown() {
    adjustment.selectedAmplitude = notBelow(adjustment.selectedAmplitude - adjustment.amplitudeStep, pageTargets.amplitudeMin);
    writeSelectedAmplitude();
}

// A step multiplier of 0 leaves the factor as it is, even next to a limit.
void frequencyDown() {
    const float step = frequencyStep();
    if (step != 0) *pageTargets.frequencyFactor = notBelow(*pageTargets.frequencyFactor - step, kLowestFrequencyFactor);
}

void frequencyUp() {
    const float step = frequencyStep();
    if (step != 0) *pageTargets.frequencyFactor = notAbove(*pageTargets.frequencyFactor + step, kHighestFrequencyFactor);
}

void selectU() { select(QuantityU, pageTargets.amplitudesU, pageTargets.phaseU); }
void selectI() { select(QuantityI, pageTargets.amplitudesI, pageTargets.phaseI); }

void setSelectedPhase(float degrees) {
    adjustment.selectedPhase = degrees;
    (adjustment.selectedQuantity == QuantityU ? adjustment.phaseU : adjustment.phaseI) = degrees;
}

void bindAmplitudeKeys() {
    setKeyHandler(KeyCursorUp, amplitudeUp);
    setKeyHandler(KeyCursorDown, amplitudeDown);
}

void bindFrequencyKeys() {
    setKeyHandler(KeyF5, frequencyDown);
    setKeyHandler(KeyF6, frequencyUp);
}

}  // namespace tarnivel::common
