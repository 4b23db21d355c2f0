#pragma once

// CFrameWnd: the main window with its menu bar, accelerators and the view.

#include "platform/wnd.h"

#include <QString>

#include <memory>
#include <vector>

class CDocument;
class CView;
class FrameWindow;
class QMenu;
class QAction;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual bool PreCreateWindow() { return true; }

    // Builds the window from menu, accelerators and icon number resourceId.
    bool LoadFrame(int resourceId, CView* view, CDocument* document);
    void ShowWindow();
    void UpdateWindow();
    void UpdateTitle();
    void UpdateRecentFileMenu();

    CView* GetActiveView() const { return m_view.get(); }
    CDocument* GetActiveDocument() const { return m_document; }

    // Routes a command: view, document, frame, application.
    bool OnCmdMsg(Notification notification, int id) override;
    bool HasHandler(Notification notification, int id) const override;
    bool IsCommandEnabled(int id) const;

    // Menu actions by command id (tests look at their text and state).
    QMenu* Menu(int popup) const;

private:
    friend class FrameWindow;
    void OnClose();
    void UpdateMenuState(QMenu* popup);

    std::unique_ptr<FrameWindow> m_window;
    std::unique_ptr<CView> m_view;
    CDocument* m_document { nullptr };
    QMenu* m_fileMenu { nullptr };
    QAction* m_recentPlaceholder { nullptr };
    std::vector<QAction*> m_recentItems;
};
