// The values of one RL or RC circuit of the series and parallel pages, and what the
// series page computes from them.
#pragma once

namespace tarnivel::circuits {

// The upper half of each page is the circuit with the coil ("1"), the lower half the
// one with the capacitor ("2").
enum class CircuitKind { RL, RC };

struct CircuitValues {
    float U;  // total voltage, V
    float f;  // frequency, Hz
    float R;  // resistance, Ohm
};

struct SeriesResult {
    float X;         // XL or XC, Ohm
    float Z;         // impedance, Ohm
    float I;         // current, A
    float UR;        // voltage across R, V
    float UX;        // voltage across L or C, V
    float theta;     // angle of U and Z from the current, radians anticlockwise
    float thetaDeg;  // the same in degrees; for RC 360 - phi (270 ... 360)
};

// L and C are the shared indL and capC.
SeriesResult computeSeriesResult(CircuitKind kind, const CircuitValues& values);

}  // namespace tarnivel::circuits
