#include "platform/context_menu.h"

#include "platform/dialog.h"
#include "platform/resources.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include <algorithm>

namespace {

// Sits on the dialog window. Controls other than number fields leave a right
// click unhandled, so it reaches the window with the position in the window's
// coordinates; the control under it is found from the template, whose order
// is the order the builder created the window's children in.
class ContextMenuFilter : public QObject {
public:
    ContextMenuFilter(QWidget* window, std::span<ControlTemplate const> controls, ContextMenuProvider provider)
        : QObject(window)
        , m_window(window)
        , m_controls(controls)
        , m_provider(std::move(provider))
    {
        for (auto* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            m_children.push_back(child);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::ContextMenu)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        QWidget* child = m_window->childAt(menuEvent->pos());
        // A number field that passed the click on (none does today) keeps it unhandled.
        if (qobject_cast<QLineEdit*>(child))
            return false;
        auto sections = m_provider(ControlUnder(child));
        auto* menu = new QMenu(m_window);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (auto& section : sections) {
            if (section.empty())
                continue;
            if (!menu->isEmpty())
                menu->addSeparator();
            for (auto& item : section) {
                auto* action = menu->addAction(item.text);
                action->setEnabled(item.enabled);
                action->setShortcut(item.shortcut);
                // The shortcut works through AddDialogShortcut; here it is only shown.
                action->setShortcutContext(Qt::WidgetShortcut);
                QObject::connect(action, &QAction::triggered, menu, std::move(item.action));
            }
        }
        if (menu->isEmpty()) {
            delete menu;
            return true;
        }
        menu->popup(menuEvent->globalPos());
        return true;
    }

private:
    ControlTemplate const* ControlUnder(QWidget* child) const
    {
        if (!child || m_children.size() != m_controls.size())
            return nullptr;
        auto const it = std::ranges::find(m_children, child);
        return it == m_children.end() ? nullptr : &m_controls[it - m_children.begin()];
    }

    QWidget* m_window;
    std::span<ControlTemplate const> m_controls;
    std::vector<QWidget*> m_children;
    ContextMenuProvider m_provider;
};

}

void InstallContextMenu(CDialog& dialog, ContextMenuProvider provider)
{
    auto const* dialogTemplate = FindDialogTemplate(dialog.TemplateId());
    QWidget* window = dialog.Widget();
    if (!dialogTemplate || !window)
        return;
    window->installEventFilter(new ContextMenuFilter(window, dialogTemplate->controls, std::move(provider)));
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
