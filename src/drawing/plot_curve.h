#pragma once

// PlotCurve: the one recipe of every response curve. On a curve panel it draws
// a light-grey plot frame of 350 x 200 hundredths of an inch with a grid of
// 50-unit squares, then the curve as one polyline from the frame's corner
// through one point per sample, x = 15 + n, y = the curve value truncated
// toward zero. Nothing is scaled to the panel and the curve is not clipped to
// the frame.
//
// The same recipe draws onto any device context (DrawPlot): the panel's
// backing image, an SVG, a PDF page or a printer. Each panel remembers what
// was last plotted on it (CurveOnPanel), so a readout, a summary for screen
// readers or an export shows the values that were drawn, never values
// recomputed from fields edited since.

#include "core/curve_scale.h"
#include "platform/wnd.h"

#include <functional>
#include <optional>
#include <vector>

class CDC;
class CDialog;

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

// Draws the frame, the grid and the curve's values onto a device context,
// with the origin at target's bottom-left (Bottom) or top-left (Top) corner,
// in MM_LOENGLISH on that device. On a panel's backing image the pixels are
// exactly those PlotCurve has always drawn.
PlotLayout DrawPlot(CDC& dc, CRect target, PlottedCurve const& curve);

// Shows a curve made beforehand (a fitted curve, scaled_axes.h) on the panel,
// remembered and read out as PlotCurve's are.
void PlotFittedCurve(CDialog& dialog, int panel, PlottedCurve curve);

// Takes the curve's values, draws them on the panel, remembers them with the
// layout, and sets the panel's readout and its description for screen readers.
// A sample whose value is not a finite number, or whose truncation does not
// fit an int, draws nothing; the curve goes on from the next drawable sample
// with a gap, never with a line to a wild point.
void PlotCurve(CDialog& dialog, PlotRequest const& request);

// The last curve plotted on a panel, or nullptr when it shows none.
PlottedCurve const* CurveOnPanel(CDialog const& dialog, int panel);
// Its layout on the panel, in the panel's pixels.
std::optional<PlotLayout> LayoutOnPanel(CDialog const& dialog, int panel);
