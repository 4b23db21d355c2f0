/*
 * Tunes the allocator first, then builds the app. Installs screen-reader support before the lab
 * report, then the lab, and runs the framework.
 */
#include "lab/lab_keeper.h"
#include "platform/app.h"
#include "report/report_commands.h"
#include "screen_reader/screen_reader.h"
#include "shell/drel_app.h"

int main(int argc, char** argv)
{
    KeepFreedMemoryForTheNextDialog();
    CdrelApp app;
    InstallScreenReaderSupport();
    InstallLabReport();
    InstallLab();
    return AfxWinMain(app, argc, argv);
}
