#pragma once

// Round axis ticks for plots in physical units: every step is 1, 2 or 5
// times a power of ten, and the labels carry an SI prefix chosen once for
// the whole axis, so an axis reads "0, 2, 4, 6 ms" rather than
// "0, 1.667 ms, 3.333 ms". Shared by every plot that shows physical axes
// (the report's plots, the plots whose scale follows the student's values).
//
// Plain arithmetic on doubles: no window, no Qt.

#include <string>
#include <string_view>
#include <vector>

// The smallest 1, 2 or 5 times a power of ten that is at least span /
// maxSteps (span > 0, maxSteps >= 1); 0 when span is not a positive finite
// number.
double RoundTickStep(double span, int maxSteps);

struct AxisTicks {
    double step {};             // 0 when the range gave no ticks
    std::vector<double> values; // multiples of step from low to high, both inclusive
};

// Ticks at the multiples of a round step from the multiple at or below low to
// the one at or above high, at most maxSteps steps: an axis whose both ends
// are ticks, as a plot framed by its first and last tick has it. A range of
// zero width (a constant curve) is widened around its value so the axis
// still has ticks.
AxisTicks CoveringTicks(double low, double high, int maxSteps);

// The range [low, high] widened outward to the nearest multiples of a round
// step, with cells whole steps: what a plot whose grid must fall on round
// values uses for its frame. cells is the number of grid cells the frame has.
struct RoundRange {
    double low {};
    double high {};
    double step {}; // the value of one cell
};
RoundRange RoundRangeFor(double low, double high, int cells);

// The labels of ticks in one unit with one SI prefix for the whole axis (the
// prefix of the largest magnitude) and as many decimals as the step needs:
// {0, 0.0005, 0.001} s -> "0", "0.5", "1" with prefix "m"; the unit text of
// the axis is then "ms". The minus is U+2212.
struct TickLabels {
    std::vector<std::string> labels;
    std::string unit; // prefix and unit, e.g. "ms", "µA", "rad/s"
};
// Without a prefix (prefixed false) the labels are the plain values: a ratio
// reads "0, 0.5, 1".
TickLabels FormatTicks(AxisTicks const& ticks, std::string_view unit, bool prefixed = true);
