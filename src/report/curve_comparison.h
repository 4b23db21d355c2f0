#pragma once

// Curves a student keeps to compare several runs of an experiment on one
// plot: each curve as it was shown (its samples and its scale, so physical
// values, never pixels) with the input fields of the press that drew it.
// Curves of one quantity share a plot; a curve of another quantity opens a
// plot of its own, never a second axis. The curves stay for the rest of the
// program's run, whichever dialog of the experiment is open.
//
// Each curve is named in the legend by what differs between the curves of its
// plot ("R = 100 Ω"); when nothing differs, by the time of its press.

#include "drawing/plot_curve.h"
#include "report/curve_data.h"
#include "report/curve_plot.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

struct ExperimentInfo;

// An input field as the press left it: its label ("电阻R=", "R1（欧）"), its
// text as shown and the unit beside it ("欧").
struct KeptField {
    QString label;
    QString text;
    QString unit;
};

struct KeptCurve {
    PlottedCurve curve;
    std::vector<KeptField> fields;
    QString press; // the button that drew it ("零状态响应 电容电压"), may be empty
    QDateTime pressed;
    std::size_t pen {}; // its colour and dash (LinePen), chosen when it was added
};

// The curves of one quantity against one abscissa.
struct ComparisonPlot {
    QString key;     // what makes two curves one plot's
    QString name;    // the page's name: "电容电压 u_C"
    QString caption; // the plot's caption
    std::vector<KeptCurve> curves;
};

struct CurveComparison {
    std::vector<ComparisonPlot> plots;
    // Resonance curves shown as I/Imax against omega/omega0.
    bool normalised { false };

    std::size_t CurveCount() const;
};

// The experiment's kept curves for the rest of the run.
CurveComparison& ComparisonOf(ExperimentInfo const& experiment);
// Forgets every experiment's curves (tests).
void ForgetAllComparisons();

// Whether a curve can be kept: only one whose scale gives physical values.
bool CanCompare(PlottedCurve const& curve);
// Adds the curve to the plot of its quantity, opening one when there is none,
// with the first pen no curve of that plot has; the index of that plot.
std::size_t AddToComparison(CurveComparison& comparison, KeptCurve curve);
// Removes a curve; a plot left without curves goes.
void RemoveFromComparison(CurveComparison& comparison, std::size_t plot, std::size_t curve);

// "R = 100 Ω": a field's symbol, its value with an SI prefix and its unit.
// A plot's curves are named by the fields that differ between them; a lone
// curve, or curves whose fields all agree, by all their fields (and, where
// two are named alike, the time of their press).
QString LegendTerm(KeptField const& field);
// The legend texts of a plot's curves, in order.
QStringList Legends(ComparisonPlot const& plot);

// Whether the plot's curves can be shown normalised: resonance curves with
// their omega0 and Imax.
bool CanNormalise(ComparisonPlot const& plot);
// The plot's caption, which says when it is normalised.
QString ComparisonCaption(ComparisonPlot const& plot, bool normalised);
// The plot as drawn: physical units, or normalised when asked and possible.
CurvePlotData ComparisonPlotData(ComparisonPlot const& plot, bool normalised);
// The plot's data as one table: a column for the abscissa and one per curve
// when the curves share their samples, else an abscissa and a value column
// per curve. Headers name the quantity, its unit and the legend text.
CurveTable ComparisonTable(ComparisonPlot const& plot, bool normalised);

// The key values of a plot's curves, one row per curve: its legend text, the
// value where it starts and where it ends, its largest and its smallest
// value, each with the abscissa where the curve has it ("−240.0 mA（t = 0 s）";
// on a state trajectory, the point's other coordinate). Values in the units
// of the plot's axes, as its readout shows them.
CurveTable ComparisonSummary(ComparisonPlot const& plot, bool normalised);
// A value on an axis as the readout shows it: in the axis's unit with an SI
// prefix, or four significant digits on an axis without a unit.
QString AxisValueText(double value, PlotAxis const& axis);
// The symbol an axis is named by: "时间 t" -> "t", "I/Imax" as it is.
QString AxisSymbol(PlotAxis const& axis);

// The curve drawn nearest to a point of a drawn plot (device units), else
// nothing when no curve has a value near its column. On paths (state
// trajectories) the nearest by the distance to each path.
std::optional<std::size_t> NearestLine(CurvePlotData const& data, PlotFrame const& frame, QPointF device);
// The point of a path nearest to a point of a drawn plot (device units), in
// the plot's values; nothing for a path with no points.
std::optional<QPointF> NearestPointOnPath(PlotLine const& line, PlotFrame const& frame, QPointF device);
// The value of a line at abscissa x (linear between its points), if it spans x.
std::optional<double> LineValueAt(PlotLine const& line, double x);
