#pragma once

// Physics of the second-order circuit experiment: four circuits, each a
// capacitor and an inductor with or without a loss element, switched at
// t = 0. Every response is a sum of two natural modes e^(s·t) whose
// frequencies s solve s² + 2αs + ω0² = 0, s = −α ± sqrt(α² − ω0²):
//   α > ω0   over-damped, two real negative roots (no oscillation);
//   α = ω0   critically damped, one double root −α;
//   α < ω0   under-damped, s = −α ± jωd with ωd = sqrt(ω0² − α²);
//   α = 0    undamped, a constant-amplitude oscillation at ω0.
// The current's positive direction is the arrow of the circuit's picture.
//
// Plain doubles, no window: the dialog binds these to its fields and panels.

#include <optional>
#include <string>
#include <vector>

enum class SecondOrderCircuitKind {
    SeriesDischarge,   // picture 143: C charged to Us discharges through R and L
    ParallelStep,      // picture 144: i_S switched into G, C and L in parallel
    SeriesStep,        // picture 145: Us switched into R, L and C in series
    LosslessDischarge, // picture 146: C charged to U0 discharges through L alone
};

struct SecondOrderCircuit {
    SecondOrderCircuitKind kind { SecondOrderCircuitKind::SeriesDischarge };
    double R {}; // ohms; the series circuits' resistance (not used by the others)
    double G {}; // siemens; the parallel circuit's conductance
    double L {}; // henries
    double C {}; // farads
    // The source: Us in volts (143, 145), i_S in amperes (144), U0 in volts (146).
    double source {};
};

enum class Damping { Overdamped, Critical, Underdamped, Undamped };

// "过阻尼", "临界阻尼", "欠阻尼", "无阻尼等幅振荡".
char const* DampingName(Damping damping);

struct NaturalFrequencies {
    double alpha {};  // 1/s: R/(2L) in series, G/(2C) in parallel, 0 without loss
    double omega0 {}; // rad/s: 1/sqrt(LC)
    Damping damping { Damping::Overdamped };
    // rad/s: sqrt(ω0² − α²) for an oscillation (under-damped, undamped); else absent.
    std::optional<double> omegaD;
    // 1/s: the two real roots of an over-damped or critical response, s1 the
    // slower (nearer zero); else absent.
    std::optional<double> s1, s2;
    // The loss at which the circuit is critically damped: the resistance
    // 2·sqrt(L/C) of a series loop, the conductance 2·sqrt(C/L) in parallel.
    double critical {};
};

// The kind follows the comparison of R (or G) with its critical value: a
// loss that agrees with it to the 15 significant digits the fields show is
// critical, so the critical value's text typed back into the loss's field
// gives the critical response; above that it is over-damped, below it
// under-damped. The responses themselves do not depend on the kind and stay
// continuous through the critical point.
NaturalFrequencies ComputeNaturalFrequencies(SecondOrderCircuit const& circuit);

// The ratio of two successive peaks of an oscillation, one period 2π/ωd
// apart: e^(−α·2π/ωd). Absent without an oscillation.
std::optional<double> SuccessivePeakRatio(NaturalFrequencies const& natural);

// The first two maxima above zero of samples taken at equal steps, each
// placed between its neighbouring samples by the parabola through the three:
// where (in samples, fractional) and how high. A response that oscillates
// about zero has its maxima one period 2π/ωd apart, in the ratio
// e^(−α·2π/ωd). Absent when the samples hold fewer than two such maxima.
struct SampledPeaks {
    double firstAt {}, first {};
    double secondAt {}, second {};
};
std::optional<SampledPeaks> FirstTwoPeaks(std::vector<double> const& samples);

// Why the values give no response, in the student's words; nothing when
// they do: L and C must be greater than zero, R and G not below zero, and
// every value finite.
std::optional<std::string> CheckCircuit(SecondOrderCircuit const& circuit);

// The capacitor voltage u_C (V) and the current (A) at t seconds after the
// switching: i through R and L in the series circuits, i_L in the parallel one.
struct SecondOrderState {
    double uC {};
    double current {};
};
SecondOrderState ResponseAt(SecondOrderCircuit const& circuit, double t);

// Seconds that show the transient: five times the slowest time constant of
// a response that does not oscillate; for an oscillation the same five
// decay times 1/α, but at most three periods, so that a lightly damped or
// undamped oscillation stays readable (the plot fits its time cells to the
// window, FittedSecondsPerSample). Continuous through the critical point.
double ResponseWindow(SecondOrderCircuit const& circuit);

// The building blocks of every response, for one α and ω0:
// e^(−αt)·cosh(βt) and e^(−αt)·sinh(βt)/β with β² = α² − ω0², which read
// e^(−αt)·cos(ωd·t) and e^(−αt)·sin(ωd·t)/ωd when β² < 0 and e^(−αt) and
// t·e^(−αt) at β = 0. Evaluated without dividing by β, so they stay exact
// through the critical point.
struct DampedModes {
    double even {}; // e^(−αt)·cosh(βt)
    double odd {};  // e^(−αt)·sinh(βt)/β, in seconds
};
DampedModes ComputeDampedModes(double alpha, double omega0, double t);
