#include "platform/frame.h"

#include "platform/app_services.h"
#include "platform/interface_text.h"
#include "platform/document.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/startup_trace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <vector>

class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(CFrameWnd& owner)
        : m_owner(owner)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        m_owner.OnClose();
    }

private:
    CFrameWnd& m_owner;
};

namespace {

// A menu item's template text, "新建\tCtrl+N(&N)", holds its label, the
// shortcut shown after the tab and the mnemonic after that. The item shows
// "新建(&N)" with the shortcut Ctrl+N beside it, so a screen reader reads the
// label as the item's name and the shortcut as its key binding.
struct MenuItemText {
    QString label;
    QKeySequence shortcut;
};

MenuItemText SplitMenuItemText(QString const& text)
{
    auto const tab = text.indexOf(u'\t');
    if (tab < 0)
        return { text, {} };
    QString keys = text.mid(tab + 1);
    QString mnemonic;
    if (auto const open = keys.lastIndexOf(QStringLiteral("(&")); open > 0 && keys.endsWith(u')')) {
        mnemonic = keys.mid(open);
        keys.truncate(open);
    }
    return { text.left(tab) + mnemonic, QKeySequence(keys.trimmed(), QKeySequence::PortableText) };
}

}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    Attach(nullptr);
    m_window.reset();
}

bool CFrameWnd::LoadFrame(int resourceId, CView* view, CDocument* document)
{
    m_window = std::make_unique<FrameWindow>(*this);
    Attach(m_window.get());
    m_view.reset(view);
    m_document = document;
    // The program's icon is the application's: every window without one of
    // its own (each experiment dialog) shows it, and the window system is
    // handed one icon rather than a new one per dialog.
    QApplication::setWindowIcon(LoadIcon(resourceId));
    MarkStartupStep("icon picture");
    m_window->setCentralWidget(view->Widget());
    m_window->resize(800, 600);

    auto const& menu = Resources().menu;
    QMenuBar* bar = m_window->menuBar();
    std::vector<QMenu*> popups;
    std::vector<QKeySequence> menuShortcuts;
    for (auto const* title : menu.popups)
        popups.push_back(bar->addMenu(ResourceText(title)));
    for (auto const& item : menu.items) {
        QMenu* popup = popups.at(item.popup);
        if (item.id == 0) {
            popup->addSeparator();
            continue;
        }
        auto text = SplitMenuItemText(ResourceText(item.text));
        if (item.number > 0)
            text.label = QStringLiteral("&%1 ").arg(item.number) + text.label;
        QAction* action = popup->addAction(text.label);
        // The item's own shortcut acts for the accelerator of the same keys,
        // which is then not made again: two actions on one key would cancel
        // each other out.
        action->setShortcut(text.shortcut);
        if (!text.shortcut.isEmpty())
            menuShortcuts.push_back(text.shortcut);
        action->setData(item.id);
        int const id = item.id;
        QObject::connect(action, &QAction::triggered, m_window.get(), [this, id] { OnCmdMsg(Notification::Command, id); });
        if (id == ID_FILE_MRU_FILE1) {
            // The placeholder says "no recent files"; one item per entry
            // follows it. They are made once and only changed afterwards, so
            // no item is ever deleted while its own signal runs (opening a
            // recent file reorders the list).
            m_fileMenu = popup;
            m_recentPlaceholder = action;
            QAction* before = popup->actions().value(popup->actions().indexOf(action) + 1);
            for (int recentId = ID_FILE_MRU_FILE1; recentId <= ID_FILE_MRU_LAST; ++recentId) {
                auto* recent = new QAction(popup);
                recent->setData(recentId);
                recent->setVisible(false);
                QObject::connect(recent, &QAction::triggered, m_window.get(),
                    [this, recentId] { OnCmdMsg(Notification::Command, recentId); });
                popup->insertAction(before, recent);
                m_recentItems.push_back(recent);
            }
        }
    }
    // When a menu opens, each item asks the command route whether its command
    // can run now; the placeholder never runs.
    for (QMenu* popup : popups) {
        QObject::connect(popup, &QMenu::aboutToShow, m_window.get(), [this, popup] {
            if (popup == m_fileMenu)
                UpdateRecentFileMenu();
            UpdateMenuState(popup);
        });
        UpdateMenuState(popup);
    }

    // Accelerators act only when their command has a handler, as a disabled
    // menu item would not act either.
    for (auto const& accelerator : Resources().accelerators) {
        QKeySequence const keys(QString::fromUtf8(accelerator.keys), QKeySequence::PortableText);
        if (std::ranges::find(menuShortcuts, keys) != menuShortcuts.end())
            continue;
        auto* action = new QAction(m_window.get());
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        int const id = accelerator.command;
        QObject::connect(action, &QAction::triggered, m_window.get(), [this, id] {
            if (IsCommandEnabled(id))
                OnCmdMsg(Notification::Command, id);
        });
        m_window->addAction(action);
    }
    UpdateRecentFileMenu();
    UpdateTitle();
    MarkStartupStep("main window and menus");
    return true;
}

QMenu* CFrameWnd::Menu(int popup) const
{
    auto const actions = m_window->menuBar()->actions();
    return popup >= 0 && popup < actions.size() ? actions[popup]->menu() : nullptr;
}

void CFrameWnd::ShowWindow() { m_window->show(); }

void CFrameWnd::UpdateWindow() { m_window->repaint(); }

void CFrameWnd::UpdateTitle()
{
    if (!m_window || !m_document)
        return;
    QString const appTitle = AfxGetAppTitle();
    // A star after the name marks unsaved changes, as desktop programs do.
    QString const mark = m_document->IsModified() ? QStringLiteral("*") : QString();
    m_window->setWindowTitle(m_document->GetTitle() + mark + QStringLiteral(" - ") + appTitle);
}

void CFrameWnd::UpdateRecentFileMenu()
{
    if (!m_fileMenu || !m_recentPlaceholder)
        return;
    auto* recentFiles = AfxGetRecentFiles();
    auto const entries = recentFiles ? recentFiles->Entries() : QStringList();
    m_recentPlaceholder->setVisible(entries.isEmpty());
    m_recentPlaceholder->setEnabled(false);
    for (int i = 0; i < static_cast<int>(m_recentItems.size()); ++i) {
        QAction* item = m_recentItems[i];
        bool const used = i < entries.size();
        item->setVisible(used);
        item->setText(used ? recentFiles->MenuText(i) : QString());
        item->setToolTip(used ? entries[i] : QString());
        item->setEnabled(used && IsCommandEnabled(item->data().toInt()));
    }
}

void CFrameWnd::UpdateMenuState(QMenu* popup)
{
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            action->setEnabled(action != m_recentPlaceholder && IsCommandEnabled(action->data().toInt()));
}

bool CFrameWnd::OnCmdMsg(Notification notification, int id)
{
    if (m_view && m_view->OnCmdMsg(notification, id))
        return true;
    if (m_document && m_document->OnCmdMsg(notification, id))
        return true;
    if (CCmdTarget::OnCmdMsg(notification, id))
        return true;
    return AfxGetAppCommands() && AfxGetAppCommands()->OnCmdMsg(notification, id);
}

bool CFrameWnd::HasHandler(Notification notification, int id) const
{
    return (m_view && m_view->HasHandler(notification, id)) || (m_document && m_document->HasHandler(notification, id))
        || CCmdTarget::HasHandler(notification, id) || (AfxGetAppCommands() && AfxGetAppCommands()->HasHandler(notification, id));
}

bool CFrameWnd::IsCommandEnabled(int id) const { return HasHandler(Notification::Command, id); }

void CFrameWnd::OnClose()
{
    if (m_document && !m_document->SaveModified())
        return;
    // What was not saved was not wanted: nothing of it is kept for a next start.
    if (m_document)
        m_document->SetModifiedFlag(false);
    AfxExitApp();
}
