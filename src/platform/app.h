#pragma once

// CWinApp: the application object. It starts the framework, owns the document
// template and the user profile, and handles the application-wide commands.
//
// Start-up: AfxWinMain() -> InitInstance() -> message loop -> ExitInstance(),
// which writes the profile back -> CloseWindows(), which ends every window
// while Qt's application object still exists.

#include "platform/app_services.h"
#include "platform/command.h"
#include "platform/document.h"
#include "platform/profile.h"

#include <QLocale>
#include <QStringList>

#include <functional>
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
    // The locale whose language the interface speaks, asked once before
    // InitInstance: decided from the desktop's languages unless the
    // application keeps a choice (interface_language.h).
    virtual QLocale InterfaceLocale();
    virtual int ExitInstance();
    // Ends the main frame (with its view and menus) and the printer. Windows
    // talk to the window system through Qt's application object, so this runs
    // before that object ends; the destructor does it too, for tests that
    // keep their own Qt application.
    void CloseWindows();

    // The recent-file commands are handled here, each only while its entry exists.
    bool OnCmdMsg(Notification notification, int id) override;
    bool HasHandler(Notification notification, int id) const override;

    void SetRegistryKey(QString const& key);
    void LoadStdProfileSettings(int recentFiles);
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info) const;
    bool ProcessShellCommand(CCommandLineInfo const& info);
    // The exit status when InitInstance ends the program without a message
    // loop: 0 after printing from the command line worked, else 1.
    int ExitStatusWithoutMessageLoop() const { return m_shellCommandDone ? 0 : 1; }

    CDocument* OpenDocumentFile(QString const& path);
    void AddToRecentFileList(QString const& path);
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    Profile& UserProfile() { return m_profile; }
    QPrinter& Printer();

    void SetArguments(QStringList arguments) { m_arguments = std::move(arguments); }
    CWnd* MainWnd() const;
    CSingleDocTemplate* DocTemplate() const { return m_docTemplate.get(); }

    // Asks to save the document's unsaved changes: true to go on.
    bool SaveModified();
    void OnFileNew();
    void OnFileOpen();
    // 文件 → 退出: asks about unsaved changes first, unlike OnAppExit, which
    // ends at once (a signal that ends the program asks nothing).
    void OnFileExit();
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
    bool m_shellCommandDone { false };
};

// Work that must be done before the program ends, run by ExitInstance() in
// the order added, before the profile is written.
void AddExitTask(std::function<void()> task);

CWinApp* AfxGetApp();

// Runs the program: checks for a display, creates the Qt application with
// locale-independent numbers and Qt's own dialogs in the user's language,
// then runs app.InitInstance() and the message loop. SIGTERM and SIGINT quit
// through the same path as 文件 → 退出, so the profile is written and the
// exit status is 0.
int AfxWinMain(CWinApp& app, int argc, char** argv);

// Makes number text and Qt's locale independent of the user's locale; called
// right after the Qt application exists.
void InitializeNumberLocale();
