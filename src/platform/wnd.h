#pragma once

// CWnd: a window as the program's classes address it. The framework owns the Qt
// widget; a CWnd is a thin handle on it, so this header is the only place where
// dialog code meets Qt, and only through the widget pointer that tests use.

#include "platform/command.h"

#include <string>
#include <string_view>

class CDC;
class QWidget;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    explicit CWnd(QWidget* widget)
        : m_widget(widget)
    {
    }

    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    // An edit control takes at most that many characters (UTF-16 units),
    // typed or pasted; other windows take no limit.
    void LimitText(int characters);
    void GetClientRect(CRect* rect) const;
    void SetFocus();
    void InvalidateRect(bool erase = true);
    // Shows or hides the window (SW_SHOW, SW_HIDE); a hidden control takes no
    // focus and draws nothing, and keeps its text.
    void ShowWindow(int command);
    void UpdateWindow();

    // A device context on the client area, to be given back with ReleaseDC
    // before the handler returns. A static control keeps what is drawn (its
    // backing image); on other windows the device context draws nothing.
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    QWidget* Widget() const { return m_widget; }

protected:
    void Attach(QWidget* widget) { m_widget = widget; }

private:
    QWidget* m_widget { nullptr };
};
