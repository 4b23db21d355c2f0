// PlotCurve and ShowCircuitPicture on a dialog with one curve panel and one
// picture placeholder, read back from the images the controls keep.
//
// At 96 dpi (the offscreen screen) the panel of 205 x 118 dialog units has a
// client area of 308 x 192 pixels, and a hundredth of an inch is 0.8125
// pixel, rounded to the nearest pixel. The plot frame then covers columns 12
// to 297 and rows 17 to 180 in both placements.

#include "drawing/circuit_picture.h"
#include "drawing/plot_curve.h"
#include "drawing/scaled_axes.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

enum : int { IDD_DRAWING_TEST = 9101, IDC_PICTURE = 1039, IDC_PANEL = 1041 };

using Placement = PlotRequest::Placement;

constexpr ControlTemplate kControls[] = {
    { IDC_PICTURE, ControlKind::Static, nullptr, 7, 28, 202, 137, ControlStyle::Border },
    { IDC_PANEL, ControlKind::BlackFrame, nullptr, 7, 185, 205, 118 },
};

DialogTemplate const kDrawingTemplate { IDD_DRAWING_TEST, "Drawing", 430, 310, true, 8, kControls };

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kGrey = 0xffc0c0c0;

constexpr int kGridColumns[] = { 12, 53, 93, 134, 175, 215, 256, 297 };

// Where a plot point lands: from the bottom-left corner of the 192-pixel-high
// client area, or from its top-left corner.
QPoint PlotPixel(Placement placement, int x, int y)
{
    double const originRow = placement == Placement::Bottom ? 192 : 0;
    return { int(std::floor(x * 0.8125 + 0.5)), int(std::floor(originRow - y * 0.8125 + 0.5)) };
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog.Create();
        ASSERT_EQ(LoEnglishToPixels(16), 13.0) << "the pixel positions below assume a 96 dpi screen";
        CRect client;
        m_dialog.GetDlgItem(IDC_PANEL)->GetClientRect(&client);
        ASSERT_EQ(client.Width(), 308);
        ASSERT_EQ(client.Height(), 192);
        m_dialog.GetDlgItem(IDC_PICTURE)->GetClientRect(&client);
        ASSERT_EQ(client.Width(), 301);
        ASSERT_EQ(client.Height(), 221);
    }
    void TearDown() override { m_dialog.EndDialog(IDCANCEL); }

    StaticControl& Control(int id) { return *dynamic_cast<StaticControl*>(m_dialog.GetDlgItem(id)->Widget()); }
    QImage const& Panel() { return Control(IDC_PANEL).BackingImage(); }
    QImage const& Placeholder() { return Control(IDC_PICTURE).BackingImage(); }

    void Plot(Placement placement, std::function<double(int)> curve, int firstSample = 0)
    {
        PlotCurve(m_dialog, { IDC_PANEL, placement, firstSample, std::move(curve) });
    }

    bool IsBlack(QPoint pixel) { return Panel().pixel(pixel) == kBlack; }

    ScopedTestTemplates m_templates { &kDrawingTemplate };
    CDialog m_dialog { IDD_DRAWING_TEST };
};

double Zigzag(int n) { return n % 2 ? 140.7 : 100.7; }

// ---- The plot frame and its grid ------------------------------------------

struct GridCase {
    Placement placement;
    std::vector<int> rows; // the horizontal grid lines, in drawing order
    double curveOffPanel;  // a curve value that keeps the curve off the frame
};

void PrintTo(GridCase const& c, std::ostream* out) { *out << (c.placement == Placement::Bottom ? "bottom" : "top"); }

class PlotFrame : public DrawingTest, public ::testing::WithParamInterface<GridCase> { };

// The grey frame with its outline and 13 grid lines one pixel wide. The frame
// is the same in both placements because the client area is 236 units high;
// the middle line falls on different rows through rounding alone.
TEST_P(PlotFrame, GreyFrameWithOnePixelGrid)
{
    auto const& grid = GetParam();
    Plot(grid.placement, [&](int) { return grid.curveOffPanel; });
    QImage const& image = Panel();
    for (int row : grid.rows)
        for (int x = 12; x <= 296; ++x)
            ASSERT_EQ(image.pixel(x, row), kBlack) << "grid row " << row << " at column " << x;
    for (int column : kGridColumns)
        for (int y = 18; y <= 179; ++y)
            ASSERT_EQ(image.pixel(column, y), kBlack) << "grid column " << column << " at row " << y;
    // The rectangle's own right and bottom outline lie one pixel inside the last grid lines.
    for (int y = 17; y <= 179; ++y)
        EXPECT_EQ(image.pixel(296, y), kBlack) << y;
    for (int x = 12; x <= 296; ++x)
        EXPECT_EQ(image.pixel(x, 179), kBlack) << x;

    std::vector<int> rows = grid.rows;
    std::ranges::sort(rows);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        for (std::size_t c = 0; c + 1 < std::size(kGridColumns); ++c) {
            QPoint const centre((kGridColumns[c] + kGridColumns[c + 1]) / 2, (rows[r] + rows[r + 1]) / 2);
            EXPECT_EQ(image.pixel(centre), kGrey) << "cell at " << centre.x() << "," << centre.y();
            // Lines are one pixel wide: the pixels beside them are grey.
            EXPECT_EQ(image.pixel(centre.x(), rows[r] + 1), kGrey) << centre.x() << "," << rows[r] + 1;
            EXPECT_EQ(image.pixel(kGridColumns[c] + 1, centre.y()), kGrey) << kGridColumns[c] + 1;
        }
    // Nothing is drawn just outside the frame (column 12 carries the start of the curve).
    for (int x = 20; x <= 290; ++x) {
        EXPECT_EQ(qAlpha(image.pixel(x, 16)), 0) << x;
        EXPECT_EQ(qAlpha(image.pixel(x, 181)), 0) << x;
    }
    for (int y = 20; y <= 170; ++y) {
        EXPECT_EQ(qAlpha(image.pixel(11, y)), 0) << y;
        EXPECT_EQ(qAlpha(image.pixel(298, y)), 0) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, PlotFrame,
    ::testing::Values(GridCase { Placement::Bottom, { 180, 139, 99, 58, 17 }, -100 },
        GridCase { Placement::Top, { 17, 58, 98, 139, 180 }, 100 }),
    [](auto const& info) { return info.param.placement == Placement::Bottom ? "Bottom" : "Top"; });

// ---- The curve -------------------------------------------------------------

// One point per sample at x = 15 + n; the last point, x = 349, ends the last
// segment and so is not itself drawn.
TEST_F(DrawingTest, CurvePassesThroughEverySamplePoint)
{
    Plot(Placement::Bottom, Zigzag);
    for (int n = 0; n < kLastSample; ++n)
        ASSERT_TRUE(IsBlack(PlotPixel(Placement::Bottom, 15 + n, int(Zigzag(n))))) << "sample " << n;
    int const lastColumn = PlotPixel(Placement::Bottom, 15 + kLastSample, 0).x();
    for (int x = lastColumn + 1; x <= 295; ++x)
        for (int y = 60; y <= 120; ++y) {
            if (y != 99) {
                ASSERT_NE(Panel().pixel(x, y), kBlack) << x << "," << y;
            }
        }
}

// The polyline starts at the frame's corner; a curve above the frame is drawn
// above it, up to the last point's column.
TEST_F(DrawingTest, CurveStartsAtTheCornerAndIsNotClippedToTheFrame)
{
    Plot(Placement::Bottom, [](int) { return 230.0; }); // row 5, above the frame's top row 17
    for (int y = 5; y <= 180; ++y)
        EXPECT_TRUE(IsBlack({ 12, y })) << "start segment at row " << y;
    EXPECT_FALSE(IsBlack({ 12, 4 }));
    for (int x = 12; x <= 283; ++x)
        EXPECT_TRUE(IsBlack({ x, 5 })) << x;
    EXPECT_FALSE(IsBlack({ 284, 5 }));

    // A value far off the panel that still fits an int: both segments of
    // that sample run off the top of the panel.
    Plot(Placement::Bottom, [](int n) { return n == 110 ? 2e9 : 100.0; });
    for (int y = 0; y <= 110; ++y) {
        EXPECT_TRUE(IsBlack({ 101, y })) << y;
        EXPECT_TRUE(IsBlack({ 102, y })) << y;
    }
}

struct TruncationCase {
    Placement placement;
    double value;
    int drawnRow; // the row of the value truncated toward zero
    int otherRow; // the row of the value rounded or floored instead
};

void PrintTo(TruncationCase const& c, std::ostream* out)
{
    *out << (c.placement == Placement::Bottom ? "bottom " : "top ") << c.value;
}

class CurveTruncation : public DrawingTest, public ::testing::WithParamInterface<TruncationCase> { };

TEST_P(CurveTruncation, ValuesAreTruncatedTowardZero)
{
    auto const& c = GetParam();
    Plot(c.placement, [&](int) { return c.value; });
    EXPECT_TRUE(IsBlack({ 150, c.drawnRow }));
    EXPECT_FALSE(IsBlack({ 150, c.otherRow }));
}

INSTANTIATE_TEST_SUITE_P(Values, CurveTruncation,
    ::testing::Values(TruncationCase { Placement::Top, -217.69, 176, 177 }, // -217, not -218
        TruncationCase { Placement::Bottom, 208.9, 23, 22 },                 // 208, not 209
        TruncationCase { Placement::Top, -30.5, 24, 25 }));                  // -30, not -31

// A sample that cannot become a coordinate leaves a gap: the curve resumes at
// the next sample without a line to a wild point.
class UndrawableSample : public DrawingTest, public ::testing::WithParamInterface<double> { };

TEST_P(UndrawableSample, LeavesAGapAndNothingElse)
{
    double const bad = GetParam();
    Plot(Placement::Bottom, [&](int n) { return n == 160 ? bad : 100.0; });
    int const row = PlotPixel(Placement::Bottom, 0, 100).y();
    ASSERT_EQ(row, 111);
    // Samples 158 and 159 share column 141; 160 would be 142; 161 is 143.
    EXPECT_TRUE(IsBlack({ 140, row }));
    EXPECT_FALSE(IsBlack({ 141, row }));
    EXPECT_FALSE(IsBlack({ 142, row }));
    EXPECT_TRUE(IsBlack({ 143, row }));

    std::vector<int> const lineRows { row, 17, 58, 99, 139, 179, 180 };
    std::vector<int> lineColumns(std::begin(kGridColumns), std::end(kGridColumns));
    lineColumns.push_back(296);
    QImage const& image = Panel();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kBlack) {
                ASSERT_TRUE(std::ranges::count(lineRows, y) || std::ranges::count(lineColumns, x))
                    << "stray pixel at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Values, UndrawableSample,
    ::testing::Values(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e300, 3e9, -3e9, 2147483648.0));

TEST_F(DrawingTest, PressingTwiceLeavesTheSamePlot)
{
    Plot(Placement::Top, [](int n) { return -Zigzag(n); });
    QImage const first = Panel().copy();
    Plot(Placement::Top, [](int n) { return -Zigzag(n); });
    EXPECT_EQ(Panel(), first);
}

// A fitted plot replaces the whole panel: after a lab plot whose curve ran
// far outside the frame in either placement, nothing is left outside the new
// frame, and its own curve stays inside it.
TEST_P(PlotFrame, FittedPlotLeavesNoInkOutsideItsFrame)
{
    Plot(GetParam().placement, [](int n) { return (n % 2 ? 1 : -1) * 400.0; });
    std::vector<double> values;
    for (int n = 0; n <= kLastSample; ++n)
        values.push_back(-5 + 15 * (1 - std::exp(-n / 60.0)));
    PlotFittedCurve(m_dialog, IDC_PANEL, FittedTimeCurve(values, 1e-4, { "u_C", "V", "电容电压" }));

    auto const layout = LayoutOnPanel(m_dialog, IDC_PANEL);
    ASSERT_TRUE(layout);
    QRect const frame(QPoint(layout->frame.left, layout->frame.top), QPoint(layout->frame.right, layout->frame.bottom));
    QImage const& image = Panel();
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            bool const ink = qAlpha(image.pixel(x, y)) != 0;
            if (frame.contains(x, y))
                inside += ink;
            else
                ASSERT_FALSE(ink) << "ink outside the frame at " << x << "," << y;
        }
    EXPECT_GT(inside, 0);
}

// The numbers on a fitted plot's axes: the value of each horizontal grid line
// with the unit on the top one, the time of each inner vertical line with the
// unit on the last, one SI prefix per axis; written inside the frame, in black.
TEST_F(DrawingTest, FittedPlotWritesRoundNumbersOnBothAxes)
{
    // -5 V rising toward 10 V: cells of 5 V from -5 to 15 V; a time cell of
    // 50 samples of 0.1 ms is 5 ms.
    std::vector<double> values;
    for (int n = 0; n <= kLastSample; ++n)
        values.push_back(10 - 15 * std::exp(-n / 60.0));
    auto const curve = FittedTimeCurve(values, 1e-4, { "u_C", "V", "电容电压" });
    std::vector<std::string> texts;
    for (auto const& number : AxisNumbers(curve)) {
        texts.push_back(number.text);
        EXPECT_GE(number.x, kPlotFrameLeft);
        EXPECT_LT(number.x, kPlotFrameRight);
        EXPECT_GE(number.y, 15);
        EXPECT_LE(number.y, 215);
    }
    EXPECT_EQ(texts,
        (std::vector<std::string> { "−5", "0", "5", "10", "15 V", "5", "10", "15", "20", "25", "30 ms" }));

    // The lab's own plots have no round grid to number.
    PlottedCurve lab;
    lab.scale = curve.scale;
    EXPECT_TRUE(AxisNumbers(lab).empty());

    // Drawn: the top row's number darkens the grey just below the top-left corner.
    PlotFittedCurve(m_dialog, IDC_PANEL, curve);
    int dark = 0;
    for (int y = 19; y < 30; ++y)
        for (int x = 14; x < 40; ++x)
            dark += qGray(Panel().pixel(x, y)) < 96;
    EXPECT_GT(dark, 5);
}

// The panel shows the plot on every repaint, with its own black frame on top.
TEST_F(DrawingTest, PanelShowsThePlotInsideItsFrame)
{
    Plot(Placement::Bottom, Zigzag);
    QImage const shown = Control(IDC_PANEL).grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), kBlack);
    EXPECT_EQ(shown.pixel(0, 100), kBlack);
    EXPECT_EQ(shown.pixel(32, 37), kGrey);
    EXPECT_NE(shown.pixel(5, 100), kGrey);
    EXPECT_NE(shown.pixel(5, 100), kBlack);
}

// PlotCurve asks for samples first..334 in order, holding exactly one device
// context, one pen and one brush meanwhile, and gives them all back.
TEST_F(DrawingTest, PlotAsksEverySampleOnceAndGivesEverythingBack)
{
    ASSERT_EQ(LiveGdiObjects(), GdiCounts {});
    std::vector<int> asked;
    std::vector<GdiCounts> held;
    Plot(Placement::Bottom,
        [&](int n) {
            asked.push_back(n);
            held.push_back(LiveGdiObjects());
            return 50.0;
        },
        1);
    ASSERT_EQ(asked.size(), 334u);
    for (std::size_t i = 0; i < asked.size(); ++i)
        ASSERT_EQ(asked[i], int(i) + 1);
    GdiCounts const duringPlot { .windowDCs = 1, .memoryDCs = 0, .pens = 1, .brushes = 1, .bitmaps = 0 };
    EXPECT_EQ(held.front(), duringPlot);
    EXPECT_EQ(LiveGdiObjects(), GdiCounts {});

    for (int press = 0; press < 20; ++press) {
        Plot(press % 2 ? Placement::Top : Placement::Bottom, Zigzag);
        ShowCircuitPicture(m_dialog, IDC_PICTURE, 139 + press % 8);
    }
    EXPECT_EQ(LiveGdiObjects(), GdiCounts {});
}

// ---- Circuit pictures ------------------------------------------------------

class CircuitPicture : public DrawingTest, public ::testing::WithParamInterface<unsigned> { };

// The picture's top-left pixel lands on the placeholder's top-left client
// pixel, unscaled; its last row (220) and the client area's last column (300)
// stay as they were.
TEST_P(CircuitPicture, PaintedFromTheTopLeftClientPixelWithoutItsLastRow)
{
    unsigned const id = GetParam();
    QImage const picture = LoadBitmap(int(id)).toImage();
    ASSERT_EQ(picture.size(), QSize(300, 221));
    ShowCircuitPicture(m_dialog, IDC_PICTURE, id);
    QImage const& image = Placeholder();
    ASSERT_EQ(image.size(), QSize(301, 221));
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(image.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    for (int x = 0; x < 301; ++x)
        ASSERT_EQ(qAlpha(image.pixel(x, 220)), 0) << "row 220 at column " << x;
    for (int y = 0; y < 221; ++y)
        ASSERT_EQ(qAlpha(image.pixel(300, y)), 0) << "column 300 at row " << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, CircuitPicture, ::testing::Range(139u, 147u));

// Every click paints the picture anew; another picture covers the previous one
// completely, and the placeholder shows it inside its border.
TEST_F(DrawingTest, PictureRepaintedAndReplaced)
{
    ShowCircuitPicture(m_dialog, IDC_PICTURE, 145);
    QImage const first = Placeholder().copy();
    ShowCircuitPicture(m_dialog, IDC_PICTURE, 145);
    EXPECT_EQ(Placeholder(), first);
    ShowCircuitPicture(m_dialog, IDC_PICTURE, 146);
    EXPECT_NE(Placeholder(), first);
    ShowCircuitPicture(m_dialog, IDC_PICTURE, 145);
    EXPECT_EQ(Placeholder(), first);

    QImage const shown = Control(IDC_PICTURE).grab().toImage();
    QImage const picture = LoadBitmap(145).toImage();
    for (int y = 0; y < 220; y += 7)
        for (int x = 0; x < 300; x += 7)
            ASSERT_EQ(shown.pixel(x + 1, y + 1), picture.pixel(x, y)) << x << "," << y;
}

}

// ---- The program's icon ----------------------------------------------------

struct IconCase {
    int size;
    QIcon::Mode mode;
};

class ProgramIcon : public ::testing::TestWithParam<IconCase> { };

// The framework draws the icon itself rather than through Qt's SVG icon
// plugin; every size and mode the window system or a dialog asks for comes
// out exactly as the plugin draws it.
TEST_P(ProgramIcon, DrawnAsQtsSvgIconEngineDrawsIt)
{
    auto const [size, mode] = GetParam();
    QIcon const ours = LoadIcon(IDR_MAINFRAME);
    QIcon const qts(QStringLiteral(":/icon/drel.svg"));
    ASSERT_FALSE(qts.isNull()) << "Qt's SVG icon plugin is missing";
    QImage const expected = qts.pixmap(QSize(size, size), mode).toImage();
    QImage const drawn = ours.pixmap(QSize(size, size), mode).toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(ours.actualSize(QSize(size, size), mode), qts.actualSize(QSize(size, size), mode));
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(SizesAndModes, ProgramIcon,
    ::testing::Values(IconCase { 16, QIcon::Normal }, IconCase { 32, QIcon::Normal }, IconCase { 48, QIcon::Normal },
        IconCase { 64, QIcon::Normal }, IconCase { 128, QIcon::Normal }, IconCase { 32, QIcon::Disabled },
        IconCase { 32, QIcon::Selected }, IconCase { 40, QIcon::Active }));

// ---- Borders drawn by the control itself -----------------------------------

// A static control with a border and a curve panel's black frame, drawn with
// fills, give exactly the pixels of Qt's plain box frame and of a one-pixel
// pen's outline, enabled or not, with and without a picture inside.
class ControlBorder : public ::testing::TestWithParam<bool> { };

TEST_P(ControlBorder, SamePixelsAsQtsPlainBoxAndPenOutline)
{
    bool const enabled = GetParam();
    QWidget parent;
    parent.setEnabled(enabled);
    ControlTemplate const bordered { 1040, ControlKind::Static, "", 7, 28, 202, 137, ControlStyle::Border };
    auto* control = static_cast<StaticControl*>(CreateControl(bordered, &parent, parent.font()));
    QLabel reference(&parent);
    reference.setFrameStyle(QFrame::Box | QFrame::Plain);
    reference.setLineWidth(1);
    reference.setGeometry(control->geometry());
    EXPECT_EQ(control->contentsRect(), reference.contentsRect());
    EXPECT_EQ(control->grab().toImage(), reference.grab().toImage());

    // A picture inside the border leaves it as it was.
    control->BackingImage().fill(QColor(0, 100, 252));
    QImage const drawn = control->grab().toImage();
    QImage expected = reference.grab().toImage();
    QPainter(&expected).fillRect(reference.contentsRect(), QColor(0, 100, 252));
    EXPECT_EQ(drawn, expected);

    ControlTemplate const panel { 1041, ControlKind::BlackFrame, "", 7, 170, 205, 118 };
    auto* frame = static_cast<StaticControl*>(CreateControl(panel, &parent, parent.font()));
    QImage outline(frame->size(), QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    painter.setPen(Qt::black);
    painter.drawRect(frame->rect().adjusted(0, 0, -1, -1));
    painter.end();
    QImage framed(frame->size(), QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    frame->render(&framed, {}, {}, QWidget::DrawChildren);
    EXPECT_EQ(framed, outline);
}

INSTANTIATE_TEST_SUITE_P(EnabledOrNot, ControlBorder, ::testing::Bool());
