#pragma once

// Laying a document out on the pages of a PageCanvas from the top down:
// wrapped paragraphs, tables whose heading row comes again on each new page,
// drawings run through a device context, and labels set in a box. Lengths are
// points from the top-left corner of the printable area; every text is in the
// one font family the flow is given.
//
// No text is lost at an edge: a text breaks between words, and a word longer
// than its line anywhere; a paragraph, a run of items or a table row that
// reaches the foot of a page goes on at the top of the next.

#include "report/rendering.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QTextLayout;

// A text's size in points and its weight.
struct TextStyle {
    int points {};
    bool bold { false };
};

// The page's font in a family: sized in the painter's units (points on a
// page), every glyph the plain one of its character.
QFont PageFont(QString const& family, TextStyle style);

class PageFlow {
public:
    PageFlow(PageCanvas& canvas, QString fontFamily);

    double Width() const { return m_canvas.Size().width(); }
    // Where the next block starts on the current page.
    double Y() const { return m_y; }
    void Advance(double height) { m_y += height; }
    // Makes room for height points, on a new page if need be.
    void Reserve(double height);

    // The height of text wrapped to width as Text wraps it.
    double TextHeight(QString const& text, TextStyle style, double width) const;
    // A paragraph from indent to the right edge, wrapped at words (inside a
    // word only when it is longer than the line), followed by after points
    // of space. Its lines go on on the next page where this one ends.
    void Text(QString const& text, TextStyle style, double indent = 0, double after = 4);
    // A table with a heading row across the page, each column as wide as its
    // widest text, so no number or label is ever split. A table too wide for
    // the page takes a smaller font, down to 6 points; still too wide, it is
    // set in parts of as many columns as fit, each part repeating the first
    // column. Only a single text wider than the whole page wraps. Rows break
    // across pages, and the heading row is repeated at the top of each page;
    // a row taller than a whole page goes on, line by line, on the next.
    void Table(QStringList const& header, std::vector<QStringList> const& rows, int points);
    // Whether the table fits across the page whole at some size from points
    // down to 6.
    bool TableFits(QStringList const& header, std::vector<QStringList> const& rows, int points) const;
    // Items set one after another from indent, separated by a gap, a line
    // breaking only between two items, never inside one (unless an item
    // alone is wider than the line).
    void Items(QStringList const& items, TextStyle style, double indent = 0, double after = 2);
    // A drawing run through a device context in target (points), clipped to it.
    void Drawing(QRectF target, DeviceDrawing const& draw);
    QString const& FontFamily() const { return m_fontFamily; }
    // The page's painter, in points from the top-left corner of the printable area.
    QPainter& Painter() { return m_canvas.Painter(); }

private:
    void NewPage();
    double PageHeight() const { return m_canvas.Size().height(); }
    // The text in lines of width: broken between words, and inside a word
    // only where it is longer than a line.
    std::unique_ptr<QTextLayout> LaidOut(QString const& text, TextStyle style, double width) const;
    // Draws the laid-out lines from x, each below the last, a line that does
    // not fit at the foot of the page at the top of the next.
    void DrawLines(QTextLayout& layout, double x);
    // The height of one line of text.
    double LineHeight(TextStyle style) const;
    std::vector<double> NaturalWidths(QStringList const& header, std::vector<QStringList> const& rows,
        int points) const;
    // The font size from points down to 6 at which the widths fit, and the widths.
    int FittingPoints(QStringList const& header, std::vector<QStringList> const& rows, int points,
        std::vector<double>& widths) const;
    void TablePart(QStringList const& header, std::vector<QStringList> const& rows, std::vector<double> widths,
        int points);
    double TextWidth(QString const& text, TextStyle style) const;

    PageCanvas& m_canvas;
    QString m_fontFamily;
    double m_y { 0 };
    // Widths of texts measured so far, per style: a long record repeats its
    // names and many of its numbers on every row.
    mutable std::map<std::pair<int, bool>, QHash<QString, double>> m_widths;
};
