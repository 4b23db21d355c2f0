#include "report/page_flow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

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

void PageFlow::NewPage()
{
    m_canvas.NewPage();
    m_y = 0;
}

void PageFlow::Reserve(double height)
{
    if (m_y > 0 && m_y + height > PageHeight())
        NewPage();
}

double PageFlow::LineHeight(TextStyle style) const { return QFontMetricsF(PageFont(m_fontFamily, style)).height(); }

std::unique_ptr<QTextLayout> PageFlow::LaidOut(QString const& text, TextStyle style, double width) const
{
    QFont const font = PageFont(m_fontFamily, style);
    double const leading = QFontMetricsF(font).leading();
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        if (line.lineNumber() > 0)
            y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

namespace {

// From the top of the layout's first line to the foot of its last.
double LinesHeight(QTextLayout const& layout)
{
    int const count = layout.lineCount();
    return count == 0 ? 0 : layout.lineAt(count - 1).rect().bottom() - layout.lineAt(0).y();
}

}

void PageFlow::DrawLines(QTextLayout& layout, double x)
{
    // A text that fits on a page is kept on one.
    double const height = LinesHeight(layout);
    if (height <= PageHeight())
        Reserve(height);
    auto& painter = m_canvas.Painter();
    double top = m_y; // where the layout's y = 0 lies on this page
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine const line = layout.lineAt(i);
        if (m_y > 0 && top + line.rect().bottom() > PageHeight()) {
            NewPage();
            top = -line.y();
        }
        painter.setPen(Qt::black);
        line.draw(&painter, QPointF(x, top));
        m_y = top + line.rect().bottom();
    }
}

double PageFlow::TextHeight(QString const& text, TextStyle style, double width) const
{
    return LinesHeight(*LaidOut(text, style, width));
}

void PageFlow::Text(QString const& text, TextStyle style, double indent, double after)
{
    DrawLines(*LaidOut(text, style, Width() - indent), indent);
    m_y += after;
}

void PageFlow::Drawing(QRectF target, DeviceDrawing const& draw) { m_canvas.DrawThroughDC(target, draw); }

double PageFlow::TextWidth(QString const& text, TextStyle style) const
{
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
    while (TotalWidth(widths) > Width() && points > kSmallestPoints)
        widths = NaturalWidths(header, rows, --points);
    return points;
}

bool PageFlow::TableFits(QStringList const& header, std::vector<QStringList> const& rows, int points) const
{
    std::vector<double> widths;
    FittingPoints(header, rows, points, widths);
    return TotalWidth(widths) <= Width();
}

void PageFlow::Table(QStringList const& header, std::vector<QStringList> const& rows, int points)
{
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
        if (widths[c] + 2 * kPadding > Width() - rest) {
            widths[c] = std::max(double(points), Width() - rest - 2 * kPadding);
            wraps[c] = true;
        }
    }
    for (double& width : widths)
        width += 2 * kPadding;
    bool const anyWraps = std::ranges::find(wraps, true) != wraps.end();
    double const lineHeight = LineHeight(plain) + 2 * kPadding;
    double const headerLineHeight = LineHeight(bold) + 2 * kPadding;

    // A row's cells: those of a wrapping column laid out in lines, the
    // others one line each; and how far each has been drawn.
    struct LaidRow {
        QStringList const& cells;
        TextStyle style;
        std::vector<std::unique_ptr<QTextLayout>> lines; // null for a one-line cell
        std::vector<int> next;                           // the first line not drawn yet
    };
    auto const layOut = [&](QStringList const& cells, TextStyle style) {
        LaidRow row { cells, style, std::vector<std::unique_ptr<QTextLayout>>(std::size_t(columns)),
            std::vector<int>(std::size_t(columns), 0) };
        if (anyWraps)
            for (qsizetype c = 0; c < columns; ++c)
                if (wraps[std::size_t(c)])
                    row.lines[std::size_t(c)] = LaidOut(cells.value(c), style, widths[std::size_t(c)] - 2 * kPadding);
        return row;
    };
    // What the lines not drawn yet of a cell take, and of the row with padding.
    auto const cellRest = [](QTextLayout const& layout, int from) {
        int const count = layout.lineCount();
        return from >= count ? 0.0 : layout.lineAt(count - 1).rect().bottom() - layout.lineAt(from).y();
    };
    auto const rowRest = [&](LaidRow const& row) {
        double height = row.style.bold ? headerLineHeight : lineHeight;
        for (std::size_t c = 0; c < row.lines.size(); ++c)
            if (row.lines[c])
                height = std::max(height, cellRest(*row.lines[c], row.next[c]) + 2 * kPadding);
        return height;
    };
    auto& painter = m_canvas.Painter();
    QFont const plainFont = PageFont(m_fontFamily, plain);
    QFont const boldFont = PageFont(m_fontFamily, bold);
    // From a line's vertical centre to its baseline.
    QFontMetricsF const plainMetrics(plainFont), boldMetrics(boldFont);
    auto const baseline = [&](TextStyle style) {
        auto const& metrics = style.bold ? boldMetrics : plainMetrics;
        return (metrics.ascent() - metrics.descent()) / 2;
    };
    QPen const border(Qt::black, 0.5);
    // Draws the row's cells height points tall, with the lines that fit in
    // them. A row drawn whole has its texts centred; the part of a row cut by
    // the foot of a page has them at its top, and its one-line cells go
    // with its first part.
    auto const drawPart = [&](LaidRow& row, double height, bool shaded) {
        bool const whole = height >= rowRest(row);
        bool const first = std::ranges::all_of(row.next, [](int next) { return next == 0; });
        painter.setFont(row.style.bold ? boldFont : plainFont);
        double x = 0;
        for (qsizetype c = 0; c < columns; ++c) {
            auto const column = std::size_t(c);
            QRectF const cell(x, m_y, widths[column], height);
            x += widths[column];
            painter.setPen(border);
            if (shaded)
                painter.fillRect(cell, QColor(230, 230, 230));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            if (auto* layout = row.lines[column].get()) {
                int& next = row.next[column];
                double const rest = cellRest(*layout, next);
                double const top = cell.top() + kPadding + (whole ? (height - 2 * kPadding - rest) / 2 : 0);
                double const from = next < layout->lineCount() ? layout->lineAt(next).y() : 0;
                // At least one line in each part, so a row always gets on.
                for (int drawn = 0; next < layout->lineCount(); ++next, ++drawn) {
                    QTextLine const line = layout->lineAt(next);
                    if (drawn > 0 && line.rect().bottom() - from > height - 2 * kPadding)
                        break;
                    line.draw(&painter, QPointF(cell.left() + kPadding, top - from));
                }
            } else if (first) {
                // One line on its baseline: far quicker than a laid-out text, for long records.
                double const middle = whole ? cell.center().y() : cell.top() + lineHeight / 2;
                painter.drawText(QPointF(cell.left() + kPadding, middle + baseline(row.style)), row.cells.value(c));
            }
        }
        Advance(height);
    };

    auto const drawHeader = [&] {
        auto row = layOut(header, bold);
        drawPart(row, rowRest(row), true);
    };
    auto const newPage = [&] {
        NewPage();
        drawHeader();
    };
    double const headerHeight = rowRest(layOut(header, bold));
    double const firstHeight = rows.empty() ? 0 : rowRest(layOut(rows.front(), plain));
    Reserve(headerHeight + std::min(firstHeight, PageHeight() - headerHeight));
    drawHeader();
    for (auto const& cells : rows) {
        auto row = layOut(cells, plain);
        double height = rowRest(row);
        if (height <= PageHeight() - headerHeight) {
            if (m_y + height > PageHeight())
                newPage();
            drawPart(row, height, false);
            continue;
        }
        // Taller than a page: as many lines as fit on each page, the rest on
        // the next. A part takes at least a line of each cell, so the row
        // always gets on.
        if (PageHeight() - m_y < 2 * lineHeight)
            newPage();
        while (m_y + (height = rowRest(row)) > PageHeight()) {
            drawPart(row, std::max(lineHeight, PageHeight() - m_y), false);
            newPage();
        }
        drawPart(row, height, false);
    }
    Advance(8);
}

void PageFlow::Items(QStringList const& items, TextStyle style, double indent, double after)
{
    double const width = Width() - indent;
    double const gap = style.points * 1.5;
    double const lineHeight = LineHeight(style);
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
        if (line.isEmpty() && itemWidth > width) {
            // Wider than a line on its own: the one case that wraps inside.
            DrawLines(*LaidOut(item, style, width), indent);
            continue;
        }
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
