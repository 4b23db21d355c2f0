#pragma once

// What the framework's frame window, documents, dialogs and message boxes ask
// of the application object, without its class (app.h), which includes
// theirs. Each answers nothing, or does nothing, while no application object
// exists.

class CCmdTarget;
class CFrameWnd;
class CRecentFileList;
class CWnd;
class QPrinter;
class QString;

// The main frame window (the document template's frame), else nullptr.
CWnd* AfxGetMainWnd();
CFrameWnd* AfxGetMainFrame();
// The application as the last command target of the frame's routing.
CCmdTarget* AfxGetAppCommands();
// The application's title: the document template's first string.
QString AfxGetAppTitle();
// One of the document template's strings (0 the title, 3 the file filter, 4
// the file ending); empty before the template exists.
QString AfxGetDocString(int index);
CRecentFileList* AfxGetRecentFiles();
void AfxAddToRecentFileList(QString const& path);
QPrinter* AfxGetPrinter();
// Ends the program as 文件 → 退出 does.
void AfxExitApp();
