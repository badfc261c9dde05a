// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/circuits/circuit_values.h"

#include <cmath>

#include "shell/globals.h"
#include "topics/common/lc_keys.h"

namespace tarnivel::circuits {

const char* circuitGroupName(CircuitKind kind) { return kind == CircuitKind::RL ? "Schaltung 1" : "Schaltung 2"; }

using common::capC;
using common::indL;

namespace {

float reactanceOf(CircuitKind kind, float frequencyHz) {
    return kind == CircuitKind::RL ? 2 * pi * frequencyHz * indL : 1 / (2 * pi * frequencyHz * capC);
}

}  // namespace

SeriesResult computeSeriesResult(CircuitKind kind, const CircuitValues& values) {
    SeriesResult r{};
    const float R = values.R;
    r.X = reactanceOf(kind, values.f);
    r.Z = std::sqrt(std::pow(R, 2.0f) + std::pow(r.X, 2.0f));
    r.I = values.U / r.Z;
    r.UR = R * r.I;
    r.UX = r.X * r.I;
    // The capacitor's voltage lags: its angle is held as a drawing direction below the axis.
    r.theta = kind == CircuitKind::RL ? std::atan(r.X / R) : 2 * pi - std::atan(r.X / R);
    r.thetaDeg = 180 * r.theta / pi;
    return r;
}

ParallelResult computeParallelResult(CircuitKind kind, const CircuitValues& values) {
    ParallelResult r{};
    r.X = reactanceOf(kind, values.f);
    r.B = 1 / r.X;
    r.G = 1 / values.R;
    r.Y = std::sqrt(std::pow(r.G, 2.0f) + std::pow(r.B, 2.0f));
    r.Z = 1 / r.Y;
    r.Iges = values.U / r.Z;
    r.IR = values.U / values.R;
    r.IX = values.U / r.X;
    // The coil's current lags: its angle is held as a drawing direction below the axis.
    r.theta = kind == CircuitKind::RL ? 2 * pi - std::atan(values.R / r.X) : std::atan(values.R / r.X);
    r.thetaDeg = 180 * r.theta / pi;
    return r;
}

}  // namespace tarnivel::circuits
