#pragma once

// Physics of the first-order circuit experiment: six exponential responses,
// one per button "GO". Each is described by its scale: the quantity, its
// value at the switching and the value it settles at (step) and its time
// constant, in the circuit of its picture. The plot samples that closed form
// in a window of five time constants and fits its axes to the values
// (sampled_curves.h); the scale's panel units are the plot's.

#include "core/curve_scale.h"
#include "experiments/circuit_checks.h"

struct FirstOrderCircuit {
    double L {}, C {}, R1 {}, R2 {}, R3 {}, Us {}, Us1 {}, Us2 {};
};

// Why the fields give a button's curve no meaning, in the student's words,
// from the values its curve and scale read: nothing finite, an L or C not
// above zero, a negative resistance, or a zero resistance that leaves the
// time constant zero or infinite or short-circuits the source.
Refusal CheckZeroInputCapacitorCurrent(const FirstOrderCircuit&);
Refusal CheckZeroInputInductorCurrent(const FirstOrderCircuit&);
Refusal CheckZeroState(const FirstOrderCircuit&); // both curves of the row
Refusal CheckFullResponse(const FirstOrderCircuit&);
Refusal CheckStepResponse(const FirstOrderCircuit&);

// Button 1009, zero-input row: the capacitor discharges through R3 and its
// current flows against its arrow, from i_C(0+) = -Us·R1 / ((R1 + R2)·R3).
CurveScale ZeroInputCapacitorCurrentScale(const FirstOrderCircuit&);

// Button 1018, zero-input row: the inductor current decays through R1 from
// i_L(0+) = Us / (R1 + R2).
CurveScale ZeroInputInductorCurrentScale(const FirstOrderCircuit&);

// Button 1010, zero-state row: the capacitor current jumps at the switching to
// i_C(0+) = Us·R2 / (R1·R2 + (R1 + R2)·R3) and falls while the capacitor
// charges through R3 in series with R1 parallel R2.
CurveScale ZeroStateCapacitorCurrentScale(const FirstOrderCircuit&);

// Button 1019, zero-state row: the capacitor voltage rises from 0 to
// u_C(∞) = Us·R2 / (R1 + R2) with the same time constant as its current.
CurveScale ZeroStateCapacitorVoltageScale(const FirstOrderCircuit&);

// Button 1011, full-response row: the capacitor voltage starts at Us1 and
// settles at Us2 through R1.
CurveScale FullResponseScale(const FirstOrderCircuit&);

// Button 1012, step row: the capacitor voltage rises from 0 toward Us through
// R1; the final value Us is the reference.
CurveScale StepResponseScale(const FirstOrderCircuit&);
