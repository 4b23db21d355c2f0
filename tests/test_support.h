#pragma once

// Helpers for tests that drive dialogs on the offscreen platform.

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "resources/resources.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <vector>

// Readable QString values in test failure messages.
inline void PrintTo(QString const& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Registers drel's resources plus extra test-only dialog templates while alive.
class ScopedTestTemplates {
public:
    explicit ScopedTestTemplates(std::initializer_list<DialogTemplate const*> extra)
        : m_table(DrelResources())
    {
        m_dialogs.assign(m_table.dialogs.begin(), m_table.dialogs.end());
        m_dialogs.insert(m_dialogs.end(), extra);
        m_table.dialogs = m_dialogs;
        RegisterResources(m_table);
    }
    ~ScopedTestTemplates() { RegisterResources(DrelResources()); }

private:
    ResourceTable m_table;
    std::vector<DialogTemplate const*> m_dialogs;
};

// Answers every message box with OK (or the given answer) and keeps what was asked.
class MessageLog {
public:
    explicit MessageLog(MessageResult answer = MessageResult::Ok)
        : m_guard([this, answer](MessageRequest const& request) {
            requests.push_back(request);
            return request.buttons == MessageButtons::YesNo ? answer : MessageResult::Ok;
        })
    {
    }
    std::vector<MessageRequest> requests;

private:
    ScopedMessageResponder m_guard;
};

// A file's whole contents; a file that cannot be read differs from an empty one.
inline QByteArray ReadFile(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline QLineEdit* Field(CDialog const& dialog, int id)
{
    auto* item = dialog.GetDlgItem(id);
    return item ? qobject_cast<QLineEdit*>(item->Widget()) : nullptr;
}

inline QString FieldText(CDialog const& dialog, int id)
{
    auto* field = Field(dialog, id);
    return field ? field->text() : QStringLiteral("<no field>");
}

// Replaces a field's text as the student would, by selecting all and typing.
inline void TypeInto(CDialog const& dialog, int id, QString const& text)
{
    auto* field = Field(dialog, id);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    field->del();
    field->insert(text);
}

// Opens the dialog modeless and makes it the active window, as DoModal would.
inline void Open(CDialog& dialog)
{
    dialog.Create();
    QApplication::setActiveWindow(dialog.Widget());
    (void)QTest::qWaitForWindowActive(dialog.Widget());
}

inline void Click(CDialog const& dialog, int id)
{
    auto* item = dialog.GetDlgItem(id);
    QTest::mouseClick(item->Widget(), Qt::LeftButton);
}

inline void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(target, key, modifiers);
}

// A tab stop in a dialog: a control by its id, or a static picture (which
// has none) by its picture number.
struct FocusStop {
    FocusStop(int control)
        : id(control)
    {
    }

    int id { kNoId };
    int picture { 0 };

    QWidget* Widget(CDialog const& dialog) const
    {
        if (id != kNoId)
            return dialog.GetDlgItem(id) ? dialog.GetDlgItem(id)->Widget() : nullptr;
        for (auto const& control : FindDialogTemplate(dialog.TemplateId())->controls)
            if (control.kind == ControlKind::Bitmap && QByteArray(control.text).toInt() == picture)
                return dialog.ControlWidget(control);
        return nullptr;
    }
};

inline FocusStop StaticPicture(int picture)
{
    FocusStop stop(kNoId);
    stop.picture = picture;
    return stop;
}

// Presses Tab once per control, starting from the focus at opening (the
// first stop), and expects the focus to visit the stops in order and wrap round.
inline void ExpectTabOrder(CDialog const& dialog, std::span<FocusStop const> order)
{
    for (std::size_t i = 1; i <= order.size(); ++i) {
        PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        auto const& expected = order[i % order.size()];
        ASSERT_EQ(QApplication::focusWidget(), expected.Widget(dialog))
            << "step " << i << ": control " << expected.id << ", picture " << expected.picture;
    }
}

inline void ExpectTabOrder(CDialog const& dialog, std::span<int const> order)
{
    std::vector<FocusStop> const stops(order.begin(), order.end());
    ExpectTabOrder(dialog, stops);
}
