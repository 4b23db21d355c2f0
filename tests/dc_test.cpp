// The device context on plain images: what Rectangle, LineTo and BitBlt cover
// pixel by pixel, the MM_LOENGLISH mapping, dense (high-dpi) surfaces, and the
// count of live device contexts and drawing objects.

#include "platform/dc.h"
#include "platform/dialog_units.h"
#include "platform/resources.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

struct Fill {
    QRect rect;
    QRgb colour;
};

QImage BlankImage(int width, int height, qreal pixelRatio = 1.0)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

QImage Painted(QImage image, std::vector<Fill> const& fills)
{
    for (auto const& fill : fills)
        for (int y = fill.rect.top(); y <= fill.rect.bottom(); ++y)
            for (int x = fill.rect.left(); x <= fill.rect.right(); ++x)
                image.setPixel(x, y, fill.colour);
    return image;
}

// The pixels that differ, for a readable failure.
std::string Differences(QImage const& actual, QImage const& expected)
{
    std::string text;
    int shown = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && shown++ < 12)
                text += QStringLiteral("(%1,%2) is %3, expected %4; ")
                            .arg(x).arg(y).arg(actual.pixel(x, y), 8, 16, QChar('0'))
                            .arg(expected.pixel(x, y), 8, 16, QChar('0')).toStdString();
    return text;
}

struct DrawingCase {
    char const* name;
    std::function<void(CDC&)> draw;
    std::vector<Fill> expected;
};

void PrintTo(DrawingCase const& c, std::ostream* out) { *out << c.name; }

class DeviceContextDrawing : public ::testing::TestWithParam<DrawingCase> { };

// Rectangles and lines keep the ends the lab's drawing code counts on: a
// rectangle covers left..right-1 and top..bottom-1, a line stops one pixel
// short of its end, and one-pixel pens are one pixel wide.
TEST_P(DeviceContextDrawing, CoversExactlyTheseDevicePixels)
{
    auto const& drawing = GetParam();
    QImage image = BlankImage(20, 20);
    QImage const blank = image;
    {
        CDC dc(&image);
        drawing.draw(dc);
    }
    QImage const expected = Painted(blank, drawing.expected);
    EXPECT_EQ(image, expected) << Differences(image, expected);
}

INSTANTIATE_TEST_SUITE_P(MmText, DeviceContextDrawing,
    ::testing::Values(
        DrawingCase { "rectangle with pen and brush",
            [](CDC& dc) {
                CPen pen;
                pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
                CBrush brush;
                brush.CreateSolidBrush(RGB(255, 0, 0));
                CPen* oldPen = dc.SelectObject(&pen);
                CBrush* oldBrush = dc.SelectObject(&brush);
                dc.Rectangle(2, 3, 7, 9);
                dc.SelectObject(oldPen);
                dc.SelectObject(oldBrush);
            },
            { { QRect(2, 3, 5, 6), kBlue }, { QRect(3, 4, 3, 4), kRed } } },
        DrawingCase { "rectangle given by its other corners",
            [](CDC& dc) { dc.Rectangle(7, 9, 2, 3); },
            // The default pen and brush: black and white.
            { { QRect(2, 3, 5, 6), kBlack }, { QRect(3, 4, 3, 4), kWhite } } },
        DrawingCase { "horizontal line", [](CDC& dc) { dc.MoveTo(1, 1); dc.LineTo(6, 1); },
            { { QRect(1, 1, 5, 1), kBlack } } },
        DrawingCase { "upward line", [](CDC& dc) { dc.MoveTo(3, 9); dc.LineTo(3, 4); },
            { { QRect(3, 5, 1, 5), kBlack } } },
        DrawingCase { "diagonal line from the origin", [](CDC& dc) { dc.LineTo(4, 4); },
            { { QRect(0, 0, 1, 1), kBlack }, { QRect(1, 1, 1, 1), kBlack }, { QRect(2, 2, 1, 1), kBlack },
                { QRect(3, 3, 1, 1), kBlack } } },
        // Nearest pixel per column, halves rounded upward: 2, 2, 3, 3, 3, 3, 4, 4.
        DrawingCase { "shallow line", [](CDC& dc) { dc.MoveTo(1, 2); dc.LineTo(9, 4); },
            { { QRect(1, 2, 2, 1), kBlack }, { QRect(3, 3, 4, 1), kBlack }, { QRect(7, 4, 2, 1), kBlack } } },
        // Per row x = 5 for y = 2 to 5, 6 for y = 6 to 9; a 3-pixel square around each pixel.
        DrawingCase { "steep line with a wide pen",
            [](CDC& dc) {
                CPen pen;
                pen.CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
                CPen* oldPen = dc.SelectObject(&pen);
                dc.MoveTo(5, 2);
                dc.LineTo(6, 10);
                dc.SelectObject(oldPen);
            },
            { { QRect(4, 1, 3, 6), kBlack }, { QRect(5, 5, 3, 6), kBlack } } },
        DrawingCase { "polyline: each joint drawn once by the segment leaving it",
            [](CDC& dc) { dc.MoveTo(2, 2); dc.LineTo(5, 2); dc.LineTo(5, 6); dc.LineTo(2, 6); },
            { { QRect(2, 2, 3, 1), kBlack }, { QRect(5, 2, 1, 4), kBlack }, { QRect(3, 6, 3, 1), kBlack } } },
        DrawingCase { "line of no length", [](CDC& dc) { dc.MoveTo(5, 5); dc.LineTo(5, 5); }, {} },
        DrawingCase { "lines and rectangles clipped at the surface's edge",
            [](CDC& dc) { dc.MoveTo(-5, 18); dc.LineTo(30, 18); dc.Rectangle(17, -3, 25, 2); },
            { { QRect(0, 18, 20, 1), kBlack }, { QRect(17, 0, 3, 1), kWhite }, { QRect(17, 0, 1, 2), kBlack },
                { QRect(17, 1, 3, 1), kBlack } } }),
    [](auto const& info) {
        std::string name;
        for (char const* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

// Hundredths of an inch at 96 dpi: 16 units are 13 pixels, y grows upward
// from the viewport origin.
TEST(DeviceContext, LoEnglishTurnsYUpwardFromTheViewportOrigin)
{
    ASSERT_EQ(LoEnglishToPixels(16), 13.0) << "the offscreen screen is expected at 96 dpi";
    QImage image = BlankImage(40, 120);
    QImage const blank = image;
    {
        CDC dc(&image);
        EXPECT_EQ(dc.SetMapMode(MM_LOENGLISH), MM_TEXT);
        EXPECT_EQ(dc.SetViewportOrg(0, 100), (CPoint { 0, 0 }));
        dc.MoveTo(0, 0);
        dc.LineTo(16, 0);
        dc.LineTo(16, 32);
    }
    QImage const expected = Painted(blank, { { QRect(0, 100, 13, 1), kBlack }, { QRect(13, 75, 1, 26), kBlack } });
    EXPECT_EQ(image, expected) << Differences(image, expected);
}

// On a surface of device pixel ratio 2 a device unit covers 2 x 2 pixels, but
// a one-pixel pen stays one surface pixel wide.
TEST(DeviceContext, DenseSurfaceKeepsOnePixelLines)
{
    QImage image = BlankImage(40, 40, 2.0);
    QImage const blank = image;
    {
        CDC dc(&image);
        dc.MoveTo(1, 5);
        dc.LineTo(10, 5);
        dc.Rectangle(12, 1, 15, 4);
    }
    QImage const expected = Painted(blank,
        { { QRect(2, 10, 18, 1), kBlack }, { QRect(24, 2, 6, 6), kBlack }, { QRect(25, 3, 4, 4), kWhite } });
    EXPECT_EQ(image, expected) << Differences(image, expected);
}

// BitBlt copies pixel for pixel what lies both on the bitmap and on the
// destination, and leaves the rest of the destination as it was.
TEST(DeviceContext, BitBltCopiesOnlyWhatTheBitmapHas)
{
    QImage const picture = LoadBitmap(139).toImage();
    ASSERT_EQ(picture.size(), QSize(300, 221));
    QImage image = BlankImage(40, 30);
    QImage expected = image;
    {
        CDC window(&image);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(139));
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&window));
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        // Half of this source rectangle lies right of the picture.
        EXPECT_TRUE(window.BitBlt(2, 3, 10, 5, &memory, 295, 100, SRCCOPY));
        // Most of this one lies beyond the destination's corner.
        EXPECT_TRUE(window.BitBlt(35, 25, 10, 10, &memory, 0, 0, SRCCOPY));
        memory.SelectObject(oldBitmap);
    }
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            expected.setPixel(2 + x, 3 + y, picture.pixel(295 + x, 100 + y));
            expected.setPixel(35 + x, 25 + y, picture.pixel(x, y));
        }
    EXPECT_EQ(image, expected) << Differences(image, expected);
}

// A picture loaded for a screen of ratio 1 and copied to a surface of ratio 2
// keeps its size in device units: each picture pixel covers 2 x 2 pixels.
TEST(DeviceContext, BitBltOntoADenserSurfaceScalesByTheRatio)
{
    QImage const picture = LoadBitmap(145).toImage();
    QImage image = BlankImage(20, 20, 2.0);
    {
        CDC window(&image);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(145));
        CDC memory;
        memory.CreateCompatibleDC(&window);
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        window.BitBlt(0, 0, 10, 10, &memory, 100, 100, SRCCOPY);
        memory.SelectObject(oldBitmap);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(image.pixel(x, y), picture.pixel(100 + x / 2, 100 + y / 2)) << x << "," << y;
}

// Every device context and drawing object is counted while it lives; a
// selected bitmap cannot be given back, and destructors give back the rest.
TEST(DeviceContext, LiveObjectsAreCountedUntilGivenBack)
{
    ASSERT_EQ(LiveGdiObjects(), GdiCounts {});
    {
        QImage image = BlankImage(10, 10);
        CDC window(&image);
        CDC memory;
        memory.CreateCompatibleDC(&window);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(139));
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush brush;
        brush.CreateSolidBrush(RGB(192, 192, 192));
        EXPECT_EQ(LiveGdiObjects(), (GdiCounts { 1, 1, 1, 1, 1 }));

        CBitmap* defaultBitmap = memory.SelectObject(&bitmap);
        ASSERT_NE(defaultBitmap, nullptr);
        EXPECT_FALSE(bitmap.DeleteObject()) << "a bitmap selected into a memory DC was given back";
        EXPECT_EQ(memory.SelectObject(defaultBitmap), &bitmap);
        EXPECT_TRUE(bitmap.DeleteObject());
        EXPECT_FALSE(bitmap.DeleteObject());
        EXPECT_TRUE(memory.DeleteDC());
        EXPECT_TRUE(pen.DeleteObject());
        EXPECT_EQ(LiveGdiObjects(), (GdiCounts { 1, 0, 0, 1, 0 }));

        // A deleted object cannot be selected.
        EXPECT_EQ(window.SelectObject(&pen), nullptr);
    }
    EXPECT_EQ(LiveGdiObjects(), GdiCounts {});

    // A bitmap that goes away while selected leaves its memory DC on the default bitmap.
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* defaultBitmap = nullptr;
    {
        CBitmap bitmap;
        bitmap.LoadBitmap(140);
        defaultBitmap = memory.SelectObject(&bitmap);
    }
    CBitmap other;
    other.LoadBitmap(141);
    EXPECT_EQ(memory.SelectObject(&other), defaultBitmap);
    EXPECT_EQ(LiveGdiObjects(), (GdiCounts { 0, 1, 0, 0, 1 }));
}

}
