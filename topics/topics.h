// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The topics the menu opens. Each draws its pages, runs its own loop and leaves by
// going back to the menu (BackToMenu).
#pragma once

namespace tarnivel {

// Menu "1": the single-phase generator animation.
[[noreturn]] void runSinglePhaseGenerator();
// Menu "2": the three-phase generator animation.
[[noreturn]] void runThreePhaseGenerator();
// Menu "3": the characteristic quantities, pages a, b and c (second choice on the menu page).
[[noreturn]] void runCharacteristicQuantities();
// Menu "4": current and voltage at R, L and C with their phasor pictures.
[[noreturn]] void runCurrentAndVoltageAtRLC();
// Menu "5": the reactances XL and XC, pages a, b and c (second choice on the menu page).
[[noreturn]] void runReactances();
// Menu "6": series RL and RC circuits.
[[noreturn]] void runSeriesCircuits();
// Menu "7": parallel RL and RC circuits.
[[noreturn]] void runParallelCircuits();
// Menu "8": the AC power page (active, reactive and apparent power).
[[noreturn]] void runAcPower();
// Menu "9": the calculation exercises (second choice on the menu page).
[[noreturn]] void runCalculationExercises();

}  // namespace tarnivel
