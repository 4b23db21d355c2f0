#include "platform/app.h"

#include "platform/dialog_units.h"

#include "platform/exit_signals.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/startup_trace.h"
#include "platform/interface_language.h"
#include "platform/translations.h"

#include <QApplication>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

CWinApp* g_app = nullptr;

MessageMapEntry const kAppEntries[] = {
    OnCommand(ID_APP_EXIT, &CWinApp::OnFileExit),
};

constexpr char const* kSettingsSection = "Settings";

bool HasDisplay()
{
    auto const has = [](char const* name) {
        char const* value = std::getenv(name);
        return value && *value;
    };
    return has("QT_QPA_PLATFORM") || has("DISPLAY") || has("WAYLAND_DISPLAY");
}

// The recent-file list entry a command opens, if it is a recent-file command.
std::optional<qsizetype> RecentFileEntry(Notification notification, int id)
{
    if (notification != Notification::Command || id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_LAST)
        return std::nullopt;
    return id - ID_FILE_MRU_FILE1;
}

}

MessageMap const CWinApp::messageMap { nullptr, kAppEntries };

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp()
{
    CloseWindows();
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::CloseWindows()
{
    m_docTemplate.reset();
    m_printer.reset();
}

bool CWinApp::OnCmdMsg(Notification notification, int id)
{
    if (auto const entry = RecentFileEntry(notification, id)) {
        if (!HasHandler(notification, id))
            return false;
        OnOpenRecentFile(int(*entry));
        return true;
    }
    return CCmdTarget::OnCmdMsg(notification, id);
}

bool CWinApp::HasHandler(Notification notification, int id) const
{
    if (auto const entry = RecentFileEntry(notification, id))
        return *entry < m_recentFiles.Entries().size();
    return CCmdTarget::HasHandler(notification, id);
}

namespace {

std::vector<std::function<void()>>& ExitTasks()
{
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

}

void AddExitTask(std::function<void()> task) { ExitTasks().push_back(std::move(task)); }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->MainWnd() : nullptr; }

CFrameWnd* AfxGetMainFrame() { return g_app && g_app->DocTemplate() ? g_app->DocTemplate()->Frame() : nullptr; }

CCmdTarget* AfxGetAppCommands() { return g_app; }

QString AfxGetAppTitle() { return AfxGetDocString(0); }

QString AfxGetDocString(int index)
{
    return g_app && g_app->DocTemplate() ? g_app->DocTemplate()->GetDocString(index) : QString();
}

CRecentFileList* AfxGetRecentFiles() { return g_app ? &g_app->RecentFiles() : nullptr; }

void AfxAddToRecentFileList(QString const& path)
{
    if (g_app)
        g_app->AddToRecentFileList(path);
}

QPrinter* AfxGetPrinter() { return g_app ? &g_app->Printer() : nullptr; }

void AfxExitApp()
{
    if (g_app)
        g_app->OnAppExit();
}

CWnd* CWinApp::MainWnd() const { return m_docTemplate ? m_docTemplate->Frame() : nullptr; }

QLocale CWinApp::InterfaceLocale() { return ::InterfaceLocale(LanguageChoice::Desktop); }

void CWinApp::SetRegistryKey(QString const& key) { m_profile.SetKey(key, LoadString(AFX_IDS_APP_TITLE)); }

void CWinApp::LoadStdProfileSettings(int recentFiles)
{
    m_recentFiles.SetSize(recentFiles);
    m_recentFiles.ReadList(m_profile);
    m_previewPages = m_profile.GetInt(kSettingsSection, QStringLiteral("PreviewPages"), 0);
    MarkStartupStep("profile");
}

int CWinApp::ExitInstance()
{
    for (auto const& task : ExitTasks())
        task();
    if (m_profile.IsSet()) {
        m_recentFiles.WriteList(m_profile);
        if (m_previewPages != 0)
            m_profile.WriteInt(kSettingsSection, QStringLiteral("PreviewPages"), m_previewPages);
        if (!m_profile.Sync() && !m_profileFailureReported) {
            m_profileFailureReported = true;
            AfxMessageBox(FrameworkText("The settings cannot be saved in \"%1\", so the list of recent files "
                                         "will not be kept.")
                              .arg(m_profile.FileName()),
                MessageIcon::Exclamation);
        }
    }
    return 0;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) { m_docTemplate = std::move(docTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    // Only the known switches are switches, with "-" or "/"; "--" ends them.
    // The first other argument names the file, also when it starts with "-":
    // a file called "-实验.txt" opens, and a mistyped switch gets the message
    // about a file that cannot be opened instead of being dropped in silence.
    bool print = false;
    for (int i = 1; i < m_arguments.size(); ++i) {
        QString const& argument = m_arguments[i];
        QString const lower = argument.toLower();
        if (lower == QLatin1String("-dde") || lower == QLatin1String("/dde")) {
            info.shell = CCommandLineInfo::Shell::FileDde;
        } else if (lower == QLatin1String("-p") || lower == QLatin1String("/p")) {
            print = true;
        } else if (argument == QLatin1String("--")) {
            if (i + 1 < m_arguments.size() && info.fileName.isEmpty())
                info.fileName = m_arguments[i + 1];
            break;
        } else if (info.fileName.isEmpty()) {
            info.fileName = argument;
        }
    }
    if (info.shell == CCommandLineInfo::Shell::FileDde)
        return;
    if (!info.fileName.isEmpty())
        info.shell = print ? CCommandLineInfo::Shell::FilePrint : CCommandLineInfo::Shell::FileOpen;
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo const& info)
{
    switch (info.shell) {
    case CCommandLineInfo::Shell::FileNew:
    case CCommandLineInfo::Shell::FileDde:
        // A shell request by DDE has no meaning here: start as without arguments.
        return m_docTemplate && m_docTemplate->OpenDocumentFile({}) != nullptr;
    case CCommandLineInfo::Shell::FileOpen:
        return OpenDocumentFile(info.fileName) != nullptr;
    case CCommandLineInfo::Shell::FilePrint:
        // Prints and ends the program; the exit status tells whether it worked.
        if (OpenDocumentFile(info.fileName)) {
            auto* view = m_docTemplate->Frame()->GetActiveView();
            m_shellCommandDone = view && view->PrintDirect();
        }
        return false;
    }
    return false;
}

CDocument* CWinApp::OpenDocumentFile(QString const& path)
{
    return m_docTemplate ? m_docTemplate->OpenDocumentFile(path) : nullptr;
}

void CWinApp::AddToRecentFileList(QString const& path)
{
    m_recentFiles.Add(path);
    if (m_docTemplate && m_docTemplate->Frame())
        m_docTemplate->Frame()->UpdateRecentFileMenu();
}

QPrinter& CWinApp::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool CWinApp::SaveModified()
{
    auto* document = m_docTemplate ? m_docTemplate->Document() : nullptr;
    return !document || document->SaveModified();
}

void CWinApp::OnFileNew()
{
    if (SaveModified())
        OpenDocumentFile({});
}

void CWinApp::OnFileOpen()
{
    QString const own = m_docTemplate ? m_docTemplate->GetDocString(3) : QString();
    QString const all = LoadString(AFX_IDS_ALLFILTER);
    auto const name = PromptForFileName({ FilePromptKind::Open, LoadString(AFX_IDS_OPENFILE),
        own.isEmpty() ? all : FrameworkText(own.toUtf8().constData()) + QStringLiteral(";;") + all, QString() });
    if (name && SaveModified())
        OpenDocumentFile(*name);
}

void CWinApp::OnFileExit()
{
    if (!SaveModified())
        return;
    // What was not saved was not wanted: nothing of it is kept for a next start.
    if (auto* document = m_docTemplate ? m_docTemplate->Document() : nullptr)
        document->SetModifiedFlag(false);
    OnAppExit();
}

void CWinApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), MainWnd() ? MainWnd()->Widget() : nullptr);
    dialog.exec();
}

void CWinApp::OnAppExit()
{
    if (auto* main = MainWnd())
        main->Widget()->hide();
    QCoreApplication::quit();
}

void CWinApp::OnOpenRecentFile(int index)
{
    auto const path = m_recentFiles.Entries().value(index);
    if (path.isEmpty() || !SaveModified())
        return;
    if (!OpenDocumentFile(path)) {
        // The file is gone or unreadable: the list no longer offers it.
        m_recentFiles.Remove(index);
        if (m_docTemplate && m_docTemplate->Frame())
            m_docTemplate->Frame()->UpdateRecentFileMenu();
    }
}

void InitializeNumberLocale()
{
    // Qt adopts the user's locale for the C library; number text must not
    // follow it (under a German locale "0.5" would read as 0).
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

int AfxWinMain(CWinApp& app, int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("drel needs a graphical display: run it inside a desktop session, "
                   "or without one as: xvfb-run build/drel\n",
            stderr);
        return 1;
    }
    // The order in which things end is the reverse of this: every window of
    // ours (app.CloseWindows() below), then the signal handler and the
    // translator, and Qt's application object last. A widget that outlived it
    // would talk to a window system connection that is already closed.
    QApplication application(argc, argv);
    MarkStartupStep("Qt application object");
    InitializeNumberLocale();
    InterfaceTranslations const translations(app.InterfaceLocale());
    MarkStartupStep("translations");
    ExitSignalHandler const exitSignals([&app] { app.OnAppExit(); });
    // Chinese text in Simplified Chinese glyph shapes, whatever the user's locale.
    QFont font(QString::fromUtf16(kChineseFontFamily));
    font.setPointSize(QApplication::font().pointSize());
    QApplication::setFont(font);
    MarkStartupStep("font chosen");
    app.SetArguments(application.arguments());
    int status = 1;
    if (app.InitInstance()) {
        QApplication::exec();
        status = app.ExitInstance();
    } else {
        app.ExitInstance();
        status = app.ExitStatusWithoutMessageLoop();
    }
    app.CloseWindows();
    return status;
}
