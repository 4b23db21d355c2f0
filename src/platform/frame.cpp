#include "platform/frame.h"

#include "platform/app.h"
#include "platform/document.h"
#include "platform/resources.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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
    m_window->setWindowIcon(LoadIcon(resourceId));
    m_window->setCentralWidget(view->Widget());
    m_window->resize(800, 600);

    auto const& menu = Resources().menu;
    QMenuBar* bar = m_window->menuBar();
    std::vector<QMenu*> popups;
    for (auto const* title : menu.popups)
        popups.push_back(bar->addMenu(QString::fromUtf8(title)));
    for (auto const& item : menu.items) {
        QMenu* popup = popups.at(item.popup);
        if (item.id == 0) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(QString::fromUtf8(item.text));
        action->setData(item.id);
        int const id = item.id;
        QObject::connect(action, &QAction::triggered, m_window.get(), [this, id] { OnCmdMsg(Notification::Command, id); });
        if (id == ID_FILE_MRU_FILE1) {
            m_fileMenu = popup;
            m_recentPlaceholder = action;
        }
    }
    // Items without a handler anywhere on the route are shown disabled.
    for (QMenu* popup : popups) {
        QObject::connect(popup, &QMenu::aboutToShow, m_window.get(), [this, popup] {
            if (popup == m_fileMenu)
                UpdateRecentFileMenu();
            for (QAction* action : popup->actions())
                if (!action->isSeparator() && action != m_recentPlaceholder)
                    action->setEnabled(IsCommandEnabled(action->data().toInt()));
        });
        for (QAction* action : popup->actions())
            if (!action->isSeparator() && action != m_recentPlaceholder)
                action->setEnabled(IsCommandEnabled(action->data().toInt()));
    }

    // Accelerators act only when their command has a handler, as a disabled
    // menu item would not act either.
    for (auto const& accelerator : Resources().accelerators) {
        auto* action = new QAction(m_window.get());
        action->setShortcut(QKeySequence(QString::fromUtf8(accelerator.keys), QKeySequence::PortableText));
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
    auto* app = AfxGetApp();
    QString const appTitle = app && app->DocTemplate() ? app->DocTemplate()->GetDocString(0) : QString();
    m_window->setWindowTitle(m_document->GetTitle() + QStringLiteral(" - ") + appTitle);
}

void CFrameWnd::UpdateRecentFileMenu()
{
    if (!m_fileMenu || !m_recentPlaceholder)
        return;
    for (QAction* action : m_fileMenu->actions()) {
        int const id = action->data().toInt();
        if (action != m_recentPlaceholder && id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) {
            m_fileMenu->removeAction(action);
            delete action;
        }
    }
    auto* app = AfxGetApp();
    auto const& entries = app ? app->RecentFiles().Entries() : QStringList();
    m_recentPlaceholder->setVisible(entries.isEmpty());
    m_recentPlaceholder->setEnabled(false);
    QAction* before = m_fileMenu->actions().value(m_fileMenu->actions().indexOf(m_recentPlaceholder) + 1);
    for (int i = 0; i < entries.size(); ++i) {
        auto* action = new QAction(app->RecentFiles().MenuText(i), m_fileMenu);
        action->setData(ID_FILE_MRU_FILE1 + i);
        action->setToolTip(entries[i]);
        QObject::connect(action, &QAction::triggered, m_window.get(), [app, i] { app->OnOpenRecentFile(i); });
        m_fileMenu->insertAction(before, action);
    }
}

bool CFrameWnd::OnCmdMsg(Notification notification, int id)
{
    if (m_view && m_view->OnCmdMsg(notification, id))
        return true;
    if (m_document && m_document->OnCmdMsg(notification, id))
        return true;
    if (CCmdTarget::OnCmdMsg(notification, id))
        return true;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(notification, id);
}

bool CFrameWnd::HasHandler(Notification notification, int id) const
{
    return (m_view && m_view->HasHandler(notification, id)) || (m_document && m_document->HasHandler(notification, id))
        || CCmdTarget::HasHandler(notification, id) || (AfxGetApp() && AfxGetApp()->HasHandler(notification, id));
}

bool CFrameWnd::IsCommandEnabled(int id) const { return HasHandler(Notification::Command, id); }

void CFrameWnd::OnClose()
{
    if (auto* app = AfxGetApp())
        app->OnAppExit();
}
