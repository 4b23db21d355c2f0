#include "drawing/plot_curve.h"

#include "platform/dc.h"
#include "platform/dialog.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kFrameLeft = 15;
constexpr int kFrameRight = 365;
constexpr int kGridStep = 50;
constexpr int kHorizontalLines = 5;
constexpr int kVerticalLines = 8;

// The plot coordinate of a curve value, or nothing when the value cannot
// become one (truncating a value outside the range of int is undefined).
std::optional<int> PlotY(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double const truncated = std::trunc(value);
    if (truncated < double(std::numeric_limits<int>::min()) || truncated > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(truncated);
}

}

void PlotCurve(CDialog& dialog, PlotRequest const& request)
{
    CWnd* panel = dialog.GetDlgItem(request.panel);
    if (!panel)
        return;
    CDC* dc = panel->GetDC();
    dc->SetMapMode(MM_LOENGLISH);

    bool const bottom = request.placement == PlotRequest::Placement::Bottom;
    CRect client;
    panel->GetClientRect(&client);
    dc->SetViewportOrg(0, bottom ? client.bottom - client.top : 0);

    // The frame's edge nearest the origin is the curve's zero line; the grid
    // runs from it away from the origin, upward or downward.
    int const nearEdge = bottom ? 15 : -21;
    int const farEdge = bottom ? 215 : -221;
    int const away = bottom ? kGridStep : -kGridStep;

    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush;
    brush.CreateSolidBrush(RGB(192, 192, 192));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);

    dc->Rectangle(kFrameLeft, nearEdge, kFrameRight, farEdge);

    // Only the frame and the first horizontal line, which lies on it, take the
    // new pen; the rest of the grid and the curve use the default pen.
    for (int line = 0; line < kHorizontalLines; ++line) {
        int const y = nearEdge + line * away;
        dc->MoveTo(kFrameLeft, y);
        dc->LineTo(kFrameRight, y);
        if (line == 0)
            dc->SelectObject(oldPen);
    }
    for (int line = 0; line < kVerticalLines; ++line) {
        int const x = kFrameLeft + line * kGridStep;
        dc->MoveTo(x, nearEdge);
        dc->LineTo(x, farEdge);
    }

    dc->MoveTo(kFrameLeft, nearEdge);
    bool gap = false;
    for (int n = request.firstSample; n <= kLastSample; ++n) {
        auto const y = PlotY(request.curveValue(n));
        if (!y) {
            gap = true;
            continue;
        }
        if (gap)
            dc->MoveTo(kFrameLeft + n, *y);
        else
            dc->LineTo(kFrameLeft + n, *y);
        gap = false;
    }

    panel->InvalidateRect(true);
    panel->UpdateWindow();
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    pen.DeleteObject();
    brush.DeleteObject();
    panel->ReleaseDC(dc);
}
