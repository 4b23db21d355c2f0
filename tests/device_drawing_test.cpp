// The drawing entries on devices other than a panel's backing image: an SVG
// generator (a vector device with a resolution of its own) and an image of a
// chosen density. What a panel shows is checked pixel by pixel elsewhere
// (drawing_test.cpp, dc_test.cpp); here the same code must give real shapes
// at the target's resolution.

#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "platform/dc.h"
#include "platform/dialog_builder.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "svg_shapes.h"
#include "test_support.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The SVG text of what draw() paints on a generator of that resolution.
template<typename Draw>
QByteArray Svg(int dotsPerInch, QSize size, Draw draw)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(dotsPerInch);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    {
        auto dc = CDC::ForDevice(&painter);
        draw(*dc);
    }
    painter.end();
    return buffer.data();
}

// A curve with a gap at samples 100 to 149 and values that truncate.
PlottedCurve GappedCurve(PlotRequest::Placement placement)
{
    PlottedCurve curve;
    curve.placement = placement;
    curve.values.assign(kLastSample + 1, std::nullopt);
    for (int n = 0; n <= kLastSample; ++n)
        if (n < 100 || n >= 150)
            curve.values[std::size_t(n)] = (placement == PlotRequest::Placement::Bottom ? 15 : -21) + 150.7 * std::exp(-n / 80.0);
    return curve;
}

class SvgPlot : public testing::TestWithParam<PlotRequest::Placement> { };

// The curve is a polyline per stretch between gaps whose points are the
// drawn points: x = 15 + n, y = the value truncated, through the layout; the
// frame is one rectangle and each grid line one line.
TEST_P(SvgPlot, PolylinePointsAreTheDrawnPoints)
{
    auto const curve = GappedCurve(GetParam());
    PlotLayout layout;
    auto const svg = Svg(96, { 400, 240 }, [&](CDC& dc) { layout = DrawPlot(dc, CRect { 20, 10, 420, 250 }, curve); });
    ASSERT_TRUE(QSvgRenderer(svg).isValid());
    auto const shapes = ParseSvgShapes(svg);

    ASSERT_EQ(shapes.rects.size(), 1u);
    EXPECT_EQ(shapes.images, 0);
    // 96 dpi: a hundredth of an inch is 0.96 units; the frame is 350 x 200.
    EXPECT_NEAR(shapes.rects[0].width(), 336, 1e-3);
    EXPECT_NEAR(shapes.rects[0].height(), 192, 1e-3);
    EXPECT_NEAR(shapes.rects[0].left(), 20 + 15 * 0.96, 1e-3);
    EXPECT_NEAR(layout.unitsX, 0.96, 1e-12);
    EXPECT_NEAR(layout.unitsY, -0.96, 1e-12);

    // 5 + 8 grid lines, then the curve's two stretches.
    ASSERT_EQ(shapes.polylines.size(), 15u);
    auto const& first = shapes.polylines[13];
    auto const& second = shapes.polylines[14];
    ASSERT_EQ(first.size(), 101u); // the frame's corner, then samples 0 to 99
    ASSERT_EQ(second.size(), 185u); // samples 150 to 334
    int const nearEdge = GetParam() == PlotRequest::Placement::Bottom ? 15 : -21;
    EXPECT_NEAR(first[0].x(), layout.DeviceX(15), 1e-3);
    EXPECT_NEAR(first[0].y(), layout.DeviceY(nearEdge), 1e-3);
    auto const expectDrawn = [&](QPointF point, int n) {
        EXPECT_NEAR(point.x(), layout.DeviceX(15 + n), 1e-3) << n;
        EXPECT_NEAR(point.y(), layout.DeviceY(std::trunc(*curve.values[std::size_t(n)])), 1e-3) << n;
    };
    for (int n = 0; n < 100; ++n)
        expectDrawn(first[std::size_t(n) + 1], n);
    for (int n = 150; n <= kLastSample; ++n)
        expectDrawn(second[std::size_t(n - 150)], n);
}

INSTANTIATE_TEST_SUITE_P(Placements, SvgPlot, testing::Values(PlotRequest::Placement::Bottom, PlotRequest::Placement::Top),
    [](auto const& info) { return info.param == PlotRequest::Placement::Bottom ? "Bottom" : "Top"; });

// Logical units follow the target's resolution: at 1200 dpi the 3.5-inch
// frame is 4200 units wide, and the thinnest pen one 96-dpi pixel (12.5 units).
TEST(DeviceResolution, FrameKeepsItsSizeInInchesOnA1200DpiDevice)
{
    auto const curve = GappedCurve(PlotRequest::Placement::Bottom);
    PlotLayout layout;
    auto const svg = Svg(1200, { 5000, 3000 }, [&](CDC& dc) {
        EXPECT_EQ(dc.DeviceDotsPerInch(), 1200);
        layout = DrawPlot(dc, CRect { 0, 0, 5000, 3000 }, curve);
    });
    auto const shapes = ParseSvgShapes(svg);
    ASSERT_EQ(shapes.rects.size(), 1u);
    EXPECT_NEAR(shapes.rects[0].width(), 4200, 1e-3);
    EXPECT_NEAR(shapes.rects[0].height(), 2400, 1e-3);
    EXPECT_EQ(layout.frame.Width(), 4200);
    for (double width : shapes.strokeWidths)
        EXPECT_NEAR(width, 12.5, 1e-9);
}

// On an image of 192 dpi the same plot is twice the size of one at 96 dpi:
// the frame's left edge, 15 hundredths in, lands on column 28.8 -> 29.
TEST(DeviceResolution, ImageOfItsOwnDensity)
{
    QImage image(800, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(192 / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(192 / 0.0254)));
    PlotLayout layout;
    {
        QPainter painter(&image);
        auto dc = CDC::ForDevice(&painter);
        layout = DrawPlot(*dc, CRect { 0, 0, 800, 480 }, GappedCurve(PlotRequest::Placement::Bottom));
    }
    EXPECT_NEAR(layout.unitsX, 1.92, 1e-12);
    EXPECT_EQ(layout.frame.left, 29);
    EXPECT_EQ(layout.frame.Width(), 672);
    int const midRow = (layout.frame.top + layout.frame.bottom) / 2 + 5;
    EXPECT_EQ(image.pixel(layout.frame.left + 40, midRow), qRgb(192, 192, 192));
    EXPECT_EQ(image.pixel(layout.frame.left - 3, midRow), qRgb(255, 255, 255));
    EXPECT_EQ(QColor(image.pixel(layout.frame.left, midRow)).lightness(), 0);
}

// The device context gives the painter back as it found it.
TEST(DeviceResolution, PainterStateRestored)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::green);
    {
        auto dc = CDC::ForDevice(&painter);
        dc->SetMapMode(MM_LOENGLISH);
        dc->Rectangle(0, 0, 50, -50);
    }
    EXPECT_EQ(painter.pen(), QPen(Qt::red, 3));
    EXPECT_EQ(painter.brush(), QBrush(Qt::green));
}

// ---- Circuit pictures --------------------------------------------------------

double MeanDifference(QImage const& a, QImage const& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QColor const p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    return total / (3.0 * a.width() * a.height());
}

// A picture drawn into an SVG stays vectors (no embedded bitmap) and, drawn
// back at its own size, looks like the picture shown on the screen.
TEST(CircuitPictureOnADevice, SvgIsVectorsOfThePictureShown)
{
    for (unsigned picture : { 139u, 147u }) {
        SCOPED_TRACE(picture);
        auto const svg = Svg(96, { 300, 221 }, [&](CDC& dc) { DrawCircuitPicture(dc, CRect { 0, 0, 300, 221 }, picture); });
        auto const shapes = ParseSvgShapes(svg);
        EXPECT_EQ(shapes.images, 0);
        EXPECT_GT(shapes.paths + int(shapes.polylines.size()) + int(shapes.rects.size()), 10);

        QImage drawn(300, 221, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        QSvgRenderer(svg).render(&painter);
        painter.end();
        QImage const shown = LoadBitmap(int(picture)).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), drawn.size());
        EXPECT_LT(MeanDifference(drawn, shown), 2.0); // edges anti-aliased differently
    }
}

// Into a target of another shape the picture keeps its proportions, centred.
TEST(CircuitPictureOnADevice, KeepsItsProportionsCentred)
{
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        auto dc = CDC::ForDevice(&painter);
        DrawCircuitPicture(*dc, CRect { 0, 0, 600, 600 }, 147);
    }
    // 600 x 442 in the middle: white above and below, the blue ground inside.
    EXPECT_EQ(image.pixel(300, 70), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, 530), qRgb(255, 255, 255));
    EXPECT_GT(QColor(image.pixel(5, 85)).blue(), 200);
    EXPECT_LT(QColor(image.pixel(5, 85)).red(), 60);
}

enum : int { IDD_PICTURE_TEST = 9103, IDC_PLACEHOLDER = 1039 };
constexpr ControlTemplate kControls[] = {
    { IDC_PLACEHOLDER, ControlKind::Static, nullptr, 7, 28, 202, 137, ControlStyle::Border },
};
DialogTemplate const kPictureTemplate { IDD_PICTURE_TEST, "Pictures", 430, 310, true, 8, kControls };

TEST(CircuitPictureOnADevice, PlaceholderRemembersItsPicture)
{
    ScopedTestTemplates templates { &kPictureTemplate };
    CDialog dialog { IDD_PICTURE_TEST };
    dialog.Create();
    EXPECT_EQ(PictureOnPlaceholder(dialog, IDC_PLACEHOLDER), std::nullopt);
    ShowCircuitPicture(dialog, IDC_PLACEHOLDER, 141);
    EXPECT_EQ(PictureOnPlaceholder(dialog, IDC_PLACEHOLDER), 141u);
    ShowCircuitPicture(dialog, IDC_PLACEHOLDER, 99999); // no such picture: nothing changes
    EXPECT_EQ(PictureOnPlaceholder(dialog, IDC_PLACEHOLDER), 141u);
    dialog.EndDialog(IDCANCEL);
}

}
