#pragma once

// What a plot is made of and what it drew: the plot frame's geometry, the
// request that PlotCurve draws (plot_curve.h), the curve's values as they
// were taken and where the plot lies on its device. The readout, the panel
// state and the exports read these without the drawing code.

#include "core/curve_scale.h"
#include "platform/wnd.h"

#include <functional>
#include <optional>
#include <vector>

inline constexpr int kLastSample = 334;

// The plot frame and its grid in logical units: vertical lines every 50
// samples from x = 15 to 365, horizontal lines every 50 units from the
// frame's edge at the zero line.
inline constexpr int kPlotFrameLeft = 15;
inline constexpr int kPlotFrameRight = 365;
inline constexpr int kPlotGridStep = 50;
inline constexpr int kPlotHorizontalLines = 5;
inline constexpr int kPlotVerticalLines = 8;

struct PlotRequest {
    int panel;
    // Bottom: the origin is the client area's bottom-left corner and the curve
    // rises from the frame's bottom edge (y = 15). Top: the origin is its
    // top-left corner and the curve falls from the frame's top edge (y = -21).
    enum class Placement { Bottom, Top } placement;
    int firstSample; // 0 or 1; the last sample is always kLastSample
    std::function<double(int)> curveValue;
    // What the curve stands for; without one (or with an unusable one) the
    // panel shows the plot and offers no readout.
    std::optional<CurveScale> scale {};
};

// The frame edge nearest the origin is the curve's zero line (y = 15 at the
// bottom, -21 at the top); the grid runs from it away from the origin,
// upward or downward, one kPlotGridStep per line.
constexpr int PlotZeroLine(PlotRequest::Placement placement)
{
    return placement == PlotRequest::Placement::Bottom ? 15 : -21;
}
constexpr int PlotGridStepAway(PlotRequest::Placement placement)
{
    return placement == PlotRequest::Placement::Bottom ? kPlotGridStep : -kPlotGridStep;
}

// What one plot drew: the values are taken once, when the curve is plotted.
struct PlottedCurve {
    // Fixed: the recipe of the lab's own plots, from the frame's corner
    // through the values truncated toward zero, never clipped. Fitted: a
    // curve whose scale was fitted to its values (scaled_axes.h); it starts
    // at its first sample, and its points are rounded and inside the frame.
    enum class Recipe { Fixed, Fitted };
    Recipe recipe { Recipe::Fixed };
    PlotRequest::Placement placement { PlotRequest::Placement::Bottom };
    int firstSample { 0 };
    // Panel units, index = sample n (0 to kLastSample); nothing where the
    // sample draws nothing (before firstSample, or a gap). The value is the
    // curve function's, before the plot truncates it to a whole unit.
    std::vector<std::optional<double>> values;
    // Panel x of each sample for a curve that is not drawn against its sample
    // number (a state trajectory); empty: x = kPlotFrameLeft + n.
    std::vector<std::optional<double>> xs;
    std::optional<CurveScale> scale;

    // Where sample n is drawn along x, in panel units.
    double PanelX(int n) const
    {
        if (n >= 0 && n < int(xs.size()) && xs[std::size_t(n)])
            return *xs[std::size_t(n)];
        return kPlotFrameLeft + n;
    }

    // The scale when it gives physical values, else nullptr.
    CurveScale const* UsableScale() const { return scale && scale->IsUsable() ? &*scale : nullptr; }
};

// Where a plot lies on the device it was drawn on, in that device's units
// (pixels of a panel, points of an SVG or a PDF page).
struct PlotLayout {
    CRect frame;              // the grey plot frame
    double originX {}, originY {}; // where panel point (0, 0) lies
    double unitsX {}, unitsY {};   // device units per panel unit; unitsY < 0 (y grows upward)

    double DeviceX(double panelX) const { return originX + panelX * unitsX; }
    double DeviceY(double panelY) const { return originY + panelY * unitsY; }
    // The sample drawn nearest to a device column, or nothing when the column
    // is outside the samples' span.
    std::optional<int> SampleAt(double deviceX) const;
};
