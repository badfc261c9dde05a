#include "topics/circuits/circuit_values.h"

#include <cmath>

#include "shell/globals.h"
#include "topics/circuits/lc_keys.h"

namespace tarnivel::circuits {

SeriesResult computeSeriesResult(CircuitKind kind, const CircuitValues& values) {
    SeriesResult r{};
    const float R = values.R;
    if (kind == CircuitKind::RL) {
        r.X = 2 * pi * values.f * indL;
    } else {
        r.X = 1 / (2 * pi * values.f * capC);
    }
    r.Z = std::sqrt(std::pow(R, 2.0f) + std::pow(r.X, 2.0f));
    r.I = values.U / r.Z;
    r.UR = R * r.I;
    r.UX = r.X * r.I;
    // The capacitor's voltage lags: its angle is held as a drawing direction below the axis.
    r.theta = kind == CircuitKind::RL ? std::atan(r.X / R) : 2 * pi - std::atan(r.X / R);
    r.thetaDeg = 180 * r.theta / pi;
    return r;
}

}  // namespace tarnivel::circuits
