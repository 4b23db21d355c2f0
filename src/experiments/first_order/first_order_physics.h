#pragma once

// Physics of the first-order circuit experiment: six exponential response
// curves, one per button "GO", as curve values of the sample index n (0 to 334).
// Sample n stands for the time n / 30000 s after the switching and is drawn at
// x = 15 + n, so a time constant of tau seconds spans tau * 30000 units across.
// Rows 1 and 2 have a fixed height of 200 units whatever the voltages; rows 3
// and 4 draw 10 and 3.16 units per volt above the frame's bottom edge.
//
// Beside each curve, its scale: what the curve's units stand for in the
// circuit of its picture, from the same inputs.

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
// current flows against its arrow, so the curve hangs below the top edge (-21).
double ZeroInputCapacitorCurrentCurve(const FirstOrderCircuit&, int n);
// 200 units below the top edge stand for i_C(0+) = -Us·R1 / ((R1 + R2)·R3).
CurveScale ZeroInputCapacitorCurrentScale(const FirstOrderCircuit&);

// Button 1018, zero-input row: the inductor current decays through R1.
double ZeroInputInductorCurrentCurve(const FirstOrderCircuit&, int n);
// 200 units stand for i_L(0+) = Us / (R1 + R2).
CurveScale ZeroInputInductorCurrentScale(const FirstOrderCircuit&);

// Button 1010, zero-state row: the capacitor current jumps at the switching and
// falls while the capacitor charges through R3 in series with R1 parallel R2.
double ZeroStateCapacitorCurrentCurve(const FirstOrderCircuit&, int n);
// 200 units stand for i_C(0+) = Us·R2 / (R1·R2 + (R1 + R2)·R3).
CurveScale ZeroStateCapacitorCurrentScale(const FirstOrderCircuit&);

// Button 1019, zero-state row: the capacitor voltage rises from 0 with the same
// time constant as its current.
double ZeroStateCapacitorVoltageCurve(const FirstOrderCircuit&, int n);
// 200 units stand for u_C(∞) = Us·R2 / (R1 + R2).
CurveScale ZeroStateCapacitorVoltageScale(const FirstOrderCircuit&);

// Button 1011, full-response row: the capacitor voltage starts at Us1 and
// settles at Us2 through R1.
double FullResponseCurve(const FirstOrderCircuit&, int n);
// 10 units per volt.
CurveScale FullResponseScale(const FirstOrderCircuit&);

// Button 1012, step row: the capacitor voltage rises from 0 toward Us through R1.
double StepResponseCurve(const FirstOrderCircuit&, int n);
// 3.16 units per volt; the final value Us is the reference.
CurveScale StepResponseScale(const FirstOrderCircuit&);
