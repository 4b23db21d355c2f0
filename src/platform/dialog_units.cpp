#include "platform/dialog_units.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double kPixelsPerUnitX = 1.5;
constexpr double kPixelsPerUnitY = 1.625;
constexpr double kPixelsPerLoEnglishUnit = kPixelsPerUnitY / 2;

double ScreenScale()
{
    auto const* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

int ToPixelsX(int units) { return static_cast<int>(std::lround(units * kPixelsPerUnitX * ScreenScale())); }
int ToPixelsY(int units) { return static_cast<int>(std::lround(units * kPixelsPerUnitY * ScreenScale())); }

}

QRect MapDialogRect(int x, int y, int cx, int cy)
{
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

QSize MapDialogSize(int cx, int cy) { return QSize(ToPixelsX(cx), ToPixelsY(cy)); }

double LoEnglishToPixels(double units) { return units * kPixelsPerLoEnglishUnit * ScreenScale(); }

QFont DialogFont(int points)
{
    QFont font(QString::fromUtf16(kChineseFontFamily));
    // The templates' 8-point boxes were laid out for an 11-pixel font; Noto's
    // CJK glyphs need the same pixel size to fit the same boxes.
    font.setPixelSize(static_cast<int>(std::lround(points * 11.0 / 8.0 * ScreenScale())));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
