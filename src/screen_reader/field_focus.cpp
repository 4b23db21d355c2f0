#include "screen_reader/field_focus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

char const* const kFilterName = "drelFieldFocusFirst";

// The field whose focus event was sent ahead of Qt's, until Qt has sent its
// own (in the same call that gave the focus, before the event loop runs).
QPointer<QObject>& AnnouncedField()
{
    static QPointer<QObject> field;
    return field;
}

bool g_announcing = false;
QAccessible::UpdateHandler g_nextHandler = nullptr;

// Every accessibility event of the program passes here on its way to the
// screen reader: Qt's focus event of a field already announced stays back.
void RouteEvent(QAccessibleEvent* event)
{
    // A field without the focus has no caret or selection a student follows.
    // Qt drops a field's selection as the field loses the focus, and a
    // screen reader that still has it as its focus says "text unselected"
    // before the next control; a press that puts back the carets of the
    // fields it writes would only keep the screen reader busy.
    if (event->type() == QAccessible::TextSelectionChanged || event->type() == QAccessible::TextCaretMoved)
        if (auto* field = qobject_cast<QLineEdit*>(event->object()); field && !field->hasFocus())
            return;
    if (event->type() == QAccessible::Focus && !g_announcing) {
        bool const repeated = AnnouncedField() && event->object() == AnnouncedField();
        AnnouncedField() = nullptr;
        if (repeated)
            return;
    }
    if (g_nextHandler) {
        g_nextHandler(event);
        return;
    }
    // Qt's own route to the platform's screen-reader bridge is the one taken
    // while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&RouteEvent);
}

class FieldFocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                AnnounceBeforeTheCaret(*field, static_cast<QFocusEvent const&>(*event).reason());
        return false;
    }

private:
    // Only for the keys on which the field selects its text as it takes the
    // focus (the caret moves before Qt's focus event), and only where Qt sends
    // a focus event of its own: to a visible widget of the active window.
    static void AnnounceBeforeTheCaret(QLineEdit& field, Qt::FocusReason reason)
    {
        bool const selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason;
        if (!selects || !QAccessible::isActive() || !field.isVisible() || !field.isActiveWindow() || !field.hasFocus())
            return;
        QAccessibleEvent focus(&field, QAccessible::Focus);
        g_announcing = true;
        QAccessible::updateAccessibility(&focus);
        g_announcing = false;
        AnnouncedField() = &field;
        // Should Qt send none after all, a later focus of the field is its own.
        QTimer::singleShot(0, &field, [] { AnnouncedField() = nullptr; });
    }
};

void InstallOnTheApplication()
{
    auto* application = QCoreApplication::instance();
    if (!application || application->findChild<FieldFocusFirst*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new FieldFocusFirst(application);
    filter->setObjectName(QLatin1String(kFilterName));
    application->installEventFilter(filter);
    static bool const routed = (g_nextHandler = QAccessible::installUpdateHandler(&RouteEvent), true);
    (void)routed;
}

}

void AnnounceFieldFocusFirst()
{
    // Now, else as the application object is made (installing twice is
    // installing once).
    if (QCoreApplication::instance())
        InstallOnTheApplication();
    else
        qAddPreRoutine(&InstallOnTheApplication);
}
