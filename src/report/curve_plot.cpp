#include "report/curve_plot.h"

#include "drawing/axis_ticks.h"
#include "platform/page_flow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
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
struct Points {
    std::vector<std::vector<QPointF>> stretches;
    double xLow { std::numeric_limits<double>::infinity() }, xHigh { -std::numeric_limits<double>::infinity() };
    double yLow { std::numeric_limits<double>::infinity() }, yHigh { -std::numeric_limits<double>::infinity() };
};

CurveScale::Quantity const* TrajectoryAbscissa(CurveScale const* scale)
{
    return scale && scale->abscissa == CurveScale::Abscissa::Quantity && scale->abscissaQuantity
        ? &*scale->abscissaQuantity
        : nullptr;
}

void AddPoints(PlottedCurve const& curve, Points& points)
{
    auto const* scale = curve.UsableScale();
    points.stretches.emplace_back();
    for (int n = std::max(0, curve.firstSample); n <= kLastSample; ++n) {
        auto const value = n < int(curve.values.size()) ? curve.values[std::size_t(n)] : std::nullopt;
        // A state trajectory's abscissa is another quantity of the same sample.
        auto const* other = TrajectoryAbscissa(scale);
        double const x = !scale ? n : other ? (value ? other->ValueOf(curve.PanelX(n)) : NAN) : scale->AbscissaAt(n);
        double const y = value ? (scale ? scale->ValueOf(*value) : *value) : NAN;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            if (!points.stretches.back().empty())
                points.stretches.emplace_back();
            continue;
        }
        points.stretches.back().push_back({ x, y });
        points.xLow = std::min(points.xLow, x);
        points.xHigh = std::max(points.xHigh, x);
        points.yLow = std::min(points.yLow, y);
        points.yHigh = std::max(points.yHigh, y);
    }
}

QString Text(std::string const& text) { return QString::fromStdString(text); }

}

QString CurveCaption(PlottedCurve const& curve, QString const& fallback)
{
    auto const* scale = curve.UsableScale();
    if (!scale)
        return fallback;
    if (auto const* other = TrajectoryAbscissa(scale))
        return QStringLiteral("状态轨迹：%1 %2 随 %3 %4 变化").arg(Text(scale->name), Text(scale->symbol), Text(other->name),
            Text(other->symbol));
    bool const time = scale->abscissa == CurveScale::Abscissa::Time;
    return QStringLiteral("%1 %2 %3").arg(Text(scale->name), Text(scale->symbol),
        time ? QStringLiteral("随时间变化曲线") : QStringLiteral("随角频率变化曲线"));
}

void DrawCurvePlot(QPainter& painter, QRectF box, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Points points;
    for (auto const& curve : curves)
        AddPoints(curve, points);
    CurveScale const* scale = curves.empty() ? nullptr : curves.front().UsableScale();
    // Both axes start at zero: time from the switching, omega from 0, the
    // quantity from its zero line.
    bool const any = points.xLow <= points.xHigh;
    auto const xTicks = any ? CoveringTicks(std::min(0.0, points.xLow), points.xHigh, kMostColumns) : AxisTicks {};
    auto const yTicks = any ? CoveringTicks(std::min(0.0, points.yLow), std::max(0.0, points.yHigh), kMostRows)
                            : AxisTicks {};
    bool const time = scale && scale->abscissa == CurveScale::Abscissa::Time;
    auto const* other = TrajectoryAbscissa(scale);
    auto const xLabels = FormatTicks(xTicks, other ? other->unit : scale ? (time ? "s" : "rad/s") : "");
    auto const yLabels = FormatTicks(yTicks, scale ? scale->unit : "");
    QString const xName = other ? QStringLiteral("%1 %2 (%3)").arg(Text(other->name), Text(other->symbol), Text(xLabels.unit))
        : scale ? QStringLiteral("%1 (%2)").arg(time ? QStringLiteral("时间 t") : QStringLiteral("角频率 ω"), Text(xLabels.unit))
                : QStringLiteral("样本 n");
    QString const yName = scale
        ? QStringLiteral("%1 %2 (%3)").arg(Text(scale->name), Text(scale->symbol), Text(yLabels.unit))
        : QStringLiteral("面板单位");

    QFont const captionFont = PageFont(fontFamily, kCaptionStyle);
    QFont const labelFont = PageFont(fontFamily, kLabelStyle);
    QFont const tickFont = PageFont(fontFamily, kTickStyle);
    QFontMetricsF const captionMetrics(captionFont), labelMetrics(labelFont), tickMetrics(tickFont);
    double widest = 0;
    for (auto const& label : yLabels.labels)
        widest = std::max(widest, tickMetrics.horizontalAdvance(Text(label)));

    // The layout from the top: caption, the ordinate's name, the frame, the
    // abscissa's ticks and name.
    double const captionHeight = caption.isEmpty() ? 0 : captionMetrics.height() + 4;
    double const left = box.left() + widest + 6;
    double const right = box.right() - std::max(8.0, tickMetrics.horizontalAdvance(QStringLiteral("00000")) / 2);
    double const top = box.top() + captionHeight + labelMetrics.height() + 4;
    double const bottom = box.bottom() - tickMetrics.height() - labelMetrics.height() - 6;
    QRectF const frame(QPointF(left, top), QPointF(right, bottom));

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

    painter.fillRect(frame, Qt::white);
    if (xTicks.values.size() < 2 || yTicks.values.size() < 2) {
        painter.setPen(QPen(Qt::black, 0.8));
        painter.drawRect(frame);
        painter.drawText(frame, Qt::AlignCenter, QStringLiteral("没有可画的数值"));
        painter.restore();
        return;
    }
    double const xMin = xTicks.values.front(), xMax = xTicks.values.back();
    double const yMin = yTicks.values.front(), yMax = yTicks.values.back();
    auto const map = [&](QPointF p) {
        return QPointF(frame.left() + (p.x() - xMin) / (xMax - xMin) * frame.width(),
            frame.bottom() - (p.y() - yMin) / (yMax - yMin) * frame.height());
    };

    // The grid, then the frame over it, the ticks' values beside them.
    painter.setFont(tickFont);
    for (std::size_t i = 0; i < xTicks.values.size(); ++i) {
        double const x = map({ xTicks.values[i], yMin }).x();
        painter.setPen(QPen(QColor(200, 200, 200), 0.5));
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 40, frame.bottom() + 2, 80, tickMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
            Text(xLabels.labels[i]));
    }
    for (std::size_t i = 0; i < yTicks.values.size(); ++i) {
        double const y = map({ xMin, yTicks.values[i] }).y();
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

    painter.setClipRect(frame.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    painter.setPen(QPen(QColor(0, 0, 160), 1.2));
    for (auto const& stretch : points.stretches) {
        if (stretch.empty())
            continue;
        QPolygonF line;
        line.reserve(qsizetype(stretch.size()));
        for (auto const& point : stretch)
            line << map(point);
        painter.drawPolyline(line);
    }
    painter.restore();
}

void DrawCurvePlotScaled(QPainter& painter, QSizeF size, QString const& fontFamily, QString const& caption,
    std::span<PlottedCurve const> curves)
{
    double const scale = std::min(size.width() / kCurvePlotSize.width(), size.height() / kCurvePlotSize.height());
    if (!(scale > 0))
        return;
    painter.save();
    painter.scale(scale, scale);
    DrawCurvePlot(painter, QRectF(0, 0, size.width() / scale, size.height() / scale), fontFamily, caption, curves);
    painter.restore();
}
