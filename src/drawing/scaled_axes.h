#pragma once

// The second plot recipe, for curves whose scale follows the values a
// student types: the same panel look as every plot (grey frame, 7 x 4 grid of
// 50-unit cells, black curve), but each cell is a round value in SI units
// (1, 2 or 5 times a power of ten) chosen so that the whole curve fits, with
// the zero line on a grid line. The time window is the caller's (it knows
// how long its transient lasts); the time cells are chosen so that it fills
// the columns a panel shows.
//
// Only arithmetic here: the plotted curve is made from the values, and
// PlotFittedCurve (plot_curve.h) shows it on a panel.

#include "drawing/axis_ticks.h"
#include "drawing/plotted_curve.h"

#include <vector>

// The grid of the recipe: 7 columns and 4 rows of kPlotGridStep units.
inline constexpr int kFittedColumns = kPlotVerticalLines - 1;
inline constexpr int kFittedRows = kPlotHorizontalLines - 1;

// The seconds one sample stands for so that the transient of `window`
// seconds fills the six grid columns a panel shows: they hold at least four
// fifths of the window (what is left of a five-time-constant decay reads as
// settled), five of them less than all of it, and a grid cell (kPlotGridStep
// samples) is a readable time of one or two significant digits (1, 1.5, 2,
// 2.5, 3, 4, 5, 6 or 8 times a power of ten). 0 when window is not a positive
// finite number.
double FittedSecondsPerSample(double window);

// The seconds one sample stands for so that the six grid columns a panel
// shows hold at least `span` seconds, in the same readable cells: a response
// of time constant tau drawn with span 5 tau shows five to under seven time
// constants. 0 when span is not a positive finite number.
double SecondsPerSampleShowing(double span);

// A window along a frequency axis: sample n stands for start + n * perSample.
struct FittedWindow {
    double start {};
    double perSample {}; // 0 when no window could be made
};
// The window whose six shown columns hold [low, high] (0 <= low < high), in
// cells of 1, 2 or 5 times a power of ten, starting on a whole cell.
FittedWindow FittedWindowHolding(double low, double high);

struct FittedQuantity {
    char const* symbol; // "u_C", "i"
    char const* unit;   // "V", "A"
    char const* name;   // "电容电压"
};

// A curve of values (SI, one per sample from 0, at most kLastSample + 1)
// against time. Without a usable scale (a value that is not finite, or a
// range too wide for doubles) nothing can be drawn.
PlottedCurve FittedTimeCurve(std::vector<double> const& values, double secondsPerSample, FittedQuantity const& quantity);

// A curve of values (SI, one per sample from 0) that `meaning` tells the
// sense of: its quantity, its abscissa (perSample, abscissaStart, omega0) and
// what the readout and the report check it against (time constant, step,
// reference, bandwidth). The fitted ordinate replaces meaning's zeroLine and
// siPerUnit, so every reader of the scale reads the axes the panel shows.
PlottedCurve FittedCurve(std::vector<double> const& values, CurveScale meaning);

// A state trajectory: sample n at (xs[n], ys[n]), both in SI, the time of
// each sample kept for the readout.
PlottedCurve FittedTrajectory(std::vector<double> const& xs, std::vector<double> const& ys, double secondsPerSample,
    FittedQuantity const& x, FittedQuantity const& y);
