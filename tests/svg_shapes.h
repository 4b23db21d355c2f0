#pragma once

// The shapes of an SVG as QSvgGenerator writes them, for tests that check a
// drawing came out as vectors: rectangles, polylines with their points, the
// stroke width of the group around each, and counts of images and paths.
// Points and rectangles are mapped through their group's transform, so they
// are in the units of the SVG's view box.

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

struct SvgShapes {
    std::vector<QRectF> rects;
    std::vector<std::vector<QPointF>> polylines;
    std::vector<double> strokeWidths; // of the groups that hold shapes
    int images = 0;
    int paths = 0;
};

inline SvgShapes ParseSvgShapes(QByteArray const& svg)
{
    SvgShapes shapes;
    QXmlStreamReader xml(svg);
    double stroke = 0;
    QTransform transform;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        auto const a = xml.attributes();
        auto const name = xml.name();
        if (name == u"g" && a.hasAttribute("stroke-width"))
            stroke = a.value("stroke-width").toDouble();
        if (name == u"g") {
            // QSvgGenerator writes flat groups, each with its whole transform.
            transform = QTransform();
            auto const matrix = a.value("transform").toString();
            if (matrix.startsWith(u"matrix(")) {
                auto const m = matrix.mid(7, matrix.size() - 8).split(u',');
                if (m.size() == 6)
                    transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                        m[4].toDouble(), m[5].toDouble());
            }
        }
        if (name == u"rect") {
            shapes.rects.push_back(transform.mapRect(QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                a.value("width").toDouble(), a.value("height").toDouble())));
            shapes.strokeWidths.push_back(stroke);
        } else if (name == u"polyline") {
            std::vector<QPointF> points;
            for (auto const& pair : a.value("points").toString().split(u' ', Qt::SkipEmptyParts)) {
                auto const xy = pair.split(u',');
                EXPECT_EQ(xy.size(), 2) << "polyline point " << pair.toStdString();
                if (xy.size() == 2)
                    points.push_back(transform.map(QPointF(xy[0].toDouble(), xy[1].toDouble())));
            }
            shapes.polylines.push_back(std::move(points));
            shapes.strokeWidths.push_back(stroke);
        } else if (name == u"image") {
            ++shapes.images;
        } else if (name == u"path") {
            ++shapes.paths;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return shapes;
}
