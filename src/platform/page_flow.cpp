#include "platform/page_flow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

QFont PageFont(QString const& family, TextStyle style)
{
    QFont font(family);
    // The page's painter works in points, so a pixel of the font is a point.
    font.setPixelSize(style.points);
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Contextual glyph variants (the CJK font has some for digits) have no
    // character of their own, so a PDF reader could not tell what they say:
    // every glyph drawn must be the plain one of its character.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

}

PageFlow::PageFlow(PageCanvas& canvas, QString fontFamily)
    : m_canvas(canvas)
    , m_fontFamily(std::move(fontFamily))
{
}

void PageFlow::Reserve(double height)
{
    if (m_y > 0 && m_y + height > m_canvas.Size().height()) {
        m_canvas.NewPage();
        m_y = 0;
    }
}

double PageFlow::TextHeight(QString const& text, TextStyle style, double width) const
{
    return TextHeight(text, style, width, Qt::TextWordWrap);
}

double PageFlow::TextHeight(QString const& text, TextStyle style, double width, int wrap) const
{
    QFontMetricsF const metrics(PageFont(m_fontFamily, style));
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), wrap, text).height();
}

void PageFlow::Text(QString const& text, TextStyle style, double indent, double after)
{
    double const width = Width() - indent;
    double const height = TextHeight(text, style, width);
    Reserve(height);
    auto& painter = m_canvas.Painter();
    painter.setFont(PageFont(m_fontFamily, style));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(indent, m_y, width, height), Qt::TextWordWrap, text);
    m_y += height + after;
}

void PageFlow::Drawing(QRectF target, DeviceDrawing const& draw) { m_canvas.DrawThroughDC(target, draw); }

QPointF PageFlow::PointFromDevice(QPointF device) const
{
    return m_canvas.Painter().transform().inverted().map(device);
}

void PageFlow::Label(QRectF box, int flags, QString const& text, TextStyle style)
{
    auto& painter = m_canvas.Painter();
    painter.setPen(Qt::black);
    painter.setFont(PageFont(m_fontFamily, style));
    painter.drawText(box, flags, text);
}

std::vector<double> PageFlow::NaturalWidths(QStringList const& header, std::vector<QStringList> const& rows,
    int points) const
{
    QFontMetricsF const metrics(PageFont(m_fontFamily, { points }));
    QFontMetricsF const boldMetrics(PageFont(m_fontFamily, { points, true }));
    std::vector<double> natural(std::size_t(header.size()), 0.0);
    for (qsizetype c = 0; c < header.size(); ++c) {
        natural[std::size_t(c)] = std::max(double(points), boldMetrics.horizontalAdvance(header[c]));
        for (auto const& row : rows)
            if (c < row.size())
                natural[std::size_t(c)] = std::max(natural[std::size_t(c)], metrics.horizontalAdvance(row[c]));
    }
    // Room for the rounding of the layout, so that a cell never wraps by a hair.
    for (double& width : natural)
        width += 1;
    return natural;
}

void PageFlow::Table(QStringList const& header, std::vector<QStringList> const& rows, int points)
{
    qsizetype const columns = header.size();
    if (columns == 0)
        return;
    constexpr double kPadding = 3;
    constexpr int kSmallestPoints = 6;
    auto natural = NaturalWidths(header, rows, points);
    auto const fits = [&] {
        double total = 0;
        for (double width : natural)
            total += width + 2 * kPadding;
        return total <= Width();
    };
    while (!fits() && points > kSmallestPoints)
        natural = NaturalWidths(header, rows, --points);
    TextStyle const plain { points };
    TextStyle const bold { points, true };
    // Narrow columns keep their natural width; the wide ones share what is
    // left and wrap their text.
    double remaining = Width() - double(columns) * 2 * kPadding;
    std::vector<bool> fixed(std::size_t(columns), false);
    for (bool changed = true; changed;) {
        changed = false;
        auto const flexible = std::ranges::count(fixed, false);
        if (flexible == 0)
            break;
        double const share = remaining / double(flexible);
        for (std::size_t c = 0; c < natural.size(); ++c) {
            if (!fixed[c] && natural[c] <= share) {
                fixed[c] = true;
                remaining -= natural[c];
                changed = true;
            }
        }
    }
    auto const flexible = std::ranges::count(fixed, false);
    std::vector<double> widths;
    for (std::size_t c = 0; c < natural.size(); ++c)
        widths.push_back((fixed[c] ? natural[c] : remaining / double(flexible)) + 2 * kPadding);

    auto const rowHeight = [&](QStringList const& cells, TextStyle style) {
        double height = 0;
        for (qsizetype c = 0; c < columns; ++c)
            height = std::max(height, TextHeight(c < cells.size() ? cells[c] : QString(), style,
                                          widths[std::size_t(c)] - 2 * kPadding, Qt::TextWrapAnywhere));
        return height + 2 * kPadding;
    };
    auto const drawRow = [&](QStringList const& cells, TextStyle style, bool shaded) {
        double const height = rowHeight(cells, style);
        auto& painter = m_canvas.Painter();
        painter.setFont(PageFont(m_fontFamily, style));
        double x = 0;
        for (qsizetype c = 0; c < columns; ++c) {
            QRectF const cell(x, m_y, widths[std::size_t(c)], height);
            if (shaded)
                painter.fillRect(cell, QColor(230, 230, 230));
            painter.setPen(QPen(Qt::black, 0.5));
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignVCenter, c < cells.size() ? cells[c] : QString());
            x += widths[std::size_t(c)];
        }
        Advance(height);
    };

    double const headerHeight = rowHeight(header, bold);
    Reserve(headerHeight + (rows.empty() ? 0 : rowHeight(rows.front(), plain)));
    drawRow(header, bold, true);
    for (auto const& row : rows) {
        double const height = rowHeight(row, plain);
        double const before = m_y;
        Reserve(height);
        if (m_y < before) // a new page: the heading row again
            drawRow(header, bold, true);
        drawRow(row, plain, false);
    }
    Advance(8);
}
