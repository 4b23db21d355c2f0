#include "platform/app.h"
#include "shell/drel_app.h"

int main(int argc, char** argv)
{
    CdrelApp app;
    return AfxWinMain(app, argc, argv);
}
