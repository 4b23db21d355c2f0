#pragma once

// PlotCurve: the one recipe of every response curve. On a curve panel it draws
// a light-grey plot frame of 350 x 200 hundredths of an inch with a grid of
// 50-unit squares, then the curve as one polyline from the frame's corner
// through one point per sample, x = 15 + n, y = the curve value truncated
// toward zero. Nothing is scaled to the panel and the curve is not clipped to
// the frame.

#include <functional>

class CDialog;

struct PlotRequest {
    int panel;
    // Bottom: the origin is the client area's bottom-left corner and the curve
    // rises from the frame's bottom edge (y = 15). Top: the origin is its
    // top-left corner and the curve falls from the frame's top edge (y = -21).
    enum class Placement { Bottom, Top } placement;
    int firstSample; // 0 or 1; the last sample is always kLastSample
    std::function<double(int)> curveValue;
};

inline constexpr int kLastSample = 334;

// A sample whose value is not a finite number, or whose truncation does not
// fit an int, draws nothing; the curve goes on from the next drawable sample
// with a gap, never with a line to a wild point.
void PlotCurve(CDialog& dialog, PlotRequest const& request);
