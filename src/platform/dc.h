#pragma once

// CDC: a device context. Drawing code speaks logical units; the mapping mode
// set on the device context turns them into device units, in LogicalToDevice
// alone.
//
// Device units, as GetClientRect, SetViewportOrg and MM_TEXT see them, are the
// control's pixels. The surface underneath may be denser (a device pixel ratio
// of 2 on a high-density screen): a device unit then covers 2 x 2 surface
// pixels, while a one-pixel line stays one surface pixel wide.
//
// The drawing calls keep their device-context meaning where it differs from
// Qt's: Rectangle covers its left and top edges but not its right and bottom
// ones, LineTo stops one pixel short of its end point (so a polyline draws
// each joint once), lines are aliased and a pen of width 0 or 1 is one surface
// pixel wide.
//
// A device context made for a paint device (ForDevice: an SVG generator, a PDF
// writer, a printer, an image) converts logical units with that device's own
// resolution, and draws a line as a line and a rectangle as a rectangle, so a
// vector device receives shapes rather than pixels. The control and view
// device contexts keep the screen's conversion and their exact pixels.

#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

class QImage;
class QPainter;
class QPen;

inline constexpr int MM_TEXT = 1;      // one unit is one device unit, y grows downward
inline constexpr int MM_LOENGLISH = 4; // one unit is 0.01 inch, y grows upward

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Which point of a line of text TextOut's point is: the left, centre or right
// end, at the top or the bottom of the letters.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;

struct CPoint {
    int x = 0, y = 0;
    bool operator==(CPoint const&) const = default;
};

// A point in device units, unrounded.
struct CPointF {
    double x = 0, y = 0;
};

class CDC {
public:
    // An empty device context; CreateCompatibleDC makes it a memory DC.
    CDC();
    // The paint device context of a view, drawing through the view's painter.
    explicit CDC(QPainter* painter);
    // A window device context over a control's client area (see CWnd::GetDC);
    // the image's device pixel ratio tells how dense its pixels are.
    explicit CDC(QImage* surface);
    // A device context on whatever paint device the painter is active on,
    // converting logical units with that device's resolution. It sets the
    // painter's pen and brush as it draws, and gives the painter back in the
    // state it found it when it goes.
    static std::unique_ptr<CDC> ForDevice(QPainter* painter);
    CDC(CDC const&) = delete;
    CDC& operator=(CDC const&) = delete;
    virtual ~CDC();

    bool IsPrinting() const { return m_printing; }
    void SetPrinting(bool printing) { m_printing = printing; }
    QPainter* Painter() const { return m_painter; }

    // A memory DC holds a 1 x 1 default bitmap until a bitmap is selected.
    bool CreateCompatibleDC(CDC* dc);
    bool DeleteDC();

    int SetMapMode(int mode); // returns the previous mode
    int GetMapMode() const { return m_mapMode; }
    CPoint SetViewportOrg(int x, int y); // device units; returns the previous origin
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    // Where a logical point lies, in device units (a control's pixels, an SVG's
    // or a printer's units), unrounded.
    CPointF LogicalToDevice(double x, double y) const;
    // Device units per inch of the device context's target.
    double DeviceDotsPerInch() const;

    // Each returns the object it replaces, or nullptr if the object is not live.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap); // memory DCs only

    CPoint MoveTo(int x, int y); // returns the previous position
    bool LineTo(int x, int y);
    // Lines from each point to the next, drawn as LineTo draws them; on a
    // vector device one polyline. The current position is left alone.
    bool Polyline(std::span<CPoint const> points);
    bool Rectangle(int x1, int y1, int x2, int y2);
    bool BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
        std::uint32_t rop);
    // Draws a picture resource scaled into the logical rectangle, as vectors
    // where the device keeps them. False when the picture cannot be loaded.
    bool DrawPicture(unsigned picture, int x1, int y1, int x2, int y2);
    // One line of UTF-8 text in black on no background, in the application's
    // font with a height of `height` logical units, placed so that the point
    // (x, y) is where `align` says (TA_LEFT | TA_TOP: its top-left corner).
    bool TextOut(int x, int y, std::string_view text, int height, unsigned align = TA_LEFT | TA_TOP);

private:
    struct DevicePixel {
        long long x, y;
    };
    struct SurfaceSize {
        long long width, height;
    };
    // Device: a painter on any paint device, at that device's resolution.
    enum class Kind { Empty, Paint, Window, Memory, Device };

    // A logical point on the surface's pixel grid: LogicalToDevice, rounded.
    DevicePixel LPtoDP(int x, int y) const;
    long long PenWidthInPixels() const;
    QPen VectorPen() const; // Device kind: the selected pen at the device's resolution
    QImage* Surface() const;
    SurfaceSize SurfaceSizeInPixels() const;
    void FillPixels(long long left, long long top, long long width, long long height, COLORREF colour);
    void DeselectBitmap(CBitmap* bitmap);
    friend class CBitmap;

    static CPen* DefaultPen();
    static CBrush* DefaultBrush();
    static CBitmap* DefaultBitmap();

    Kind m_kind { Kind::Empty };
    QPainter* m_painter { nullptr };
    QImage* m_window { nullptr };
    double m_pixelRatio { 1.0 };
    bool m_printing { false };

    int m_mapMode { MM_TEXT };
    CPoint m_viewportOrg;
    CPoint m_position;
    // The selected pen and brush are remembered by value, so that one deleted
    // while selected leaves the device context drawing as before.
    CPen* m_pen { DefaultPen() };
    CBrush* m_brush { DefaultBrush() };
    int m_penWidth { 1 };
    COLORREF m_penColour { RGB(0, 0, 0) };
    COLORREF m_brushColour { RGB(255, 255, 255) };
    CBitmap* m_bitmap { nullptr };
};
