#pragma once

// Physics of the series resonance experiment: one loop of the source Us, the
// inductor L, the capacitor C and the resistor R. Nothing here knows about a
// window; the dialog binds these functions to its fields and its curve panel.

#include "core/curve_scale.h"
#include "experiments/circuit_checks.h"

// Magnitude of the loop's impedance at the angular frequency omega. The
// reactances of L and C have opposite signs, so they cancel at resonance and
// only R is left; at omega = 0 the capacitor blocks and the result is infinite.
double SeriesImpedance(double R, double L, double C, double omega);

struct Resonance {
    double omega0 {}; // rad/s: the angular frequency at which the reactances cancel
    double Q {};      // quality factor: the reactance of L (or C) at omega0 over R
};

// Values no series loop has: a negative R ("电阻R不能为负。"), or an L or C
// that is not positive. R = 0 is the ideal LC loop, which resonates: omega0
// is finite, Q and the current at omega0 infinite ("∞").
Refusal CheckResonance(double R, double L, double C);

// The curve as well: the ideal loop's current at omega0 is infinite, which no
// curve with Imax as its scale can show.
Refusal CheckResonanceCurve(double R, double L, double C);

Resonance ComputeResonance(double R, double L, double C);

// The r.m.s. loop current that the r.m.s. source voltage Us drives at omega.
double ComputeSeriesCurrent(double R, double L, double C, double Us, double omega);

// What the resonance curve stands for: the r.m.s. loop current Us drives at
// each omega, measured against Imax = Us / |Z(omega0)| at the omega0 the
// field shows; the half-power bandwidth of the loop is R / L. The plot sets
// the window and the axes (SampledResonanceCurve).
CurveScale ResonanceCurveScale(double R, double L, double C, double omega0, double Us);

// The half-power bandwidth omega0 / Q in rad/s: the current is Imax / sqrt(2) at its two edges.
double HalfPowerBandwidth(double omega0, double Q);

// The two half-power angular frequencies in rad/s, where the reactance is ±R
// and so the current Imax / sqrt(2) at any Q:
// omega1,2 = omega0·(sqrt(1 + 1/(4Q²)) ∓ 1/(2Q)). Their product is omega0²
// and their difference omega0 / Q, so they lie evenly about omega0 only on a
// logarithmic axis.
struct HalfPowerPoints {
    double lower {};
    double upper {};
};
HalfPowerPoints HalfPowerFrequencies(double omega0, double Q);

// The angular frequencies (rad/s) a plot of the resonance curve must hold:
// the loop's half-power band from R, L and C with one bandwidth more on each
// side (so the peak and its skirts show), not below zero, widened to take in
// the omega0 the field shows when that is a positive number (a stale omega0
// stays in sight). A lossless loop, whose band has no width, gets 0 to twice
// its resonance. high is not a number when the circuit has no resonance.
struct FrequencySpan {
    double low {};
    double high {};
};
FrequencySpan ResonanceWindowSpan(double R, double L, double C, double omega0);

// The loop current at resonance, where the reactances cancel and only R is left: Us / R amperes.
double ResonanceCurrent(double R, double Us);
