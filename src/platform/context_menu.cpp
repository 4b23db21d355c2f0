#include "platform/context_menu.h"

#include "platform/dialog.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>


QMenu* BuildContextMenu(QWidget* parent, std::vector<ContextMenuSection> sections)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (auto& section : sections) {
        if (section.empty())
            continue;
        if (!menu->isEmpty())
            menu->addSeparator();
        for (auto& item : section) {
            auto* action = menu->addAction(item.text);
            action->setEnabled(item.enabled);
            action->setCheckable(item.checked.has_value());
            action->setChecked(item.checked.value_or(false));
            action->setShortcut(item.shortcut);
            // The shortcut works through its window's own shortcut; here it is only shown.
            action->setShortcutContext(Qt::WidgetShortcut);
            QObject::connect(action, &QAction::triggered, menu, std::move(item.action));
        }
    }
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void PopupContextMenu(QMenu* menu, QPoint globalAt, bool byKeyboard)
{
    menu->popup(globalAt);
    if (!byKeyboard)
        return;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
            menu->setActiveAction(action);
            return;
        }
}

namespace {

// Sits on the dialog window. Controls other than number fields leave a right
// click unhandled, so it reaches the window with the position in the window's
// coordinates; the dialog knows which template control the widget under it
// was built from.
class ContextMenuFilter : public QObject {
public:
    ContextMenuFilter(CDialog& dialog, ContextMenuProvider provider)
        : QObject(dialog.Widget())
        , m_dialog(dialog)
        , m_window(dialog.Widget())
        , m_provider(std::move(provider))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::ContextMenu)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // From the keyboard (the Menu key, Shift+F10) the menu is the focused
        // control's, wherever the mouse is.
        QWidget* child = m_window->childAt(menuEvent->pos());
        if (menuEvent->reason() == QContextMenuEvent::Keyboard && m_window->focusWidget())
            child = m_window->focusWidget();
        // A number field that passed the click on (none does today) keeps it unhandled.
        if (qobject_cast<QLineEdit*>(child))
            return false;
        auto* menu = BuildContextMenu(m_window, m_provider(m_dialog.ControlOf(child)));
        if (!menu)
            return true;
        PopupContextMenu(menu, menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
        return true;
    }

private:
    CDialog& m_dialog;
    QWidget* m_window;
    ContextMenuProvider m_provider;
};

}

void InstallContextMenu(CDialog& dialog, ContextMenuProvider provider)
{
    if (QWidget* window = dialog.Widget())
        window->installEventFilter(new ContextMenuFilter(dialog, std::move(provider)));
}

void AddDialogShortcut(CDialog& dialog, QKeySequence const& keys, std::function<void()> action)
{
    QWidget* window = dialog.Widget();
    if (!window)
        return;
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}
