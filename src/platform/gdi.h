#pragma once

// Drawing objects: pens, brushes and bitmaps. Each comes to life with a Create
// or Load call and is given back by DeleteObject or its destructor. A handler
// acquires them, selects them into a device context, draws, selects the old
// ones back and gives them back before it returns; the framework counts the
// live ones so that tests can see nothing is left behind.

#include <cstdint>
#include <memory>

class CDC;
class QImage;

using COLORREF = std::uint32_t; // 0x00bbggrr

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xff) | (green & 0xff) << 8 | (blue & 0xff) << 16);
}

inline constexpr int PS_SOLID = 0;

// Device contexts and drawing objects alive right now.
struct GdiCounts {
    int windowDCs = 0; // GetDC, given back by ReleaseDC
    int memoryDCs = 0; // CreateCompatibleDC, given back by DeleteDC
    int pens = 0;
    int brushes = 0;
    int bitmaps = 0;
    bool operator==(GdiCounts const&) const = default;
};
GdiCounts LiveGdiObjects();

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(CGdiObject const&) = delete;
    CGdiObject& operator=(CGdiObject const&) = delete;
    virtual ~CGdiObject();

    // False when there is nothing to give back, or when the object is still
    // selected into a device context (select the old object back first).
    bool DeleteObject();
    bool IsLive() const { return m_counter != nullptr || m_stock; }

protected:
    // Marks the object live and counts it in one of LiveGdiObjects' fields.
    void Acquire(int GdiCounts::*field);
    virtual void Free() { }

    CDC* m_selectedInto { nullptr }; // bitmaps only: a bitmap lives in one memory DC

private:
    friend class CDC;
    friend GdiCounts LiveGdiObjects();
    static GdiCounts& Live();

    int* m_counter { nullptr };
    bool m_stock { false }; // a device context's default object, never deleted
};

class CPen : public CGdiObject {
public:
    bool CreatePen(int style, int width, COLORREF colour);

    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Colour() const { return m_colour; }

private:
    friend class CDC;

    int m_style { PS_SOLID };
    int m_width { 1 };
    COLORREF m_colour { RGB(0, 0, 0) };
};

class CBrush : public CGdiObject {
public:
    bool CreateSolidBrush(COLORREF colour);

    COLORREF Colour() const { return m_colour; }

private:
    friend class CDC;

    COLORREF m_colour { RGB(255, 255, 255) };
};

// A picture in device pixels, ready to be copied onto the display.
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;

    // Loads a picture resource for the display (at the screen's pixel ratio).
    bool LoadBitmap(unsigned id);

    QImage const* Image() const { return m_image.get(); }

private:
    friend class CDC;
    void Free() override;

    std::unique_ptr<QImage> m_image;
};
