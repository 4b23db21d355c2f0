#pragma once

// Physics of the impulse response experiment: an RL loop kicked by a unit
// impulse. Both curves decay with the time constant L / R from their values
// at t = 0+; the plot samples them in a window of five time constants and
// fits its axes to the values (sampled_curves.h).

#include "core/curve_scale.h"
#include "experiments/circuit_checks.h"

// Why R and L make no impulse response, in the student's words: R and L must
// be finite and greater than zero (R = 0 would leave the current flowing for
// ever, L = 0 has no time constant), R saying first that it cannot be negative.
Refusal CheckImpulseCircuit(double R, double L);

// The scales, from the same R and L. The source is a unit impulse of voltage
// (1 V·s): it puts the whole volt-second across the inductor, which starts at
// i(0+) = 1 / L; afterwards the loop is closed through R, so u_L = -R·i,
// starting at u_L(0+) = -R / L.
CurveScale ImpulseCurrentScale(double R, double L);
CurveScale InductorVoltageScale(double R, double L);
