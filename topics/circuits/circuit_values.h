// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The values of one RL or RC circuit of the series and parallel pages, and what each
// page computes from them.
#pragma once

namespace tarnivel::circuits {

// The upper half of each page is the circuit with the coil ("1"), the lower half the
// one with the capacitor ("2").
enum class CircuitKind { RL, RC };

// How a screen reader names the half: "Schaltung 1", "Schaltung 2".
const char* circuitGroupName(CircuitKind kind);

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

// The parallel circuit: U lies across both branches.
struct ParallelResult {
    float X;         // XL or XC, Ohm
    float B;         // susceptance BL or BC, S
    float G;         // conductance, S
    float Y;         // admittance, S
    float Z;         // impedance, Ohm
    float Iges;      // total current, A
    float IR;        // current through R, A
    float IX;        // current through L or C, A
    float theta;     // angle of Iges and Y from the voltage, radians anticlockwise
    float thetaDeg;  // the same in degrees; for RL 360 - phi (270 ... 360)
};

ParallelResult computeParallelResult(CircuitKind kind, const CircuitValues& values);

}  // namespace tarnivel::circuits
