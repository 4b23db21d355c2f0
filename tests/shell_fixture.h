#pragma once

// A fixture that starts and stops the application as the program's entry
// would, with an empty profile and every message box answered (No to
// questions), plus small file helpers for the shell's tests.

#include "test_support.h"

#include "lab/lab_keeper.h"
#include "platform/frame.h"
#include "shell/drel_app.h"
#include "shell/main_frame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline QSettings UserProfile()
{
    return { QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("drel"),
        QStringLiteral("drel") };
}

inline void WriteFile(QString const& path, QByteArray const& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}

class RunningShell : public testing::Test {
protected:
    void SetUp() override { ClearProfile(); }

    void TearDown() override
    {
        Stop();
        ClearProfile();
    }

    static void ClearProfile()
    {
        auto profile = UserProfile();
        profile.clear();
        profile.sync();
    }

    CMainFrame* Start(QStringList arguments = {})
    {
        // As the program's entry adds it: experiments open as they were left.
        InstallLab();
        m_app = std::make_unique<CdrelApp>();
        m_app->SetArguments(QStringList { QStringLiteral("drel") } + arguments);
        if (!m_app->InitInstance())
            return nullptr;
        QApplication::setActiveWindow(Frame()->Widget());
        (void)QTest::qWaitForWindowActive(Frame()->Widget());
        return Frame();
    }

    void Stop()
    {
        if (m_app) {
            m_app->ExitInstance();
            m_app.reset();
        }
        UninstallLab();
    }

    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->DocTemplate()->Frame()); }
    QString Title() const { return Frame()->Widget()->windowTitle(); }
    void Command(int id) { Frame()->OnCmdMsg(Notification::Command, id); }
    QString Path(QString const& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<CdrelApp> m_app;
    MessageLog m_messages { MessageResult::No };
};
