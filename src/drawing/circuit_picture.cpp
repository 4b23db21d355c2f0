#include "drawing/circuit_picture.h"

#include "drawing/panel_state.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/panel.h"

#include <charconv>
#include <cstring>

namespace {

constexpr int kCopyWidth = 320;
constexpr int kCopyHeight = 220;

constexpr double kPictureAspect = double(kCircuitPictureWidth) / kCircuitPictureHeight;

}

void ShowCircuitPicture(CDialog& dialog, int placeholder, unsigned picture)
{
    CWnd* window = dialog.GetDlgItem(placeholder);
    if (!window)
        return;
    // The default mapping mode: one unit is one pixel, from the client area's
    // top-left pixel just inside the border.
    CDC* dc = window->GetDC();
    bool loaded = false;
    {
        CBitmap bitmap;
        // A picture that cannot be loaded leaves the placeholder as it was,
        // rather than copying the memory DC's empty default bitmap.
        loaded = bitmap.LoadBitmap(picture);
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
    if (auto* state = StateOf(window); state && loaded) {
        state->picture = picture;
        SetPlaceholderPicture(window, int(picture));
    }
}

void DrawCircuitPicture(CDC& dc, CRect target, unsigned picture)
{
    // Centred in the target at the picture's own proportions.
    int width = target.Width();
    int height = static_cast<int>(width / kPictureAspect + 0.5);
    if (height > target.Height()) {
        height = target.Height();
        width = static_cast<int>(height * kPictureAspect + 0.5);
    }
    int const left = target.left + (target.Width() - width) / 2;
    int const top = target.top + (target.Height() - height) / 2;
    int const oldMapMode = dc.SetMapMode(MM_TEXT);
    CPoint const oldOrigin = dc.SetViewportOrg(0, 0);
    dc.DrawPicture(picture, left, top, left + width, top + height);
    dc.SetViewportOrg(oldOrigin.x, oldOrigin.y);
    dc.SetMapMode(oldMapMode);
}

std::optional<unsigned> PictureOnPlaceholder(CDialog const& dialog, int placeholder)
{
    auto const* state = StateOf(dialog.GetDlgItem(placeholder));
    return state ? state->picture : std::nullopt;
}

std::optional<unsigned> PictureShown(CDialog const& dialog, ControlTemplate const& control)
{
    if (control.kind == ControlKind::Bitmap) {
        // A static picture's text is its resource number.
        unsigned number = 0;
        if (control.text)
            std::from_chars(control.text, control.text + std::strlen(control.text), number);
        return number;
    }
    if (control.kind == ControlKind::Static)
        return PictureOnPlaceholder(dialog, control.id);
    return std::nullopt;
}
