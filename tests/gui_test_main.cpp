// Test main for everything that needs a Qt application: the offscreen
// platform, a private settings folder, C number locale, drel's resources and
// the screen readers' names, as the program has them.

#include "platform/app.h"
#include "resources/resources.h"
#include "screen_reader/screen_reader.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user profile of the tests must never touch the real one.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    // Nor the lab's recovery files the real ones.
    QTemporaryDir stateHome;
    qputenv("XDG_STATE_HOME", stateHome.path().toLocal8Bit());

    QApplication application(argc, argv);
    InitializeNumberLocale();
    RegisterResources(DrelResources());
    InstallScreenReaderSupport();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
