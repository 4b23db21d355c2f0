#pragma once

// CWinApp: the application object. It starts the framework, owns the document
// template and the user profile, and handles the application-wide commands.
//
// Start-up: AfxWinMain() -> InitInstance() -> message loop -> ExitInstance(),
// which writes the profile back.

#include "platform/command.h"
#include "platform/document.h"
#include "platform/profile.h"

#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

struct CCommandLineInfo {
    enum class Shell { FileNew, FileOpen, FilePrint, FileDde };
    Shell shell { Shell::FileNew };
    QString fileName;
};

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance();

    void SetRegistryKey(QString const& key);
    void LoadStdProfileSettings(int recentFiles);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info) const;
    bool ProcessShellCommand(CCommandLineInfo const& info);

    CDocument* OpenDocumentFile(QString const& path);
    void AddToRecentFileList(QString const& path);
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    Profile& UserProfile() { return m_profile; }
    QPrinter& Printer();

    void SetArguments(QStringList arguments) { m_arguments = std::move(arguments); }
    CWnd* MainWnd() const;
    CSingleDocTemplate* DocTemplate() const { return m_docTemplate.get(); }

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(int index);

private:
    QStringList m_arguments;
    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    Profile m_profile;
    CRecentFileList m_recentFiles;
    int m_previewPages { 0 };
    std::unique_ptr<QPrinter> m_printer;
    // A profile that cannot be written is reported once per run.
    bool m_profileFailureReported { false };
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Runs the program: checks for a display, creates the Qt application with
// locale-independent numbers, then runs app.InitInstance() and the message loop.
int AfxWinMain(CWinApp& app, int argc, char** argv);

// Makes number text and Qt's locale independent of the user's locale; called
// right after the Qt application exists.
void InitializeNumberLocale();
