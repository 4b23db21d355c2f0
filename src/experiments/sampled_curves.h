#pragma once

// The curves of the first-order, resonance and impulse experiments as their
// panels show them: a window along the abscissa chosen from the circuit (five
// time constants, or a resonance with its half-power band) in round cells, a
// sample every kPlotGridStep-th of a cell, and the value axis fitted to the
// samples. The same curves feed the readout, the comparison, the exports and
// the report. Plain arithmetic: no window, no Qt.

#include "core/curve_scale.h"
#include "drawing/plotted_curve.h"

// The time constants the shown part of a window holds at least: what is
// left of the change after five of them (0.7 %) reads as settled.
inline constexpr double kTimeConstantsShown = 5;

// The curve of meaning's step and time constant, sampled from t = 0; without
// a finite positive time constant and a step it has no usable scale and
// draws only the frame.
PlottedCurve SampledExponentialResponse(CurveScale meaning);

// The r.m.s. loop current of the series resonance circuit against angular
// frequency, in a window that holds the loop's resonance with its half-power
// band and the omega0 the field shows (ResonanceWindowSpan); the scale is
// ResonanceCurveScale's, so the readout measures against that omega0.
PlottedCurve SampledResonanceCurve(double R, double L, double C, double omega0, double Us);
