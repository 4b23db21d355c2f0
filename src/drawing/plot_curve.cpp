#include "drawing/plot_curve.h"

#include "description/field_names.h"
#include "drawing/axis_ticks.h"
#include "drawing/curve_readout.h"
#include "drawing/panel_state.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/panel.h"
#include "drawing/physics_text.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The plot coordinate of a curve value, or nothing when the value cannot
// become one (truncating a value outside the range of int is undefined).
std::optional<int> PlotY(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double const truncated = std::trunc(value);
    if (truncated < double(std::numeric_limits<int>::min()) || truncated > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(truncated);
}

std::shared_ptr<PanelPlot const> PlotOnPanel(CDialog const& dialog, int panel)
{
    auto const* state = StateOf(dialog.GetDlgItem(panel));
    return state ? state->plot : nullptr;
}

// A trajectory is read at the drawn point nearest the mouse; any other
// curve at the sample of the mouse's column.
std::optional<int> SampleUnder(PanelPlot const& plot, int x, int y)
{
    auto const& curve = plot.curve;
    if (curve.xs.empty())
        return plot.layout.SampleAt(x);
    std::optional<int> nearest;
    double nearestDistance = 0;
    for (int n = 0; n < int(curve.values.size()); ++n) {
        if (!curve.values[std::size_t(n)])
            continue;
        double const dx = plot.layout.DeviceX(curve.PanelX(n)) - x;
        double const dy = plot.layout.DeviceY(*curve.values[std::size_t(n)]) - y;
        double const distance = dx * dx + dy * dy;
        if (!nearest || distance < nearestDistance) {
            nearest = n;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<PanelReadout> ReadoutAt(PanelPlot const& plot, int x, int y)
{
    auto const n = SampleUnder(plot, x, y);
    if (!n)
        return std::nullopt;
    auto text = ReadoutText(plot.curve, *n);
    if (!text)
        return std::nullopt;
    int const column = static_cast<int>(std::floor(plot.layout.DeviceX(plot.curve.PanelX(*n)) + 0.5));
    return PanelReadout { column, std::move(*text) };
}

// Keeps the plot with the panel and offers its readout and description.
void Remember(CDialog const& dialog, CWnd* panel, std::shared_ptr<PanelPlot const> shown)
{
    if (auto* state = StateOf(panel))
        state->plot = shown;
    if (shown->curve.UsableScale())
        SetPanelReadout(panel, [shown](int x, int y) { return ReadoutAt(*shown, x, y); });
    else
        SetPanelReadout(panel, {});
    SetPanelDescription(panel, DescribeCurve(shown->curve));
    auto const* control = dialog.ControlOf(panel->Widget());
    std::string const caption = control ? CaptionAbove(dialog, *control).toStdString() : std::string();
    auto const* scale = shown->curve.scale ? &*shown->curve.scale : nullptr;
    SetPanelCurveName(
        panel, caption, scale ? PhysicsText(scale->name).toStdString() + " " + scale->symbol : std::string());
}

}

namespace {

// The numbers sit this far from their grid lines, inside the cells.
constexpr int kLabelGap = 3;

// Text that shows a cell value exactly enough: the ticks' own formatting,
// one SI prefix for the whole axis.
TickLabels AxisLabels(std::vector<double> const& values, std::string_view unit)
{
    AxisTicks ticks;
    ticks.values = values;
    ticks.step = values.size() > 1 ? std::fabs(values[1] - values[0]) : 0;
    return FormatTicks(ticks, unit);
}

void DrawAxisNumbers(CDC& dc, PlottedCurve const& curve)
{
    for (auto const& number : AxisNumbers(curve))
        dc.TextOut(number.x, number.y, number.text, kAxisNumberHeight, number.align);
}

// The recipe itself. It asks for each sample's value in order while it
// draws, holding its pen and brush, so that PlotCurve can take the values
// from the curve function as the plot goes, as it always has.
PlotLayout Draw(CDC& dc, CRect target, PlotRequest::Placement placement, int firstSample,
    std::function<std::optional<double>(int)> const& sample, PlottedCurve const* fitted = nullptr)
{
    int const oldMapMode = dc.SetMapMode(MM_LOENGLISH);
    bool const bottom = placement == PlotRequest::Placement::Bottom;
    CPoint const oldOrigin = dc.SetViewportOrg(target.left, bottom ? target.bottom : target.top);

    int const nearEdge = PlotZeroLine(placement);
    int const farEdge = bottom ? 215 : -221;
    int const away = PlotGridStepAway(placement);

    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush;
    brush.CreateSolidBrush(RGB(192, 192, 192));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);

    dc.Rectangle(kPlotFrameLeft, nearEdge, kPlotFrameRight, farEdge);

    // Only the frame and the first horizontal line, which lies on it, take the
    // new pen; the rest of the grid and the curve use the default pen.
    for (int line = 0; line < kPlotHorizontalLines; ++line) {
        int const y = nearEdge + line * away;
        dc.MoveTo(kPlotFrameLeft, y);
        dc.LineTo(kPlotFrameRight, y);
        if (line == 0)
            dc.SelectObject(oldPen);
    }
    for (int line = 0; line < kPlotVerticalLines; ++line) {
        int const x = kPlotFrameLeft + line * kPlotGridStep;
        dc.MoveTo(x, nearEdge);
        dc.LineTo(x, farEdge);
    }

    if (fitted)
        DrawAxisNumbers(dc, *fitted);

    // One polyline per stretch between gaps. The lab's recipe starts from
    // the frame's corner and truncates; a fitted curve starts at its first
    // point and rounds, its points already inside the frame.
    std::vector<CPoint> stretch;
    if (!fitted)
        stretch.push_back({ kPlotFrameLeft, nearEdge });
    auto const nearest = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    for (int n = firstSample; n <= kLastSample; ++n) {
        auto const value = sample(n);
        auto const y = !value ? std::nullopt : fitted ? PlotY(std::floor(*value + 0.5)) : PlotY(*value);
        if (!y) {
            dc.Polyline(stretch);
            stretch.clear();
            continue;
        }
        stretch.push_back({ fitted ? nearest(fitted->PanelX(n)) : kPlotFrameLeft + n, *y });
    }
    dc.Polyline(stretch);

    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    pen.DeleteObject();
    brush.DeleteObject();

    PlotLayout layout;
    auto const origin = dc.LogicalToDevice(0, 0);
    layout.originX = origin.x;
    layout.originY = origin.y;
    layout.unitsX = dc.LogicalToDevice(1, 0).x - origin.x;
    layout.unitsY = dc.LogicalToDevice(0, 1).y - origin.y;
    auto const corner = dc.LogicalToDevice(kPlotFrameLeft, nearEdge);
    auto const opposite = dc.LogicalToDevice(kPlotFrameRight, farEdge);
    auto const round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    layout.frame = { round(std::min(corner.x, opposite.x)), round(std::min(corner.y, opposite.y)),
        round(std::max(corner.x, opposite.x)), round(std::max(corner.y, opposite.y)) };

    dc.SetViewportOrg(oldOrigin.x, oldOrigin.y);
    dc.SetMapMode(oldMapMode);
    return layout;
}

}

std::vector<AxisNumber> AxisNumbers(PlottedCurve const& curve)
{
    std::vector<AxisNumber> numbers;
    auto const* scale = curve.UsableScale();
    if (curve.recipe != PlottedCurve::Recipe::Fitted || !scale || curve.placement != PlotRequest::Placement::Bottom)
        return numbers;
    int const bottom = PlotZeroLine(curve.placement);

    std::vector<double> rows;
    for (int line = 0; line < kPlotHorizontalLines; ++line)
        rows.push_back(scale->ValueOf(bottom + line * kPlotGridStep));
    auto const values = AxisLabels(rows, scale->unit);
    for (int line = 0; line < kPlotHorizontalLines; ++line) {
        int const y = bottom + line * kPlotGridStep;
        bool const top = line == kPlotHorizontalLines - 1;
        numbers.push_back({ kPlotFrameLeft + kLabelGap, top ? y - kLabelGap : y + kLabelGap,
            TA_LEFT | (top ? TA_TOP : TA_BOTTOM),
            values.labels[std::size_t(line)] + (top ? " " + values.unit : std::string()) });
    }

    std::vector<double> columns;
    std::string unit;
    if (auto const* x = scale->TrajectoryAbscissa()) {
        unit = x->unit;
        for (int line = 0; line < kPlotVerticalLines; ++line)
            columns.push_back(x->ValueOf(kPlotFrameLeft + line * kPlotGridStep));
    } else {
        unit = scale->abscissa == CurveScale::Abscissa::AngularFrequency ? "rad/s" : "s";
        for (int line = 0; line < kPlotVerticalLines; ++line)
            columns.push_back(scale->AbscissaAt(line * kPlotGridStep));
    }
    auto const abscissae = AxisLabels(columns, unit);
    // The first column's number would meet the bottom row's; the frame's
    // right edge has no cell beyond it to write in.
    int const last = kPlotVerticalLines - 2;
    for (int line = 1; line <= last; ++line)
        numbers.push_back({ kPlotFrameLeft + line * kPlotGridStep + kLabelGap, bottom + kLabelGap, TA_LEFT | TA_BOTTOM,
            abscissae.labels[std::size_t(line)] + (line == last ? " " + abscissae.unit : std::string()) });
    return numbers;
}

PlotLayout DrawPlot(CDC& dc, CRect target, PlottedCurve const& curve)
{
    return Draw(
        dc, target, curve.placement, curve.firstSample,
        [&](int n) { return n >= 0 && n < int(curve.values.size()) ? curve.values[std::size_t(n)] : std::nullopt; },
        curve.recipe == PlottedCurve::Recipe::Fitted ? &curve : nullptr);
}

void PlotCurve(CDialog& dialog, PlotRequest const& request)
{
    CWnd* panel = dialog.GetDlgItem(request.panel);
    if (!panel)
        return;

    // The values are kept as they are drawn: what the readout shows later is
    // what was drawn now, never the curve function asked again.
    auto plot = std::make_shared<PanelPlot>();
    PlottedCurve& curve = plot->curve;
    curve.placement = request.placement;
    curve.firstSample = request.firstSample;
    curve.scale = request.scale;
    curve.values.assign(kLastSample + 1, std::nullopt);

    CDC* dc = panel->GetDC();
    CRect client;
    panel->GetClientRect(&client);
    plot->layout = Draw(*dc, client, curve.placement, curve.firstSample, [&](int n) -> std::optional<double> {
        double const value = request.curveValue(n);
        if (n < 0 || !PlotY(value))
            return std::nullopt;
        curve.values[std::size_t(n)] = value;
        return value;
    });
    panel->InvalidateRect(true);
    panel->UpdateWindow();
    panel->ReleaseDC(dc);
    Remember(dialog, panel, std::move(plot));
}

void PlotFittedCurve(CDialog& dialog, int panel, PlottedCurve curve)
{
    CWnd* window = dialog.GetDlgItem(panel);
    if (!window)
        return;
    auto plot = std::make_shared<PanelPlot>();
    plot->curve = std::move(curve);
    // The new plot replaces the whole panel, not only the frame it covers.
    ErasePanel(window);
    CDC* dc = window->GetDC();
    CRect client;
    window->GetClientRect(&client);
    plot->layout = DrawPlot(*dc, client, plot->curve);
    // Shown with the next paint pass, together with whatever else the press
    // changed (the other panel, the picture, the fields), not one by one.
    window->InvalidateRect(true);
    window->ReleaseDC(dc);
    Remember(dialog, window, std::move(plot));
}

PlottedCurve const* CurveOnPanel(CDialog const& dialog, int panel)
{
    auto const plot = PlotOnPanel(dialog, panel);
    return plot ? &plot->curve : nullptr;
}

std::optional<PlotLayout> LayoutOnPanel(CDialog const& dialog, int panel)
{
    auto const plot = PlotOnPanel(dialog, panel);
    return plot ? std::optional(plot->layout) : std::nullopt;
}
