/*
 * Counts live pens, brushes and bitmaps in one process-wide tally. A Create or Load call stores
 * its values, and Acquire points the object at its field of the tally and raises it. DeleteObject,
 * which the destructors also run, lowers that field once and lets the subclass Free its data. An
 * object that is already live, counted or stock, refuses a second Create or Load.
 */
#include "platform/gdi.h"

#include "platform/dc.h"
#include "platform/resources.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

GdiCounts& CGdiObject::Live()
{
    static GdiCounts live;
    return live;
}

GdiCounts LiveGdiObjects() { return CGdiObject::Live(); }

CGdiObject::~CGdiObject() { DeleteObject(); }

bool CGdiObject::DeleteObject()
{
    // Nothing is lowered or freed while the object is selected. Clearing m_counter makes a second
    // call return false, so each object lowers its count only once.
    if (!m_counter || m_selectedInto)
        return false;
    --*m_counter;
    m_counter = nullptr;
    Free();
    return true;
}

void CGdiObject::Acquire(int GdiCounts::*field)
{
    m_counter = &(Live().*field);
    ++*m_counter;
}

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    if (IsLive())
        return false;
    m_style = style;
    m_width = width;
    m_colour = colour;
    Acquire(&GdiCounts::pens);
    return true;
}

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    if (IsLive())
        return false;
    m_colour = colour;
    Acquire(&GdiCounts::brushes);
    return true;
}

CBitmap::CBitmap() = default;

CBitmap::~CBitmap()
{
    // A bitmap that goes away while selected leaves its memory DC with the
    // default bitmap rather than with a dangling picture.
    if (m_selectedInto)
        m_selectedInto->DeselectBitmap(this);
    DeleteObject();
}

bool CBitmap::LoadBitmap(unsigned id)
{
    if (IsLive())
        return false;
    auto const* screen = QGuiApplication::primaryScreen();
    qreal const ratio = screen ? screen->devicePixelRatio() : 1.0;
    QImage picture = LoadBitmapImage(static_cast<int>(id), ratio);
    // A picture that fails to load is never counted, so a failed LoadBitmap leaves the tally as it
    // was.
    if (picture.isNull())
        return false;
    m_image = std::make_unique<QImage>(std::move(picture));
    Acquire(&GdiCounts::bitmaps);
    return true;
}

void CBitmap::Free() { m_image.reset(); }
