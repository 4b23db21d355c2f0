#pragma once

// Laying a document out on the pages of a PageCanvas from the top down:
// wrapped paragraphs, tables whose heading row comes again on each new page,
// drawings run through a device context, and labels set in a box. Lengths are
// points from the top-left corner of the printable area; every text is in the
// one font family the flow is given.

#include "platform/vector_output.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// A text's size in points and its weight.
struct TextStyle {
    int points {};
    bool bold { false };
};

class PageFlow {
public:
    PageFlow(PageCanvas& canvas, QString fontFamily);

    double Width() const { return m_canvas.Size().width(); }
    // Where the next block starts on the current page.
    double Y() const { return m_y; }
    void Advance(double height) { m_y += height; }
    // Makes room for height points, on a new page if need be.
    void Reserve(double height);

    // The height of text wrapped at word boundaries to width.
    double TextHeight(QString const& text, TextStyle style, double width) const;
    // A paragraph from indent to the right edge, wrapped at words, followed
    // by after points of space.
    void Text(QString const& text, TextStyle style, double indent = 0, double after = 4);
    // A table with a heading row across the page, each column as wide as its
    // widest text where they fit. A table too wide for the page takes a
    // smaller font, down to 6 points, before its cells wrap. Rows break across
    // pages, and the heading row is repeated at the top of each new page.
    void Table(QStringList const& header, std::vector<QStringList> const& rows, int points);
    // A drawing run through a device context in target (points), clipped to it.
    void Drawing(QRectF target, DeviceDrawing const& draw);
    // Where a point given in a drawing's device units lies on the page.
    QPointF PointFromDevice(QPointF device) const;
    // Text in a box, placed by Qt's alignment and text flags.
    void Label(QRectF box, int flags, QString const& text, TextStyle style);

private:
    double TextHeight(QString const& text, TextStyle style, double width, int wrap) const;
    std::vector<double> NaturalWidths(QStringList const& header, std::vector<QStringList> const& rows,
        int points) const;

    PageCanvas& m_canvas;
    QString m_fontFamily;
    double m_y { 0 };
};
