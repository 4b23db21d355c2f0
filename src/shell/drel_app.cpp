#include "shell/drel_app.h"

#include "resources/resources.h"
#include "shell/about_dlg.h"
#include "shell/drel_doc.h"
#include "shell/drel_view.h"
#include "shell/main_frame.h"

namespace {

MessageMapEntry const kEntries[] = {
    OnCommand(ID_APP_ABOUT, &CdrelApp::OnAppAbout),
    OnCommand(ID_FILE_NEW, &CWinApp::OnFileNew),
    OnCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen),
    OnCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
};

}

MessageMap const CdrelApp::messageMap { &CWinApp::messageMap, kEntries };

CdrelApp::CdrelApp() { RegisterResources(DrelResources()); }

CdrelApp::~CdrelApp() = default;

bool CdrelApp::InitInstance()
{
    SetRegistryKey(QStringLiteral("应用程序向导生成的本地应用程序"));
    LoadStdProfileSettings(4);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, &CdrelDoc::runtimeClass, &CMainFrame::runtimeClass, &CdrelView::runtimeClass));

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return false;

    auto* frame = DocTemplate()->Frame();
    frame->ShowWindow();
    frame->UpdateWindow();
    return true;
}

void CdrelApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
