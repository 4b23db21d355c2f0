#pragma once

// Physics of the impulse response experiment: an RL loop kicked by a unit
// impulse. Only the time constant L / R shapes the two curves; their heights are
// fixed at 200 units whatever R and L are. Sample n (0 to 334) stands for the
// time n / 30000 s after the impulse and is drawn at x = 15 + n.

#include "core/curve_scale.h"
#include "experiments/circuit_checks.h"

// Why R and L make no impulse response, in the student's words: R and L must
// be finite and greater than zero (R = 0 would leave the current flowing for
// ever, L = 0 has no time constant), R saying first that it cannot be negative.
Refusal CheckImpulseCircuit(double R, double L);

// The time constant in samples, (L / R) * 30000. A click computes it once,
// before anything is drawn, and hands it to every sample of its curve.
double ImpulseTimeScale(double R, double L);

// The loop current: 200 units above the frame's bottom edge (15) at the
// impulse, decaying back to it.
double ImpulseCurrentCurve(double T, int n);

// The inductor voltage, negative after the impulse: 200 units below the frame's
// top edge (-21) at first, returning to it.
double InductorVoltageCurve(double T, int n);

// The scales, from the same R and L. The source is a unit impulse of voltage
// (1 V·s): it puts the whole volt-second across the inductor, which starts at
// i(0+) = 1 / L; afterwards the loop is closed through R, so u_L = -R·i,
// starting at u_L(0+) = -R / L. 200 units stand for each start value.
CurveScale ImpulseCurrentScale(double R, double L);
CurveScale InductorVoltageScale(double R, double L);
