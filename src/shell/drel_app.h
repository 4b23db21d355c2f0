#pragma once

#include "platform/app.h"

// The application: starts the framework with drel's resources and profile,
// and shows the About box.
class CdrelApp : public CWinApp {
public:
    CdrelApp();
    ~CdrelApp() override;

    bool InitInstance() override;
    QLocale InterfaceLocale() override;

    static MessageMap const messageMap;
    MessageMap const* GetMessageMap() const override { return &messageMap; }

    void OnAppAbout();
    // 帮助 → 语言 / Language: keeps the chosen language for the next start.
    void OnLanguage();
};

// Keeps the memory a closed dialog's images freed for the next dialog,
// rather than handing it back to the system; called once at start.
void KeepFreedMemoryForTheNextDialog();
