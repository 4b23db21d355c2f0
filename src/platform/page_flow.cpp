/*
 * Lays text, tables, word lists and drawings down the pages of a PageCanvas, tracking the current
 * height m_y on the page. Each block first asks Reserve for its height, which starts a new page
 * and resets m_y when the block would pass the bottom; drawing then happens at m_y and m_y
 * advances. Fonts all come from PageFont, so measuring and drawing agree. Tables measure each
 * column's natural width, shrink the font until they fit or reach 6 points, then split into column
 * groups or wrap a column that alone is too wide.
 */
#include "platform/page_flow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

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


PageFlow::PageFlow(PageCanvas& canvas, QString fontFamily)
    : m_canvas(canvas)
    , m_fontFamily(std::move(fontFamily))
{
}

void PageFlow::Reserve(double height)
{
    // m_y > 0 keeps a block taller than a page on a page that is still empty rather than opening
    // new empty pages. With a page 800 high and m_y at 750, a block of 60 moves to a new page.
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
    // The 1e6 height gives the text room to wrap fully; only the bounding height is used.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), wrap, text).height();
}

void PageFlow::Text(QString const& text, TextStyle style, double indent, double after)
{
    double const width = Width() - indent;
    // The whole paragraph is reserved at once, so it is not split across pages.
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
    // Inverts the painter's transform as it stands when called, so the answer follows whatever
    // transform is in force then.
    return m_canvas.Painter().transform().inverted().map(device);
}

void PageFlow::Label(QRectF box, int flags, QString const& text, TextStyle style)
{
    auto& painter = m_canvas.Painter();
    painter.setPen(Qt::black);
    painter.setFont(PageFont(m_fontFamily, style));
    painter.drawText(box, flags, text);
}

double PageFlow::TextWidth(QString const& text, TextStyle style) const
{
    // Widths are cached by size and weight, then by text, so repeated cells of long tables are
    // measured once; a style seen first gets an empty cache.
    auto& cache = m_widths[{ style.points, style.bold }];
    auto const found = cache.constFind(text);
    if (found != cache.constEnd())
        return *found;
    QFontMetricsF const metrics(PageFont(m_fontFamily, style));
    double const width = metrics.horizontalAdvance(text);
    cache.insert(text, width);
    return width;
}

std::vector<double> PageFlow::NaturalWidths(QStringList const& header, std::vector<QStringList> const& rows,
    int points) const
{
    std::vector<double> natural(std::size_t(header.size()), 0.0);
    for (qsizetype c = 0; c < header.size(); ++c) {
        // The header sets the column count: extra row cells are ignored and missing ones leave the
        // width alone. A column is at least points wide; headings are measured bold.
        natural[std::size_t(c)] = std::max(double(points), TextWidth(header[c], { points, true }));
        for (auto const& row : rows)
            if (c < row.size())
                natural[std::size_t(c)] = std::max(natural[std::size_t(c)], TextWidth(row[c], { points }));
    }
    // Room for the rounding of the layout, so that a cell never wraps by a hair.
    for (double& width : natural)
        width += 1;
    return natural;
}

namespace {

constexpr double kPadding = 3;
constexpr int kSmallestPoints = 6;

// Each column counts with padding on both sides: widths 40 and 60 total 40 + 6 + 60 + 6 = 112.
double TotalWidth(std::vector<double> const& widths)
{
    double total = 0;
    for (double width : widths)
        total += width + 2 * kPadding;
    return total;
}

}

int PageFlow::FittingPoints(QStringList const& header, std::vector<QStringList> const& rows, int points,
    std::vector<double>& widths) const
{
    widths = NaturalWidths(header, rows, points);
    // Drops one point at a time, remeasuring every cell, until the table fits or kSmallestPoints
    // is reached; widths always match the size returned.
    while (TotalWidth(widths) > Width() && points > kSmallestPoints)
        widths = NaturalWidths(header, rows, --points);
    return points;
}

bool PageFlow::TableFits(QStringList const& header, std::vector<QStringList> const& rows, int points) const
{
    std::vector<double> widths;
    FittingPoints(header, rows, points, widths);
    // Whether the table fits once its font has shrunk, without drawing anything.
    return TotalWidth(widths) <= Width();
}

void PageFlow::Table(QStringList const& header, std::vector<QStringList> const& rows, int points)
{
    // With no heading there are no columns, so nothing is drawn whatever the rows hold.
    if (header.isEmpty())
        return;
    std::vector<double> widths;
    points = FittingPoints(header, rows, points, widths);
    if (TotalWidth(widths) <= Width()) {
        TablePart(header, rows, widths, points);
        return;
    }
    // Parts of as many columns as fit beside the first, which every part repeats.
    std::size_t next = 1;
    // Each part takes column 0 and further columns while they fit; columns.size() == 1 takes one
    // more even when it alone overflows, so next always advances. On a page 500 wide with padded
    // widths 100, 250, 200, 300 the parts are {0,1}, {0,2} and {0,3}.
    while (next < widths.size()) {
        std::vector<std::size_t> columns { 0 };
        double used = widths[0] + 2 * kPadding;
        while (next < widths.size() && (columns.size() == 1 || used + widths[next] + 2 * kPadding <= Width())) {
            used += widths[next] + 2 * kPadding;
            columns.push_back(next++);
        }
        auto const pick = [&columns](QStringList const& cells) {
            QStringList picked;
            for (std::size_t c : columns)
                picked << cells.value(qsizetype(c));
            return picked;
        };
        std::vector<QStringList> partRows;
        partRows.reserve(rows.size());
        for (auto const& row : rows)
            partRows.push_back(pick(row));
        std::vector<double> partWidths;
        for (std::size_t c : columns)
            partWidths.push_back(widths[c]);
        TablePart(pick(header), partRows, partWidths, points);
    }
}

void PageFlow::TablePart(QStringList const& header, std::vector<QStringList> const& rows, std::vector<double> widths,
    int points)
{
    qsizetype const columns = header.size();
    TextStyle const plain { points };
    TextStyle const bold { points, true };
    // Only a column wider than the page by itself is narrowed, and its texts wrap.
    std::vector<bool> wraps(widths.size(), false);
    double const total = TotalWidth(widths);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        double const rest = total - (widths[c] + 2 * kPadding);
        // rest is the room every other column needs. On a page 500 wide, with the others taking
        // 200, a column of 400 (406 padded) narrows to 500 - 200 - 6 = 294 and wraps; it never
        // goes below points wide.
        if (widths[c] + 2 * kPadding > Width() - rest) {
            widths[c] = std::max(double(points), Width() - rest - 2 * kPadding);
            wraps[c] = true;
        }
    }
    // From here widths include padding, which the wrapped-height measure subtracts again.
    for (double& width : widths)
        width += 2 * kPadding;
    bool const anyWraps = std::ranges::find(wraps, true) != wraps.end();
    // Measured once from a single digit; a row without wrapped columns always has this height.
    double const lineHeight = TextHeight(QStringLiteral("0"), plain, Width(), 0) + 2 * kPadding;
    double const headerLineHeight = TextHeight(QStringLiteral("0"), bold, Width(), 0) + 2 * kPadding;

    auto const rowHeight = [&](QStringList const& cells, TextStyle style) {
        double height = style.bold ? headerLineHeight : lineHeight;
        // With no wrapped column no cell text is measured per row.
        if (!anyWraps)
            return height;
        for (qsizetype c = 0; c < columns; ++c)
            if (wraps[std::size_t(c)])
                height = std::max(height, TextHeight(cells.value(c), style, widths[std::size_t(c)] - 2 * kPadding,
                                              Qt::TextWrapAnywhere) + 2 * kPadding);
        return height;
    };
    auto& painter = m_canvas.Painter();
    QFont const plainFont = PageFont(m_fontFamily, plain);
    QFont const boldFont = PageFont(m_fontFamily, bold);
    // From a line's vertical centre to its baseline.
    QFontMetricsF const plainMetrics(plainFont), boldMetrics(boldFont);
    auto const baseline = [&](TextStyle style) {
        auto const& metrics = style.bold ? boldMetrics : plainMetrics;
        // Half of ascent minus descent, added to the cell's centre, centres a single line
        // vertically.
        return (metrics.ascent() - metrics.descent()) / 2;
    };
    QPen const border(Qt::black, 0.5);
    auto const drawRow = [&](QStringList const& cells, TextStyle style, bool shaded) {
        double const height = rowHeight(cells, style);
        painter.setFont(style.bold ? boldFont : plainFont);
        painter.setPen(border);
        double x = 0;
        for (qsizetype c = 0; c < columns; ++c) {
            QRectF const cell(x, m_y, widths[std::size_t(c)], height);
            if (shaded)
                painter.fillRect(cell, QColor(230, 230, 230));
            painter.drawRect(cell);
            if (wraps[std::size_t(c)])
                painter.drawText(cell.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                    Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignVCenter, cells.value(c));
            else // one line on its baseline: far quicker than a laid-out box, for long records
                painter.drawText(QPointF(cell.left() + kPadding, cell.center().y() + baseline(style)), cells.value(c));
            x += widths[std::size_t(c)];
        }
        Advance(height);
    };

    double const headerHeight = rowHeight(header, bold);
    // The heading is reserved together with the first row, so it is not left alone at a page's
    // foot.
    Reserve(headerHeight + (rows.empty() ? 0 : rowHeight(rows.front(), plain)));
    drawRow(header, bold, true);
    for (auto const& row : rows) {
        double const height = rowHeight(row, plain);
        double const before = m_y;
        Reserve(height);
        // Reserve only lowers m_y when it has reset it to 0 for a new page, so the drop marks a
        // page break.
        if (m_y < before) // a new page: the heading row again
            drawRow(header, bold, true);
        drawRow(row, plain, false);
    }
    Advance(8);
}

// Lays the items in lines separated by a run of spaces about one and a half times the size wide,
// breaking before an item that would pass the right edge.
void PageFlow::Items(QStringList const& items, TextStyle style, double indent, double after)
{
    double const width = Width() - indent;
    double const gap = style.points * 1.5;
    double const lineHeight = TextHeight(QStringLiteral("0"), style, width, 0);
    auto& painter = m_canvas.Painter();
    QFont const font = PageFont(m_fontFamily, style);
    double const ascent = QFontMetricsF(font).ascent();
    auto const drawLine = [&](QString const& line) {
        Reserve(lineHeight);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(indent, m_y + ascent), line);
        m_y += lineHeight;
    };
    // Each line is drawn as one text, the items apart by spaces as wide as the gap.
    QString const spaces(std::max(1, int(std::lround(gap / std::max(1.0, TextWidth(QStringLiteral(" "), style))))),
        QLatin1Char(' '));
    // The run of spaces is gap over one space's width, rounded, at least one; a space narrower
    // than a point counts as one point, so there is no division by zero. At 10 points, gap 15 with
    // a space 2.5 wide gives six spaces.
    double const spaceWidth = TextWidth(spaces, style);
    QString line;
    double used = 0;
    for (auto const& item : items) {
        double const itemWidth = TextWidth(item, style);
        if (!line.isEmpty() && used + spaceWidth + itemWidth > width) {
            drawLine(line);
            line.clear();
            used = 0;
        }
        // An item still wider than a line after the break is drawn as its own wrapped block, and
        // the line stays empty.
        if (line.isEmpty() && itemWidth > width) {
            // Wider than a line on its own: the one case that wraps inside.
            double const height = TextHeight(item, style, width, Qt::TextWrapAnywhere);
            Reserve(height);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(indent, m_y, width, height), Qt::TextWrapAnywhere, item);
            m_y += height;
            continue;
        }
        // Spaces go only between items, never before the first item of a line.
        if (!line.isEmpty()) {
            line += spaces;
            used += spaceWidth;
        }
        line += item;
        used += itemWidth;
    }
    if (!line.isEmpty())
        drawLine(line);
    m_y += after;
}
