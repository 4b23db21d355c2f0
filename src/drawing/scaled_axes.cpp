#include "drawing/scaled_axes.h"

#include <algorithm>
#include <cmath>

namespace {

// The frame's corner in the bottom placement: the recipe always draws there.
constexpr int kFrameBottom = 15;

// The time cells a student counts on at a glance (0, 3, 6, 9 ms; 0, 4, 8 µs):
// one or two significant digits, each at most 4/3 of the one before.
constexpr double kTimeCellMantissas[] = { 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 };

// The share of the transient's window the shown columns must hold. The
// window is five time constants (or a few periods); four of them leave under
// 2 % of the change, a line that reads as settled on the panel.
constexpr double kSettledShareOfWindow = 0.8;

// Where a range's values lie on an axis whose first grid line (value
// range.low) is at panel unit `edge`: its zero line and SI value per unit.
struct Placed {
    double zeroLine;
    double siPerUnit;
};

std::optional<Placed> Place(double low, double high, int cells, int edge)
{
    auto const range = RoundRangeFor(low, high, cells);
    if (!(range.step > 0) || !std::isfinite(range.step) || !std::isfinite(range.low) || !std::isfinite(range.high))
        return std::nullopt;
    double const siPerUnit = range.step / kPlotGridStep;
    // low is a whole number of cells, so the zero line falls on a grid line.
    double const zeroLine = edge + std::round(-range.low / range.step) * kPlotGridStep;
    if (!std::isfinite(siPerUnit) || siPerUnit <= 0 || !std::isfinite(zeroLine))
        return std::nullopt;
    return Placed { zeroLine, siPerUnit };
}

std::optional<Placed> PlaceValues(std::vector<double> const& values, int cells, int edge)
{
    if (values.empty() || !std::ranges::all_of(values, [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    auto const [low, high] = std::ranges::minmax(values);
    return Place(low, high, cells, edge);
}

// The panel unit of a value, kept inside the frame: the range holds every
// value, so this only takes off what rounding adds at an edge.
double PanelOf(double value, Placed const& placed, int edge, int cells)
{
    double const unit = placed.zeroLine + value / placed.siPerUnit;
    return std::clamp(unit, double(edge), double(edge + cells * kPlotGridStep));
}

CurveScale ScaleOf(FittedQuantity const& quantity, double secondsPerSample, Placed const& placed)
{
    CurveScale scale;
    scale.perSample = secondsPerSample;
    scale.symbol = quantity.symbol;
    scale.unit = quantity.unit;
    scale.name = quantity.name;
    scale.zeroLine = placed.zeroLine;
    scale.siPerUnit = placed.siPerUnit;
    return scale;
}

PlottedCurve EmptyFitted()
{
    PlottedCurve curve;
    curve.recipe = PlottedCurve::Recipe::Fitted;
    curve.placement = PlotRequest::Placement::Bottom;
    curve.values.assign(kLastSample + 1, std::nullopt);
    return curve;
}

}

double FittedSecondsPerSample(double window)
{
    if (!std::isfinite(window) || window <= 0)
        return 0;
    // A panel's client area (205 dialog units) shows about six of the frame's
    // seven columns. Those six hold at least the settled share of the window,
    // and the cell is the smallest readable one that does: the next smaller
    // cell is at most 4/3 times smaller, so five columns never hold the whole
    // window and the transient runs into the last column a panel shows.
    return SecondsPerSampleShowing(kSettledShareOfWindow * window);
}

double SecondsPerSampleShowing(double span)
{
    if (!std::isfinite(span) || span <= 0)
        return 0;
    double const least = span / (kFittedColumns - 1);
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    if (!std::isfinite(decade) || decade <= 0)
        return 0;
    for (int tries = 0; tries < 3; ++tries, decade *= 10)
        for (double const mantissa : kTimeCellMantissas)
            if (mantissa * decade >= least * (1 - 1e-12))
                return mantissa * decade / kPlotGridStep;
    return 0;
}

FittedWindow FittedWindowHolding(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high) || low < 0 || !(high > low))
        return {};
    int const shown = kFittedColumns - 1;
    double step = RoundTickStep(high - low, shown);
    // The first cell starts on a multiple of the step at or below low; a
    // step too small to reach high from there gives way to the next one.
    while (step > 0 && std::isfinite(step)) {
        double const start = std::floor(low / step + 1e-9) * step;
        if (start + shown * step >= high * (1 - 1e-12))
            return { start, step / kPlotGridStep };
        step = RoundTickStep(step * 1.0000001, 1);
    }
    return {};
}

PlottedCurve FittedCurve(std::vector<double> const& values, CurveScale meaning)
{
    auto curve = EmptyFitted();
    auto const placed = PlaceValues(values, kFittedRows, kFrameBottom);
    if (!placed || !(meaning.perSample > 0) || !std::isfinite(meaning.perSample)
        || !std::isfinite(meaning.abscissaStart))
        return curve;
    for (std::size_t n = 0; n < values.size() && n < curve.values.size(); ++n)
        curve.values[n] = PanelOf(values[n], *placed, kFrameBottom, kFittedRows);
    meaning.zeroLine = placed->zeroLine;
    meaning.siPerUnit = placed->siPerUnit;
    // A reference of zero (a source of 0 V) measures nothing: the curve still
    // reads in SI units, without a share of it.
    if (meaning.reference && meaning.reference->value == 0)
        meaning.reference.reset();
    curve.scale = std::move(meaning);
    return curve;
}

PlottedCurve FittedTimeCurve(std::vector<double> const& values, double secondsPerSample, FittedQuantity const& quantity)
{
    auto curve = EmptyFitted();
    auto const placed = PlaceValues(values, kFittedRows, kFrameBottom);
    if (!placed || !(secondsPerSample > 0) || !std::isfinite(secondsPerSample))
        return curve;
    for (std::size_t n = 0; n < values.size() && n < curve.values.size(); ++n)
        curve.values[n] = PanelOf(values[n], *placed, kFrameBottom, kFittedRows);
    curve.scale = ScaleOf(quantity, secondsPerSample, *placed);
    return curve;
}

PlottedCurve FittedTrajectory(std::vector<double> const& xs, std::vector<double> const& ys, double secondsPerSample,
    FittedQuantity const& x, FittedQuantity const& y)
{
    auto curve = EmptyFitted();
    auto const placedY = PlaceValues(ys, kFittedRows, kFrameBottom);
    auto const placedX = PlaceValues(xs, kFittedColumns, kPlotFrameLeft);
    if (!placedX || !placedY || xs.size() != ys.size() || !(secondsPerSample > 0) || !std::isfinite(secondsPerSample))
        return curve;
    curve.xs.assign(kLastSample + 1, std::nullopt);
    for (std::size_t n = 0; n < ys.size() && n < curve.values.size(); ++n) {
        curve.values[n] = PanelOf(ys[n], *placedY, kFrameBottom, kFittedRows);
        curve.xs[n] = PanelOf(xs[n], *placedX, kPlotFrameLeft, kFittedColumns);
    }
    auto scale = ScaleOf(y, secondsPerSample, *placedY);
    scale.abscissa = CurveScale::Abscissa::Quantity;
    scale.abscissaQuantity = CurveScale::Quantity { x.symbol, x.unit, x.name, placedX->zeroLine, placedX->siPerUnit };
    curve.scale = scale;
    return curve;
}
