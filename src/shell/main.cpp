#include "platform/app.h"
#include "report/report_commands.h"
#include "shell/drel_app.h"

int main(int argc, char** argv)
{
    CdrelApp app;
    InstallLabReport();
    return AfxWinMain(app, argc, argv);
}
