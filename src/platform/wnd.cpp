/*
 * CWnd's methods act on the wrapped widget, each choosing what to do by the widget's kind, and
 * most do nothing when there is no widget. Text arrives as UTF-8. An edit field takes it as it is;
 * any other widget shows its resource-text translation while the source is kept beside it. A
 * device context from GetDC draws into a static control's backing image and must go back through
 * ReleaseDC, which deletes it.
 */
#include "platform/wnd.h"

#include "platform/dc.h"
#include "platform/dialog_builder.h"
#include "platform/edit_control.h"
#include "platform/interface_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

void CWnd::SetWindowText(std::string_view text)
{
    if (!m_widget)
        return;
    // The size is passed because a string_view need not end in a NUL.
    auto const source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) {
        WriteFieldText(*edit, source);
        return;
    }
    // A label or a caption a dialog sets is a resource text, shown in the
    // interface's language; the source stays beside it for the records.
    KeepSourceText(*m_widget, source);
    // The std::string copy supplies the NUL-terminated text that ResourceText takes.
    auto const value = ResourceText(std::string(text).c_str());
    if (auto* control = dynamic_cast<StaticControl*>(m_widget)) {
        control->SetText(value);
    } else if (auto* label = qobject_cast<QLabel*>(m_widget)) {
        label->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(m_widget)) {
        group->setTitle(value);
    } else {
        // Any other widget, a dialog for one, takes the text as its window title.
        m_widget->setWindowTitle(value);
    }
}

std::string CWnd::GetWindowText() const
{
    if (!m_widget)
        return {};
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        text = edit->text();
    else if (auto* control = dynamic_cast<StaticControl*>(m_widget))
        text = control->Text();
    else if (auto* label = qobject_cast<QLabel*>(m_widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        text = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        text = group->title();
    else
        text = m_widget->windowTitle();
    // This is the text shown, which is the translation, not the source kept by KeepSourceText.
    return text.toStdString();
}

void CWnd::LimitText(int characters)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setMaxLength(characters);
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (!m_widget || !rect)
        return;
    // contentsRect leaves out the frame's margins, and the origin is always 0, 0.
    auto const r = m_widget->contentsRect();
    *rect = { 0, 0, r.width(), r.height() };
}

void CWnd::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

// The erase flag is ignored. update only schedules a paint, while UpdateWindow repaints at once.
void CWnd::InvalidateRect(bool)
{
    if (m_widget)
        m_widget->update();
}

// Every command except SW_HIDE shows the window.
void CWnd::ShowWindow(int command)
{
    if (m_widget)
        m_widget->setVisible(command != SW_HIDE);
}

void CWnd::UpdateWindow()
{
    if (m_widget)
        m_widget->repaint();
}

CDC* CWnd::GetDC()
{
    auto* control = dynamic_cast<StaticControl*>(m_widget);
    // The caller owns the result. For a missing widget or one that is not a static control, the
    // context gets a null image.
    return new CDC(control ? &control->BackingImage() : static_cast<QImage*>(nullptr));
}

// Returns 0 for a null context and 1 once it is deleted.
int CWnd::ReleaseDC(CDC* dc)
{
    if (!dc)
        return 0;
    delete dc;
    return 1;
}
