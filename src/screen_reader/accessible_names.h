#pragma once

// What a screen reader says of a dialog's controls, worked out from the
// template the way a sighted student reads the dialog:
//
//   number field   its name as the dialog's description gives it
//                  (description/field_names): its label (or the button
//                  before it), the unit label after it, "电路(a) R1（欧）"; a
//                  table cell by its row label and column heading, "图(a)
//                  U(v)，RL=300Ω"; the part of the dialog it lies in first
//   push button    its text, with the control's purpose from the template or,
//                  when another button has the same text, the radio button or
//                  label on its row: "GO：二阶电路过阻尼", "仿真：电流随时间变化曲线"
//   radio button   its group box's title and its text
//   curve panel    the caption above it (after a plot with the curve's
//                  quantity), the plot's summary as description
//   picture        its name and a sentence or two from the picture texts
//
// No two focusable controls of an experiment dialog get the same name.

#include "platform/dialog_template.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <span>
#include <utility>
#include <vector>

class CDialog;

// Names and describes every control; widgets[i] is the widget built from
// dialog.controls[i]. (The dialog itself is named by its template's title.)
void DescribeForScreenReaders(DialogTemplate const& dialog, std::span<QWidget* const> widgets);

// After a plot: the panel is named by the caption shown above it (or its own
// name from the template) and the curve's quantity ("回路电流 I").
void NamePanelCurve(QWidget* panel, QString const& caption, QString const& quantity);
// After a plot: the panel's description is the plot's summary.
void DescribePanel(QWidget* panel, QString const& summary);
// After a picture was painted over a placeholder: its name and description.
void NamePicture(QWidget* placeholder, int picture);

// Tells a screen reader, without moving the focus, what a button press
// changed: made before the handler runs, Announce() after it sets the
// pressed button's description to the fields it rewrote with their new
// values and the curves or pictures it drew ("结果：谐振角频率ω0（rad/s） =
// 3162.28，..."), then the fields and panels it emptied ("已清空：响应类型"),
// the input fields that appeared or went ("新出现：电导G（西） = 0.004；
// 已隐去：电阻R（欧）"), and
// shows the same text as the button's notification, which a screen reader
// says at once (press_notice.h). A field that is hidden is not heard.
//
// The description stays only while it is true: once an input field of the
// dialog changes, or a field or picture it names shows something else, it
// reads "已过时：..." (the check waits while a press is under way).
class ResultWatch;
class PressAnnouncement {
public:
    explicit PressAnnouncement(CDialog const& dialog);
    ~PressAnnouncement();
    PressAnnouncement(PressAnnouncement const&) = delete;
    PressAnnouncement& operator=(PressAnnouncement const&) = delete;
    void Announce(int buttonId) const;

private:
    struct Shown {
        QPointer<QWidget> widget;
        QString text;
        bool visible;
    };
    CDialog const& m_dialog;
    std::vector<Shown> m_before;
    QPointer<ResultWatch> m_watch;
};
