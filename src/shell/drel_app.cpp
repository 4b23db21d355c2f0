#include "shell/drel_app.h"

#include "lab/lab_keeper.h"
#include "lab/lab_recovery.h"
#include "platform/interface_language.h"
#include "resources/resources.h"
#include "shell/command_ids.h"
#include "shell/about_dlg.h"
#include "shell/drel_doc.h"
#include "shell/drel_view.h"
#include "shell/main_frame.h"

#ifdef __GLIBC__
#include <QTimer>

#include <malloc.h>
#endif

namespace {

MessageMapEntry const kEntries[] = {
    OnCommand(ID_APP_ABOUT, &CdrelApp::OnAppAbout),
    OnCommand(ID_LANGUAGE, &CdrelApp::OnLanguage),
    OnCommand(ID_FILE_NEW, &CWinApp::OnFileNew),
    OnCommand(ID_FILE_OPEN, &CWinApp::OnFileOpen),
    OnCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
};

}

MessageMap const CdrelApp::messageMap { &CWinApp::messageMap, kEntries };

CdrelApp::CdrelApp() { RegisterResources(DrelResources()); }

void KeepFreedMemoryForTheNextDialog()
{
#ifdef __GLIBC__
    // Each dialog a student opens brings its curve panels and circuit
    // pictures as images of a few hundred KB, freed again when it closes.
    // The allocator would hand that memory back to the system and, at the
    // next dialog, fault every page of it in afresh, which costs more than
    // drawing into it. Images up to 2 MB come from the heap, and up to 8 MB
    // freed at its top is kept for the next dialog.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

CdrelApp::~CdrelApp() = default;

namespace {

// The profile's folder; earlier versions kept it under a generated name.
QString const kProfileKey = QStringLiteral("drel");
QString const kFormerProfileKey = QStringLiteral("应用程序向导生成的本地应用程序");
QString const kLanguageSection = QStringLiteral("Settings");
QString const kLanguageEntry = QStringLiteral("Language");

LanguageChoice StoredLanguageChoice(Profile& profile)
{
    return LanguageChoiceFromName(profile.GetString(kLanguageSection, kLanguageEntry));
}

}

QString ProfileKey() { return Profile::MoveFrom(kFormerProfileKey, kProfileKey, QStringLiteral("drel")); }

QLocale CdrelApp::InterfaceLocale()
{
    SetRegistryKey(ProfileKey());
    return ::InterfaceLocale(StoredLanguageChoice(UserProfile()));
}

bool CdrelApp::InitInstance()
{
    SetRegistryKey(ProfileKey());
    LoadStdProfileSettings(4);
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, &CdrelDoc::runtimeClass, &CMainFrame::runtimeClass, &CdrelView::runtimeClass));

    // What the student changes in an experiment changes the document.
    static bool const followsTheLab = (TheLab().AddChangeListener([] {
        if (auto* app = AfxGetApp(); app && app->DocTemplate() && app->DocTemplate()->Document())
            app->DocTemplate()->Document()->SetModifiedFlag();
    }),
        true);
    (void)followsTheLab;

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return false;

    auto* frame = DocTemplate()->Frame();
    frame->ShowWindow();
    frame->UpdateWindow();

    StartLabRecovery([] {
        auto* app = AfxGetApp();
        return app && app->DocTemplate() && app->DocTemplate()->Document() && app->DocTemplate()->Document()->IsModified();
    });
    // A lab a crash or a kill left behind is offered to a start without a file
    // named, once the message loop runs: a signal that ends drel while the
    // question is open then ends it as at any other time.
    if (commandLine.shell == CCommandLineInfo::Shell::FileNew) {
        QTimer::singleShot(0, [this] {
            if (auto const left = FindLeftLab(); left && OfferLeftLab(*left))
                DocTemplate()->Document()->SetModifiedFlag();
        });
    }
    return true;
}

void CdrelApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CdrelApp::OnLanguage()
{
    auto const current = StoredLanguageChoice(UserProfile());
    auto const chosen = AskLanguageChoice(MainWnd() ? MainWnd()->Widget() : nullptr, current);
    if (!chosen || *chosen == current)
        return;
    // The profile is written when drel ends; the next start reads the choice
    // before any window is made, so every text comes in one language.
    UserProfile().WriteString(kLanguageSection, kLanguageEntry, LanguageChoiceName(*chosen));
}
