#pragma once

// The report's plot of response curves in physical units: a caption, a frame
// with a grid at round tick values (1, 2 or 5 times a power of ten), the
// curves, both axes with their tick labels and quantities in SI units
// ("时间 t (ms)", "回路电流 I (mA)") and, when the curves are named, a legend
// under the plot. The PDF, the printer, a curve's saved or copied image and
// the comparison window all draw through this one routine, so an image
// pasted into a report is the report's own plot.
//
// A panel's curve is drawn in dark blue without a legend. Named curves (a
// comparison) each take a colour and a dash pattern of their own: the colours
// stay apart for readers who do not tell red from green, and the dashes keep
// the curves apart on a black-and-white printout.

#include "drawing/plot_curve.h"

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

class QPainter;

// The plot's natural size in points: laid out in a box of this size, its
// texts have their report sizes. Images draw it scaled to the size asked for.
inline constexpr QSizeF kCurvePlotSize { 400, 250 };

// An axis: what it shows and the SI unit its ticks are labelled in, with one
// prefix for the whole axis ("ms", "mA"). Without a unit the ticks are plain
// numbers (a ratio, a sample number) and the name stands alone.
struct PlotAxis {
    QString name;                    // "时间 t", "回路电流 I", "I/Imax"
    std::optional<std::string> unit; // "s", "A", "rad/s"
    // The axis reaches down to zero: time from the switching, omega from 0, a
    // quantity from its zero line.
    bool fromZero { true };
};

// One curve in the units of the axes, in stretches between samples that
// draw nothing.
struct PlotLine {
    std::vector<std::vector<QPointF>> stretches;
    QString legend; // empty: the curve has no legend entry
    // The named curve's pen (LinePen): a curve keeps it while others come and go.
    std::size_t pen {};
};

struct CurvePlotData {
    PlotAxis x, y;
    std::vector<PlotLine> lines;
    // The lines are paths in the plane (state trajectories), not values
    // against x: a line may pass one x many times.
    bool paths { false };
};

// Where the frame of a drawn plot lies and which values its edges stand for,
// so that a readout can find the values under the mouse.
struct PlotFrame {
    QRectF frame;
    double xMin {}, xMax {}, yMin {}, yMax {};
    bool drawn { false }; // false: nothing to plot, no axes

    QPointF Map(QPointF value) const;
    double ValueX(double deviceX) const;
};

// A named curve's pen: its colour and dash pattern, distinct for the first
// dozens of curves.
QColor LineColour(std::size_t index);
std::vector<double> LineDashes(std::size_t index); // empty: solid
// The named curve's pen of that width, its dashes in painter units.
QPen LinePen(std::size_t index, double width);

// The plot of panel curves: the axes from the first curve's scale, each
// curve's samples in SI units (or, without a usable scale, sample n and
// panel units).
CurvePlotData CurvePlotDataOf(std::span<PlottedCurve const> curves);

// The natural size of a plot with a legend: the frame as large as a plot's
// without one, the legend's lines below it.
QSizeF CurvePlotSizeFor(CurvePlotData const& plot, QString const& fontFamily);

// Draws into box (painter units, taken as points for the texts' sizes).
PlotFrame DrawCurvePlot(QPainter& painter, QRectF box, QString const& fontFamily, QString const& caption,
    CurvePlotData const& plot);
void DrawCurvePlot(QPainter& painter, QRectF box, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves);

// Draws the plot laid out at its natural proportions and scaled uniformly to
// fill a device area of the given size from its top-left corner.
void DrawCurvePlotScaled(QPainter& painter, QSizeF size, QString const& fontFamily, QString const& caption,
    CurvePlotData const& plot);
void DrawCurvePlotScaled(QPainter& painter, QSizeF size, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves);

// What the curve is, from its scale's quantity: "电容电压 u_C 随时间变化曲线";
// fallback when the scale does not say.
QString CurveCaption(PlottedCurve const& curve, QString const& fallback);
