#include "screen_reader/press_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

char const* const kNoticeName = "drelPressNotice";

QWidget* NoticeOf(QWidget* button)
{
    if (auto* notice = button->findChild<QWidget*>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly))
        return notice;
    auto* notice = new QWidget(button);
    notice->setObjectName(QLatin1String(kNoticeName));
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 1, 1);
    // Qt keeps the interface and deletes it with the widget.
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(notice, QAccessible::Notification));
    return notice;
}

}

void ShowPressNotice(QWidget* button, QString const& text)
{
    // Showing the notice is a window-system round trip in the middle of the
    // press: made only while assistive technology listens.
    if (!button || !QAccessible::isActive())
        return;
    QWidget* notice = NoticeOf(button);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}
