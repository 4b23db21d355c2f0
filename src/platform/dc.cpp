#include "platform/dc.h"

#include "platform/dialog_units.h"
#include "platform/resources.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScreen>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace {

// Far beyond any surface, and small enough that products of two such
// distances fit the 128-bit arithmetic of the line walk.
constexpr long long kFarAway = 1LL << 40;

__extension__ using Wide = __int128;

long long ToSurfacePixel(double pixels)
{
    // Half-way cases go up, so that moving the viewport by whole pixels moves
    // every shape by exactly as many pixels.
    double const nearest = std::floor(pixels + 0.5);
    return static_cast<long long>(std::clamp(nearest, -double(kFarAway), double(kFarAway)));
}

QRgb ToQRgb(COLORREF colour) { return qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff); }

// n / d rounded to the nearest integer, halves upward; d is not zero.
long long RoundedQuotient(Wide n, long long d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide const numerator = 2 * n + d;
    Wide const denominator = Wide(2) * d;
    Wide quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient;
    return static_cast<long long>(quotient);
}

// Visits the pixels of the line from (x0, y0) to (x1, y1) without its end
// point: one pixel per column of a flat line (per row of a steep one), the one
// nearest the exact line. They come as runs, the pixels of the line that stand
// side by side along its major axis: run(flat, from, to, minor) is a run from
// major coordinate `from` to `to`, both included, at minor coordinate `minor`,
// the major axis being x for a flat line and y for a steep one. A line along a
// grid axis is one run and needs no division at all. Only the stretch within 'margin' of
// the surface is walked, so a segment to a point far off the panel costs no
// more than one across it.
template<typename Run>
void ForEachLineRun(long long x0, long long y0, long long x1, long long y1, long long width,
    long long height, long long margin, Run run)
{
    long long const dx = x1 - x0;
    long long const dy = y1 - y0;
    if (dx == 0 && dy == 0)
        return;
    bool const flat = std::llabs(dx) >= std::llabs(dy);
    long long const major0 = flat ? x0 : y0;
    long long const minor0 = flat ? y0 : x0;
    long long const majorDelta = flat ? dx : dy;
    long long const minorDelta = flat ? dy : dx;
    long long const extent = flat ? width : height;
    long long const last = major0 + majorDelta + (majorDelta > 0 ? -1 : 1);
    long long const first = std::max(std::min(major0, last), -margin);
    long long const end = std::min(std::max(major0, last), extent - 1 + margin);
    if (first > end)
        return;
    if (minorDelta == 0) {
        run(flat, first, end, minor0);
        return;
    }
    auto const minorAt = [&](long long major) {
        return minor0 + RoundedQuotient(Wide(major - major0) * minorDelta, majorDelta);
    };
    long long runFrom = first;
    long long runMinor = minorAt(first);
    for (long long major = first + 1; major <= end; ++major) {
        long long const minor = minorAt(major);
        if (minor != runMinor) {
            run(flat, runFrom, major - 1, runMinor);
            runFrom = major;
            runMinor = minor;
        }
    }
    run(flat, runFrom, end, runMinor);
}

[[maybe_unused]] bool IsThirtyTwoBit(QImage const& image)
{
    auto const format = image.format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32
        || format == QImage::Format_RGB32;
}

}

CDC::CDC() = default;

CDC::CDC(QPainter* painter)
    : m_kind(Kind::Paint)
    , m_painter(painter)
{
}

CDC::CDC(QImage* surface)
    : m_kind(Kind::Window)
    , m_window(surface)
    , m_pixelRatio(surface ? surface->devicePixelRatio() : 1.0)
{
    // Opaque pixels are written straight into the image: the same word in
    // all three 32-bit formats.
    assert(!surface || IsThirtyTwoBit(*surface));
    ++CGdiObject::Live().windowDCs;
}

std::unique_ptr<CDC> CDC::ForDevice(QPainter* painter)
{
    auto dc = std::make_unique<CDC>();
    dc->m_kind = Kind::Device;
    dc->m_painter = painter;
    if (painter)
        painter->save();
    return dc;
}

CDC::~CDC()
{
    if (m_kind == Kind::Device && m_painter)
        m_painter->restore();
    if (m_kind == Kind::Window)
        --CGdiObject::Live().windowDCs;
    else if (m_kind == Kind::Memory)
        DeleteDC();
}

// The default objects live as long as the program: device contexts may
// outlive any static destructor order.
CPen* CDC::DefaultPen()
{
    static CPen* const pen = [] {
        auto* stock = new CPen;
        stock->m_stock = true;
        return stock;
    }();
    return pen;
}

CBrush* CDC::DefaultBrush()
{
    static CBrush* const brush = [] {
        auto* stock = new CBrush;
        stock->m_stock = true;
        return stock;
    }();
    return brush;
}

CBitmap* CDC::DefaultBitmap()
{
    static CBitmap* const bitmap = [] {
        auto* stock = new CBitmap;
        stock->m_stock = true;
        stock->m_image = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
        stock->m_image->fill(Qt::black);
        return stock;
    }();
    return bitmap;
}

bool CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_kind != Kind::Empty)
        return false;
    // A memory DC's pixels are those of its bitmap, so its density follows
    // the bitmap selected into it; until then, that of the given DC.
    m_kind = Kind::Memory;
    if (dc) {
        m_pixelRatio = dc->m_pixelRatio;
    } else {
        auto const* screen = QGuiApplication::primaryScreen();
        m_pixelRatio = screen ? screen->devicePixelRatio() : 1.0;
    }
    m_bitmap = DefaultBitmap();
    ++CGdiObject::Live().memoryDCs;
    return true;
}

bool CDC::DeleteDC()
{
    if (m_kind != Kind::Memory)
        return false;
    if (m_bitmap && !m_bitmap->m_stock)
        m_bitmap->m_selectedInto = nullptr;
    m_bitmap = nullptr;
    m_kind = Kind::Empty;
    --CGdiObject::Live().memoryDCs;
    return true;
}

int CDC::SetMapMode(int mode)
{
    if (mode != MM_TEXT && mode != MM_LOENGLISH)
        return 0;
    int const previous = m_mapMode;
    m_mapMode = mode;
    return previous;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    CPoint const previous = m_viewportOrg;
    m_viewportOrg = { x, y };
    return previous;
}

CDC::DevicePixel CDC::LPtoDP(int x, int y) const
{
    auto const device = LogicalToDevice(x, y);
    return { ToSurfacePixel(device.x * m_pixelRatio), ToSurfacePixel(device.y * m_pixelRatio) };
}

double CDC::DeviceDotsPerInch() const
{
    if (m_kind == Kind::Device && m_painter && m_painter->device())
        return m_painter->device()->logicalDpiY();
    // The controls' hundredths of an inch are half a vertical dialog unit.
    return 100 * LoEnglishToPixels(1);
}

CPointF CDC::LogicalToDevice(double x, double y) const
{
    // MM_LOENGLISH turns y upward; MM_TEXT keeps the device's direction. A
    // control's hundredths of an inch are the screen's (LoEnglishToPixels);
    // any other device's are its own.
    if (m_mapMode != MM_LOENGLISH)
        return { m_viewportOrg.x + x, m_viewportOrg.y + y };
    if (m_kind == Kind::Device && m_painter && m_painter->device()) {
        auto const* device = m_painter->device();
        return { m_viewportOrg.x + x * device->logicalDpiX() / 100.0,
            m_viewportOrg.y - y * device->logicalDpiY() / 100.0 };
    }
    return { m_viewportOrg.x + LoEnglishToPixels(x), m_viewportOrg.y - LoEnglishToPixels(y) };
}

QPen CDC::VectorPen() const
{
    // The thinnest pen is as wide as one pixel of a 96-dpi screen, so that a
    // printed frame is as light as the one on the screen, not a hairline.
    double const dpi = DeviceDotsPerInch();
    double width = dpi / 96.0;
    if (m_penWidth > 1)
        width = m_mapMode == MM_LOENGLISH ? m_penWidth * dpi / 100.0 : m_penWidth;
    QPen pen(QColor(ToQRgb(m_penColour)), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

long long CDC::PenWidthInPixels() const
{
    // Width 0 and 1 are the thinnest line the surface can show.
    if (m_penWidth <= 1)
        return 1;
    double const pixels = m_mapMode == MM_LOENGLISH ? LoEnglishToPixels(m_penWidth) : m_penWidth;
    return std::max(1LL, ToSurfacePixel(pixels * m_pixelRatio));
}

QImage* CDC::Surface() const
{
    if (m_kind == Kind::Window)
        return m_window;
    if (m_kind == Kind::Memory && m_bitmap)
        return m_bitmap->m_image.get();
    return nullptr;
}

CDC::SurfaceSize CDC::SurfaceSizeInPixels() const
{
    if (m_kind == Kind::Paint && m_painter && m_painter->device())
        return { m_painter->device()->width(), m_painter->device()->height() };
    if (auto const* surface = Surface())
        return { surface->width(), surface->height() };
    return { 0, 0 };
}

void CDC::FillPixels(long long left, long long top, long long width, long long height, COLORREF colour)
{
    auto const size = SurfaceSizeInPixels();
    long long const x0 = std::max(left, 0LL);
    long long const y0 = std::max(top, 0LL);
    long long const x1 = std::min(left + width, size.width);
    long long const y1 = std::min(top + height, size.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    QRgb const pixel = ToQRgb(colour);
    if (m_kind == Kind::Paint) {
        m_painter->fillRect(QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0)), QColor(pixel));
        return;
    }
    QImage* surface = Surface();
    for (long long y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(surface->scanLine(int(y)));
        std::fill(line + x0, line + x1, pixel);
    }
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->IsLive())
        return nullptr;
    CPen* const previous = m_pen;
    m_pen = pen;
    m_penWidth = pen->m_width;
    m_penColour = pen->m_colour;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->IsLive())
        return nullptr;
    CBrush* const previous = m_brush;
    m_brush = brush;
    m_brushColour = brush->m_colour;
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (m_kind != Kind::Memory || !bitmap || !bitmap->IsLive())
        return nullptr;
    // A bitmap shows in one memory DC at a time.
    if (bitmap->m_selectedInto && bitmap->m_selectedInto != this)
        return nullptr;
    CBitmap* const previous = m_bitmap;
    if (!previous->m_stock)
        previous->m_selectedInto = nullptr;
    m_bitmap = bitmap;
    if (!bitmap->m_stock) {
        bitmap->m_selectedInto = this;
        m_pixelRatio = bitmap->m_image->devicePixelRatio();
    }
    return previous;
}

void CDC::DeselectBitmap(CBitmap* bitmap)
{
    if (m_bitmap == bitmap)
        m_bitmap = DefaultBitmap();
    bitmap->m_selectedInto = nullptr;
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint const previous = m_position;
    m_position = { x, y };
    return previous;
}

bool CDC::LineTo(int x, int y)
{
    if (m_kind == Kind::Device) {
        if (!m_painter)
            return false;
        auto const from = LogicalToDevice(m_position.x, m_position.y);
        auto const to = LogicalToDevice(x, y);
        m_position = { x, y };
        m_painter->setPen(VectorPen());
        m_painter->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
        return true;
    }
    auto const from = LPtoDP(m_position.x, m_position.y);
    auto const to = LPtoDP(x, y);
    m_position = { x, y };
    auto const size = SurfaceSizeInPixels();
    long long const width = PenWidthInPixels();
    long long const before = (width - 1) / 2; // the pen is a square around each pixel of the line
    // The pen's squares along a run cover one rectangle.
    ForEachLineRun(from.x, from.y, to.x, to.y, size.width, size.height, width,
        [&](bool flat, long long runFrom, long long runTo, long long minor) {
            long long const along = runTo - runFrom + width;
            if (flat)
                FillPixels(runFrom - before, minor - before, along, width, m_penColour);
            else
                FillPixels(minor - before, runFrom - before, width, along, m_penColour);
        });
    return true;
}

bool CDC::Polyline(std::span<CPoint const> points)
{
    if (points.size() < 2)
        return true;
    if (m_kind == Kind::Device) {
        if (!m_painter)
            return false;
        QPolygonF line;
        line.reserve(qsizetype(points.size()));
        for (auto const point : points) {
            auto const device = LogicalToDevice(point.x, point.y);
            line.append(QPointF(device.x, device.y));
        }
        m_painter->setPen(VectorPen());
        m_painter->drawPolyline(line);
        return true;
    }
    CPoint const position = m_position;
    m_position = points.front();
    for (auto const point : points.subspan(1))
        LineTo(point.x, point.y);
    m_position = position;
    return true;
}

bool CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (m_kind == Kind::Device) {
        if (!m_painter)
            return false;
        auto const a = LogicalToDevice(x1, y1);
        auto const b = LogicalToDevice(x2, y2);
        m_painter->setPen(VectorPen());
        m_painter->setBrush(QColor(ToQRgb(m_brushColour)));
        m_painter->drawRect(QRectF(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)),
            QPointF(std::max(a.x, b.x), std::max(a.y, b.y))));
        return true;
    }
    auto const a = LPtoDP(x1, y1);
    auto const b = LPtoDP(x2, y2);
    long long const left = std::min(a.x, b.x);
    long long const right = std::max(a.x, b.x);
    long long const top = std::min(a.y, b.y);
    long long const bottom = std::max(a.y, b.y);
    if (right - left < 1 || bottom - top < 1)
        return true;
    FillPixels(left, top, right - left, bottom - top, m_brushColour);
    // The outline runs along the outermost pixels the rectangle covers.
    long long const width = PenWidthInPixels();
    long long const before = (width - 1) / 2;
    long long const across = right - left - 1 + width;
    long long const down = bottom - top - 1 + width;
    FillPixels(left - before, top - before, across, width, m_penColour);
    FillPixels(left - before, bottom - 1 - before, across, width, m_penColour);
    FillPixels(left - before, top - before, width, down, m_penColour);
    FillPixels(right - 1 - before, top - before, width, down, m_penColour);
    return true;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
    std::uint32_t rop)
{
    if (rop != SRCCOPY || !source || !source->Surface())
        return false;
    QImage const& from = *source->Surface();
    auto const d0 = LPtoDP(x, y);
    auto const d1 = LPtoDP(x + width, y + height);
    auto const s0 = source->LPtoDP(xSource, ySource);
    auto const s1 = source->LPtoDP(xSource + width, ySource + height);
    long long const left = std::min(d0.x, d1.x);
    long long const top = std::min(d0.y, d1.y);
    long long const sourceLeft = std::min(s0.x, s1.x);
    long long const sourceTop = std::min(s0.y, s1.y);
    long long const across = std::abs(d1.x - d0.x);
    long long const down = std::abs(d1.y - d0.y);
    QImage* to = Surface();

    if (to && across == std::abs(s1.x - s0.x) && down == std::abs(s1.y - s0.y)) {
        // Pixel for pixel: only what lies on both the source and the
        // destination surface is copied; the rest of the destination stays.
        long long const shiftX = left - sourceLeft;
        long long const shiftY = top - sourceTop;
        long long const x0 = std::max({ sourceLeft, 0LL, -shiftX });
        long long const y0 = std::max({ sourceTop, 0LL, -shiftY });
        long long const x1 = std::min({ sourceLeft + across, (long long)from.width(), to->width() - shiftX });
        long long const y1 = std::min({ sourceTop + down, (long long)from.height(), to->height() - shiftY });
        if (x0 >= x1 || y0 >= y1)
            return true;
        // Rows are copied straight from the source when both surfaces share
        // a format (a loaded picture onto a placeholder), else from a
        // converted copy of the part that is copied.
        QImage part;
        long long partLeft = x0;
        long long partTop = y0;
        if (from.format() != to->format()) {
            part = from.copy(int(x0), int(y0), int(x1 - x0), int(y1 - y0)).convertToFormat(to->format());
            partLeft = 0;
            partTop = 0;
        }
        QImage const& rows = part.isNull() ? from : part;
        std::size_t const rowBytes = std::size_t(x1 - x0) * 4;
        for (long long row = 0; row < y1 - y0; ++row)
            std::copy_n(rows.constScanLine(int(partTop + row)) + partLeft * 4, rowBytes,
                to->scanLine(int(y0 + shiftY + row)) + (x0 + shiftX) * 4);
        return true;
    }

    // Surfaces of different density, or a view's painter: let Qt scale.
    QImage alias;
    QPainter own;
    QPainter* painter = m_painter;
    if (to) {
        alias = QImage(to->bits(), to->width(), to->height(), to->bytesPerLine(), to->format());
        own.begin(&alias);
        painter = &own;
    }
    if (!painter)
        return false;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QRectF(left, top, across, down), from, QRectF(sourceLeft, sourceTop, std::abs(s1.x - s0.x), std::abs(s1.y - s0.y)));
    painter->restore();
    return true;
}

namespace {

// The text's box with its anchor where align puts it.
QRectF AnchoredBox(QPointF anchor, QSizeF size, unsigned align)
{
    double left = anchor.x();
    if ((align & TA_CENTER) == TA_CENTER)
        left -= size.width() / 2;
    else if (align & TA_RIGHT)
        left -= size.width();
    double const top = align & TA_BOTTOM ? anchor.y() - size.height() : anchor.y();
    return { QPointF(left, top), size };
}

void DrawText(QPainter& painter, QPointF anchor, double pixelHeight, QString const& text, unsigned align)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(pixelHeight))));
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    QFontMetricsF const metrics(font, painter.device());
    QSizeF const size(metrics.horizontalAdvance(text), metrics.height());
    painter.drawText(AnchoredBox(anchor, size, align), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

}

bool CDC::TextOut(int x, int y, std::string_view text, int height, unsigned align)
{
    auto const anchor = LogicalToDevice(x, y);
    double const pixelHeight = std::fabs(LogicalToDevice(x, y + height).y - anchor.y);
    QString const line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (m_painter && (m_kind == Kind::Device || m_kind == Kind::Paint)) {
        DrawText(*m_painter, { anchor.x, anchor.y }, pixelHeight, line, align);
        return true;
    }
    QImage* surface = Surface();
    if (!surface)
        return false;
    QPainter painter(surface);
    DrawText(painter, { anchor.x, anchor.y }, pixelHeight, line, align);
    return true;
}

bool CDC::DrawPicture(unsigned picture, int x1, int y1, int x2, int y2)
{
    auto const a = LogicalToDevice(x1, y1);
    auto const b = LogicalToDevice(x2, y2);
    QRectF const target(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)), QPointF(std::max(a.x, b.x), std::max(a.y, b.y)));
    if (m_painter && (m_kind == Kind::Device || m_kind == Kind::Paint))
        return RenderBitmap(int(picture), *m_painter, target);
    QImage* surface = Surface();
    if (!surface)
        return false;
    // Device units are the control's pixels; a painter on the image maps them
    // onto its denser surface pixels by the image's pixel ratio.
    QPainter painter(surface);
    return RenderBitmap(int(picture), painter, target);
}
