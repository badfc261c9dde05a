// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The signal adjustment: the amplitudes, phases and relative frequency that the
// interactive pages let the learner change, and the value keys that change them in the
// same way on every page (Up/Down amplitude, F5/F6 frequency, "u"/"i" choose U or I).
//
// One record for the whole run. Nothing resets it: every page sets the fields it uses
// when it is entered and declares, with setValueKeyTargets, which of its fields the keys act on.
#pragma once

#include <string>
#include <vector>

namespace tarnivel::common {

enum SelectedQuantity : int {
    QuantityU = 0,
    QuantityI = 1,
};

struct SignalAdjustment {
    SelectedQuantity selectedQuantity = QuantityU;  // the quantity the amplitude keys change
    float selectedAmplitude = 0;         // working value of Up/Down
    float amplitudeMax = 0;              // upper limit of selectedAmplitude (the lower one: ValueKeyTargets)
    float amplitudeStep = 1;             // one Up/Down press
    float frequencyFactor = 1;           // relative frequency of the curves; 1 = reference
    float frequencyStepMultiplier = 1;   // times the frequency step of 0.1 (0: F5/F6 do nothing)
    float selectedPhaseCopy = 0;         // phase of the selected quantity, copied by selectU/selectI
    float amplitudeU = 0;
    float amplitudeI = 0;
    float phaseU = 0;  // degrees
    float phaseI = 0;
    float selectedPhase = 0;  // the phase the arrow keys turn, on pages that turn one
    float phaseStep = 1;      // degrees or steps of one arrow press
    // The amplitudes as numberToText writes them (a blank before values that are not
    // negative), renewed by the amplitude keys, for pages that print them unformatted.
    std::string valueTextU;
    std::string valueTextI;
};

extern SignalAdjustment adjustment;

inline constexpr float kFrequencyStep = 0.1f;
inline constexpr float kLowestFrequencyFactor = 0.3f;
inline constexpr float kHighestFrequencyFactor = 6.0f;

// What the value keys of a page act on: for each quantity the amplitude fields that
// receive a new amplitude (the first one is where selectU / selectI start from) and its
// phase; the working phase field the select operations copy that phase into; the
// frequency factor and step multiplier of F5/F6.
struct ValueKeyTargets {
    std::vector<float*> amplitudesU{&adjustment.amplitudeU};
    std::vector<float*> amplitudesI{&adjustment.amplitudeI};
    float* phaseU = &adjustment.phaseU;
    float* phaseI = &adjustment.phaseI;
    float* workingPhase = &adjustment.selectedPhaseCopy;
    float* frequencyFactor = &adjustment.frequencyFactor;
    float* frequencyStepMultiplier = &adjustment.frequencyStepMultiplier;
    float amplitudeMin = 0;  // lower limit of selectedAmplitude on the page
};

// The targets of the page being shown; a page sets them on entry.
void setValueKeyTargets(const ValueKeyTargets& targets);

// The operations. Each clamps to its limits after the step, exactly onto the limit.
void amplitudeUp();
void amplitudeDown();
void frequencyDown();
void frequencyUp();
void selectU();
void selectI();
// The selected phase turned to degrees, and with it the phase of the selected quantity.
void setSelectedPhase(float degrees);

// Records the amplitude handlers (Up, Down) and the frequency handlers (F5, F6).
void bindAmplitudeKeys();
void bindFrequencyKeys();

}  // namespace tarnivel::common
