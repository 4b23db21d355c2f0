#include "drawing/circuit_picture.h"

#include "platform/dc.h"
#include "platform/dialog.h"

namespace {

constexpr int kCopyWidth = 320;
constexpr int kCopyHeight = 220;

}

void ShowCircuitPicture(CDialog& dialog, int placeholder, unsigned picture)
{
    CWnd* window = dialog.GetDlgItem(placeholder);
    if (!window)
        return;
    // The default mapping mode: one unit is one pixel, from the client area's
    // top-left pixel just inside the border.
    CDC* dc = window->GetDC();
    {
        CBitmap bitmap;
        // A picture that cannot be loaded leaves the placeholder as it was,
        // rather than copying the memory DC's empty default bitmap.
        bool const loaded = bitmap.LoadBitmap(picture);
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        if (loaded)
            dc->BitBlt(0, 0, kCopyWidth, kCopyHeight, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(oldBitmap);
        memory.DeleteDC();
        bitmap.DeleteObject();
    }
    window->ReleaseDC(dc);
}
