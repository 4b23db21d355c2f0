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

// Curve value of sample n (1 to 334) of the resonance curve, drawn at x = 15 + n.
// Fifty samples span omega0 and 200 units stand for the current at omega0, so a
// current curve of an up-to-date omega0 meets the top of the frame at x = 65.
// omega0 is taken as the field shows it, not recomputed from L and C: a stale
// omega0 moves the peak away from that grid line, which the student should see.
double ResonanceCurvePoint(double R, double L, double C, double omega0, int n);

// The resonance curve's scale: sample n is omega = n·omega0 / 50 in whole
// radians per second, and 200 units above the bottom edge stand for
// Imax = Us / |Z(omega0)|, so that a plotted value is the r.m.s. current Us
// drives at its omega. The half-power bandwidth of the loop is R / L.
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

// The loop current at resonance, where the reactances cancel and only R is left: Us / R amperes.
double ResonanceCurrent(double R, double Us);
