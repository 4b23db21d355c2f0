/*
 * Draws curves into a box. CurvePlotDataOf converts plotted curves into lines in SI units and
 * names the axes from the first curve. DrawCurvePlot lays out, from the top, the caption, the
 * ordinate's name, the frame, the abscissa's ticks and name, then the legend. It fits both axes to
 * covering ticks and returns the PlotFrame that maps values to device points for later hit tests.
 * CurvePlotSizeFor predicts the extra height the legend takes. The scaled overloads draw at
 * kCurvePlotSize and scale the painter to fit the given size. Pens cycle through a seven-colour
 * palette and six dash patterns by index.
 */
#include "report/curve_plot.h"

#include "drawing/axis_ticks.h"
#include "drawing/physics_text.h"
#include "report/page_flow.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TextStyle const kCaptionStyle { 10, true };
TextStyle const kLabelStyle { 8 };
TextStyle const kTickStyle { 7 };

// At most this many grid cells across and up: enough for a reading, few
// enough for the tick labels to stand apart.
constexpr int kMostColumns = 7;
constexpr int kMostRows = 5;

// A curve's points in SI units (or, without a usable scale, sample n and
// panel units), in stretches between samples that draw nothing.
PlotLine LineOf(PlottedCurve const& curve)
{
    auto const* scale = curve.UsableScale();
    PlotLine line;
    line.stretches.emplace_back();
    for (int n = std::max(0, curve.firstSample); n <= kLastSample; ++n) {
        auto const value = n < int(curve.values.size()) ? curve.values[std::size_t(n)] : std::nullopt;
        // A state trajectory's abscissa is another quantity of the same sample.
        auto const* other = scale ? scale->TrajectoryAbscissa() : nullptr;
        // NaN marks a point that cannot be drawn: a missing value on a trajectory, or a missing
        // value on any curve (see y). Such a point then breaks the stretch below.
        double const x = !scale ? n : other ? (value ? other->ValueOf(curve.PanelX(n)) : NAN) : scale->AbscissaAt(n);
        double const y = value ? (scale ? scale->ValueOf(*value) : *value) : NAN;
        // A run of gaps opens one new stretch, not several; a curve with nothing drawn leaves a
        // single empty stretch.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            if (!line.stretches.back().empty())
                line.stretches.emplace_back();
            continue;
        }
        line.stretches.back().push_back({ x, y });
    }
    return line;
}

QString Text(std::string const& text) { return QString::fromStdString(text); }

}

QString CurveCaption(PlottedCurve const& curve, QString const& fallback)
{
    // Without a usable scale the caller's fallback text is the caption.
    auto const* scale = curve.UsableScale();
    if (!scale)
        return fallback;
    if (auto const* other = scale->TrajectoryAbscissa())
        return QCoreApplication::translate("CurvePlot", "状态轨迹：%1 %2 随 %3 %4 变化").arg(PhysicsText(scale->name), Text(scale->symbol), PhysicsText(other->name),
            Text(other->symbol));
    bool const time = scale->abscissa == CurveScale::Abscissa::Time;
    return QStringLiteral("%1 %2 %3").arg(PhysicsText(scale->name), Text(scale->symbol),
        time ? QCoreApplication::translate("CurvePlot", "随时间变化曲线") : QCoreApplication::translate("CurvePlot", "随角频率变化曲线"));
}

CurvePlotData CurvePlotDataOf(std::span<PlottedCurve const> curves)
{
    CurvePlotData plot;
    for (auto const& curve : curves)
        plot.lines.push_back(LineOf(curve));
    // Both axes come from the first curve only. An empty span, or a first curve without a usable
    // scale, gives sample and panel-unit axes with no unit.
    CurveScale const* scale = curves.empty() ? nullptr : curves.front().UsableScale();
    if (!scale) {
        plot.x = { QCoreApplication::translate("CurvePlot", "样本 n"), std::nullopt };
        plot.y = { QCoreApplication::translate("CurvePlot", "面板单位"), std::nullopt };
        return plot;
    }
    if (auto const* other = scale->TrajectoryAbscissa())
        plot.x = { QStringLiteral("%1 %2").arg(PhysicsText(other->name), Text(other->symbol)), other->unit };
    else if (scale->abscissa == CurveScale::Abscissa::Time)
        plot.x = { QCoreApplication::translate("CurvePlot", "时间 t"), "s" };
    else
        plot.x = { QCoreApplication::translate("CurvePlot", "角频率 ω"), "rad/s" };
    plot.y = { QStringLiteral("%1 %2").arg(PhysicsText(scale->name), Text(scale->symbol)), scale->unit };
    return plot;
}

QColor LineColour(std::size_t index)
{
    // A palette whose colours differ in lightness as well as in hue, so that
    // no two of them merge for a reader with a red-green colour deficiency.
    static constexpr std::array<QRgb, 7> kPalette {
        0x0072B2, // blue
        0xD55E00, // vermilion
        0x009E73, // bluish green
        0xCC79A7, // reddish purple
        0xE69F00, // orange
        0x56B4E9, // sky blue
        0x000000, // black
    };
    // The index wraps, so pen 7 has the colour of pen 0.
    return QColor::fromRgb(kPalette[index % kPalette.size()]);
}

std::vector<double> LineDashes(std::size_t index)
{
    // Six patterns against seven colours: no two of the first 42 curves share
    // both.
    static std::array<std::vector<double>, 6> const kDashes {
        std::vector<double> {},
        std::vector<double> { 6, 3 },
        std::vector<double> { 1.5, 2.5 },
        std::vector<double> { 7, 2.5, 1.5, 2.5 },
        std::vector<double> { 12, 3 },
        std::vector<double> { 7, 2.5, 1.5, 2.5, 1.5, 2.5 },
    };
    // The index wraps independently of the colour, so pen 7 gets colour 0 with the dash of pen 1
    // and differs from pen 0.
    return kDashes[index % kDashes.size()];
}

QPen LinePen(std::size_t index, double width)
{
    QPen pen(LineColour(index), width);
    // With flat caps each dash is exactly its set length; square or round caps would lengthen
    // dashes and fill the gaps.
    pen.setCapStyle(Qt::FlatCap);
    if (auto const dashes = LineDashes(index); !dashes.empty()) {
        // Qt counts a dash pattern in pen widths.
        QList<qreal> pattern;
        for (double const length : dashes)
            pattern << length / width;
        pen.setDashPattern(pattern);
    }
    return pen;
}

QPointF PlotFrame::Map(QPointF value) const
{
    // Linear in each axis with y flipped, so yMin sits on the frame's bottom. This is meaningful
    // only for a drawn frame, whose bounds come from at least two ticks per axis.
    return { frame.left() + (value.x() - xMin) / (xMax - xMin) * frame.width(),
        frame.bottom() - (value.y() - yMin) / (yMax - yMin) * frame.height() };
}

double PlotFrame::ValueX(double deviceX) const
{
    // The inverse of Map's x, used to turn a pointer column into an abscissa.
    return xMin + (deviceX - frame.left()) / frame.width() * (xMax - xMin);
}

namespace {

QPen PlotPen(CurvePlotData const& plot, std::size_t index)
{
    // If any line has a legend, every line takes the LinePen of its stored pen index; a plot with
    // no legend draws every line in one dark blue pen.
    bool const named = std::ranges::any_of(plot.lines, [](PlotLine const& line) { return !line.legend.isEmpty(); });
    return named ? LinePen(plot.lines[index].pen, 1.2) : QPen(QColor(0, 0, 160), 1.2);
}

// A legend entry: a stretch of the curve's pen, then its name.
constexpr double kLegendSwatch = 22;
constexpr double kLegendGap = 4;
constexpr double kLegendSpacing = 12;

struct LegendEntry {
    std::size_t line;
    QPointF at; // the top-left corner of its swatch, relative to the legend's top-left
    double width;
    QStringList texts; // its name, in lines
};

// A name too long for the legend's width ("R = 100 Ω, L = 1 H, ...", a lone
// curve's values) in lines that break after a term's comma, never inside a
// term.
QStringList LegendLines(QString const& legend, QFontMetricsF const& metrics, double width)
{
    QString const separator = QStringLiteral(", ");
    QStringList lines;
    for (auto const& term : legend.split(separator)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + separator + term) <= width)
            lines.back() += separator + term;
        else if (lines.isEmpty())
            lines << term;
        else {
            lines.back() += QLatin1Char(',');
            lines << term;
        }
    }
    return lines;
}

// Entries set one after another, a line breaking between two, never inside
// one; an entry wider than the legend takes lines of its own.
std::vector<LegendEntry> LayOutLegend(CurvePlotData const& plot, QFontMetricsF const& metrics, double width,
    double& height)
{
    // Lines without a legend are skipped, but each entry keeps its line's index so its swatch uses
    // that line's pen. height is set to the bottom of the last entry placed, which is 0 when there
    // is none.
    std::vector<LegendEntry> entries;
    double x = 0, y = 0;
    height = 0;
    for (std::size_t i = 0; i < plot.lines.size(); ++i) {
        if (plot.lines[i].legend.isEmpty())
            continue;
        QStringList texts { plot.lines[i].legend };
        double textWidth = metrics.horizontalAdvance(texts.front());
        if (kLegendSwatch + kLegendGap + textWidth > width) {
            texts = LegendLines(plot.lines[i].legend, metrics, width - kLegendSwatch - kLegendGap);
            textWidth = 0;
            for (auto const& text : texts)
                textWidth = std::max(textWidth, metrics.horizontalAdvance(text));
        }
        double const entryWidth = kLegendSwatch + kLegendGap + textWidth;
        // x > 0 keeps the first entry of a row from wrapping. A multi-line entry always starts a
        // fresh row.
        if (x > 0 && (x + entryWidth > width || texts.size() > 1)) {
            x = 0;
            y += metrics.height();
        }
        entries.push_back({ i, { x, y }, entryWidth, texts });
        height = y + double(texts.size()) * metrics.height();
        if (texts.size() > 1) {
            // The next entry starts a line of its own, under this one's last.
            y = height - metrics.height();
            x = width;
        } else {
            x += entryWidth + kLegendSpacing;
        }
    }
    return entries;
}

QString AxisName(PlotAxis const& axis, TickLabels const& labels)
{
    // The unit shown is the one FormatTicks chose for the labels, not the axis's raw unit.
    return axis.unit ? QStringLiteral("%1 (%2)").arg(axis.name, Text(labels.unit)) : axis.name;
}

}

QSizeF CurvePlotSizeFor(CurvePlotData const& plot, QString const& fontFamily)
{
    QFontMetricsF const metrics(PageFont(fontFamily, kLabelStyle));
    double height = 0;
    // The frame is narrower than the box by the tick labels' margins.
    auto const legend = LayOutLegend(plot, metrics, kCurvePlotSize.width() - 60, height);
    return { kCurvePlotSize.width(), kCurvePlotSize.height() + (legend.empty() ? 0 : height + 4) };
}

PlotFrame DrawCurvePlot(QPainter& painter, QRectF box, QString const& fontFamily, QString const& caption,
    CurvePlotData const& plot)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The bounds start inverted at infinity, so "any" is true only when at least one point exists.
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow, yLow = xLow, yHigh = -xLow;
    for (auto const& line : plot.lines)
        for (auto const& stretch : line.stretches)
            for (auto const& point : stretch) {
                xLow = std::min(xLow, point.x());
                xHigh = std::max(xHigh, point.x());
                yLow = std::min(yLow, point.y());
                yHigh = std::max(yHigh, point.y());
            }
    bool const any = xLow <= xHigh;
    // An axis marked fromZero widens its range to include 0 before ticks are chosen.
    auto const xTicks = any ? CoveringTicks(plot.x.fromZero ? std::min(0.0, xLow) : xLow,
                                  plot.x.fromZero ? std::max(0.0, xHigh) : xHigh, kMostColumns)
                            : AxisTicks {};
    auto const yTicks = any ? CoveringTicks(plot.y.fromZero ? std::min(0.0, yLow) : yLow,
                                  plot.y.fromZero ? std::max(0.0, yHigh) : yHigh, kMostRows)
                            : AxisTicks {};
    auto const xLabels = FormatTicks(xTicks, plot.x.unit.value_or(""), plot.x.unit.has_value());
    auto const yLabels = FormatTicks(yTicks, plot.y.unit.value_or(""), plot.y.unit.has_value());
    QString const xName = AxisName(plot.x, xLabels);
    QString const yName = AxisName(plot.y, yLabels);

    QFont const captionFont = PageFont(fontFamily, kCaptionStyle);
    QFont const labelFont = PageFont(fontFamily, kLabelStyle);
    QFont const tickFont = PageFont(fontFamily, kTickStyle);
    QFontMetricsF const captionMetrics(captionFont), labelMetrics(labelFont), tickMetrics(tickFont);
    double widest = 0;
    for (auto const& label : yLabels.labels)
        widest = std::max(widest, tickMetrics.horizontalAdvance(Text(label)));

    // The layout from the top: caption, the ordinate's name, the frame, the
    // abscissa's ticks and name, the legend.
    double const captionHeight = caption.isEmpty() ? 0 : captionMetrics.height() + 4;
    // The left margin fits the widest ordinate tick label.
    double const left = box.left() + widest + 6;
    // The right margin leaves room for half of a five-digit label, so the last abscissa label,
    // centred on its tick, stays inside the box.
    double const right = box.right() - std::max(8.0, tickMetrics.horizontalAdvance(QStringLiteral("00000")) / 2);
    double legendHeight = 0;
    auto const legend = LayOutLegend(plot, labelMetrics, right - left, legendHeight);
    double const legendSpace = legend.empty() ? 0 : legendHeight + 4;
    double const top = box.top() + captionHeight + labelMetrics.height() + 4;
    double const bottom = box.bottom() - tickMetrics.height() - labelMetrics.height() - 6 - legendSpace;
    PlotFrame result;
    result.frame = QRectF(QPointF(left, top), QPointF(right, bottom));
    QRectF const& frame = result.frame;

    painter.setPen(Qt::black);
    if (!caption.isEmpty()) {
        painter.setFont(captionFont);
        painter.drawText(QRectF(box.left(), box.top(), box.width(), captionMetrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    painter.setFont(labelFont);
    painter.drawText(QRectF(box.left(), box.top() + captionHeight, box.width(), labelMetrics.height()),
        Qt::AlignLeft | Qt::AlignTop, yName);
    painter.drawText(QRectF(frame.left(), bottom + tickMetrics.height() + 4, frame.width(), labelMetrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, xName);
    QPointF const legendCorner(left, bottom + tickMetrics.height() + labelMetrics.height() + 10);
    for (auto const& entry : legend) {
        QPointF const corner = legendCorner + entry.at;
        double const middle = corner.y() + labelMetrics.height() / 2;
        painter.setPen(PlotPen(plot, entry.line));
        painter.drawLine(QPointF(corner.x(), middle), QPointF(corner.x() + kLegendSwatch, middle));
        painter.setPen(Qt::black);
        for (qsizetype k = 0; k < entry.texts.size(); ++k)
            painter.drawText(QRectF(corner.x() + kLegendSwatch + kLegendGap, corner.y() + double(k) * labelMetrics.height(),
                                 entry.width - kLegendSwatch - kLegendGap + 1, labelMetrics.height()),
                Qt::AlignLeft | Qt::AlignTop, entry.texts[k]);
    }

    painter.fillRect(frame, Qt::white);
    // With fewer than two ticks on either axis, only an empty frame and a message are drawn, and
    // drawn stays false, so NearestLine finds nothing.
    if (xTicks.values.size() < 2 || yTicks.values.size() < 2) {
        painter.setPen(QPen(Qt::black, 0.8));
        painter.drawRect(frame);
        painter.drawText(frame, Qt::AlignCenter, QCoreApplication::translate("CurvePlot", "没有可画的数值"));
        painter.restore();
        return result;
    }
    result.drawn = true;
    // The axes span the outermost ticks, so every point falls inside the frame.
    result.xMin = xTicks.values.front();
    result.xMax = xTicks.values.back();
    result.yMin = yTicks.values.front();
    result.yMax = yTicks.values.back();

    // The grid, then the frame over it, the ticks' values beside them.
    painter.setFont(tickFont);
    for (std::size_t i = 0; i < xTicks.values.size(); ++i) {
        double const x = result.Map({ xTicks.values[i], result.yMin }).x();
        painter.setPen(QPen(QColor(200, 200, 200), 0.5));
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 40, frame.bottom() + 2, 80, tickMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
            Text(xLabels.labels[i]));
    }
    for (std::size_t i = 0; i < yTicks.values.size(); ++i) {
        double const y = result.Map({ result.xMin, yTicks.values[i] }).y();
        // The zero line is drawn darker and thicker than the rest of the grid.
        bool const zero = yTicks.values[i] == 0;
        painter.setPen(QPen(zero ? QColor(120, 120, 120) : QColor(200, 200, 200), zero ? 0.8 : 0.5));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left(), y - tickMetrics.height() / 2, widest + 3, tickMetrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, Text(yLabels.labels[i]));
    }
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // The clip reaches one unit past the frame, so a line running along an edge is not cut to half
    // its width. It intersects any clip the painter already has.
    painter.setClipRect(frame.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    for (std::size_t i = 0; i < plot.lines.size(); ++i) {
        painter.setPen(PlotPen(plot, i));
        for (auto const& stretch : plot.lines[i].stretches) {
            if (stretch.empty())
                continue;
            QPolygonF polyline;
            polyline.reserve(qsizetype(stretch.size()));
            for (auto const& point : stretch)
                polyline << result.Map(point);
            painter.drawPolyline(polyline);
        }
    }
    painter.restore();
    return result;
}

void DrawCurvePlot(QPainter& painter, QRectF box, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves)
{
    DrawCurvePlot(painter, box, fontFamily, caption, CurvePlotDataOf(curves));
}

void DrawCurvePlotScaled(QPainter& painter, QSizeF size, QString const& fontFamily, QString const& caption,
    CurvePlotData const& plot)
{
    // The smaller ratio keeps the plot's proportions. The box is then given in unscaled units as
    // size divided by scale, so it fills the size. For example, twice the nominal width and 1.5
    // times the height gives scale 1.5 and a box 4/3 as wide as nominal.
    double const scale = std::min(size.width() / kCurvePlotSize.width(), size.height() / kCurvePlotSize.height());
    // Rejects zero, negative and NaN scales, such as those from an empty size.
    if (!(scale > 0))
        return;
    painter.save();
    painter.scale(scale, scale);
    DrawCurvePlot(painter, QRectF(0, 0, size.width() / scale, size.height() / scale), fontFamily, caption, plot);
    painter.restore();
}

void DrawCurvePlotScaled(QPainter& painter, QSizeF size, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves)
{
    DrawCurvePlotScaled(painter, size, fontFamily, caption, CurvePlotDataOf(curves));
}
