#pragma once

// PlotCurve: the one recipe of every response curve. On a curve panel it draws
// a light-grey plot frame of 350 x 200 hundredths of an inch with a grid of
// 50-unit squares, then the curve as one polyline from the frame's corner
// through one point per sample, x = 15 + n, y = the curve value truncated
// toward zero. Nothing is scaled to the panel and the curve is not clipped to
// the frame. The experiments' dialogs show fitted curves instead
// (PlotFittedCurve): the same frame and grid, with the window and the value
// axis chosen from the circuit, numbers on both axes, every point inside the
// frame, and the whole panel drawn anew by each plot.
//
// The same recipe draws onto any device context (DrawPlot): the panel's
// backing image, an SVG, a PDF page or a printer. Each panel remembers what
// was last plotted on it (CurveOnPanel), so a readout, a summary for screen
// readers or an export shows the values that were drawn, never values
// recomputed from fields edited since.

#include "drawing/plotted_curve.h"

#include <optional>
#include <string>
#include <vector>

class CDC;
class CDialog;

// The numbers written on a fitted curve's axes, in its plot's logical units:
// the value of every horizontal grid line at the frame's left edge (the top
// one with its unit) and the abscissa of every inner vertical line along the
// bottom edge (the last with its unit), one SI prefix for each axis. They sit
// inside the grid's cells beside their lines, as an oscilloscope's screen
// shows them, so the panel and the grid keep their size. Only a fitted
// curve's grid lines stand for round values: the lab's recipe has none.
inline constexpr int kAxisNumberHeight = 11; // hundredths of an inch
struct AxisNumber {
    int x, y;       // where the text is anchored
    unsigned align; // TA_ flags: which point of the text that is
    std::string text;
};
std::vector<AxisNumber> AxisNumbers(PlottedCurve const& curve);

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
