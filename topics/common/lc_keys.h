// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The inductance and capacitance that the pages with a coil or a capacitor share, with
// the keys that change them: F5/F6 lower/raise L by 0.01 H within 0.03 ... 0.8 H,
// F7/F8 lower/raise C by 10 nF within 30 ... 800 nF. Each page sets indL and capC
// afresh on entry; what follows from a new L or C is the page's business.
#pragma once

namespace tarnivel::common {

extern float indL;        // H
extern float capC;        // F

inline constexpr float kInductanceStepH = 0.01f;
inline constexpr float kLowestInductanceH = 0.03f;
inline constexpr float kHighestInductanceH = 0.8f;
inline constexpr float kCapacitanceStepF = 1e-8f;
inline constexpr float kLowestCapacitanceF = 3e-8f;
inline constexpr float kHighestCapacitanceF = 8e-7f;

// The handlers: one step, stopping on the limit (a value beyond it stays).
void inductanceDown();    // F5
void inductanceUp();      // F6
void capacitanceDown();   // F7
void capacitanceUp();     // F8

// Records the four handlers for F5-F8 (trapping is the page's business).
void bindInductanceCapacitanceKeys();

}  // namespace tarnivel::common
