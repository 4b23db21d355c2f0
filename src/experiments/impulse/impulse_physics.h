#pragma once

// Physics of the impulse response experiment: an RL loop kicked by a unit
// impulse. Only the time constant L / R shapes the two curves; their heights are
// fixed at 200 units whatever R and L are. Sample n (0 to 334) stands for the
// time n / 30000 s after the impulse and is drawn at x = 15 + n.

// The time constant in samples, (L / R) * 30000. A click computes it once,
// before anything is drawn, and hands it to every sample of its curve. R = 0
// makes it infinite (the curves stay flat), L = 0 makes the first sample NaN
// and R = L = 0 every sample NaN; the plot skips what is not finite.
double ImpulseTimeScale(double R, double L);

// The loop current: 200 units above the frame's bottom edge (15) at the
// impulse, decaying back to it.
double ImpulseCurrentCurve(double T, int n);

// The inductor voltage, negative after the impulse: 200 units below the frame's
// top edge (-21) at first, returning to it.
double InductorVoltageCurve(double T, int n);
