#pragma once

// What the in-process benchmarks on Qt's offscreen platform set up before
// they measure: the time limit, the platform (unless QT_QPA_PLATFORM names
// another), a home of their own, Qt's application object, the number locale
// drel's resources and the screen readers' names (bench_guard.h).

#include "bench_guard.h"

#include "platform/app.h"
#include "platform/resources.h"
#include "resources/resources.h"
#include "screen_reader/screen_reader.h"

#include <QApplication>

class BenchApplication {
public:
    BenchApplication(int& argc, char** argv, char const* program, int timeLimitSeconds)
        : m_started(Start(program, timeLimitSeconds))
        , m_application(argc, argv)
    {
        InitializeNumberLocale();
        RegisterResources(DrelResources());
        InstallScreenReaderSupport();
    }

    std::string const& Home() const { return m_home.Path(); }

private:
    static bool Start(char const* program, int timeLimitSeconds)
    {
        GiveUpAfter(BenchTimeLimitSeconds(timeLimitSeconds), program);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    bool m_started;
    FreshHome m_home;
    QApplication m_application;
};
