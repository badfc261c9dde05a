// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns in degrees, as the draw commands and the phase keys count them. The draw
// commands turn by no more than a full turn; the phase keys keep a phase within
// 0 ... kHighestPhase and go round past either end.
#pragma once

namespace tarnivel::common {

inline constexpr float kFullTurn = 360;
// The largest phase the phase keys reach; one step beyond it is 0 again.
inline constexpr float kHighestPhase = 359;

// A turn that reaches a full turn counts from 0 again.
template <typename Degrees>
constexpr Degrees belowFullTurn(Degrees degrees) {
    return degrees >= Degrees{kFullTurn} ? degrees - Degrees{kFullTurn} : degrees;
}
// A turn below 0 counts as the same direction a full turn further.
template <typename Degrees>
constexpr Degrees notBelowZero(Degrees degrees) {
    return degrees < 0 ? degrees + Degrees{kFullTurn} : degrees;
}

// One press of Left: a phase turned anticlockwise by step, past kHighestPhase it is 0.
inline float turnedAnticlockwise(float phase, float step) {
    phase += step;
    return phase > kHighestPhase ? 0 : phase;
}
// One press of Right: a phase turned clockwise by step, below 0 a full turn further.
inline float turnedClockwise(float phase, float step) { return notBelowZero(phase - step); }

}  // namespace tarnivel::common
