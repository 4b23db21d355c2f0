// A program that takes SIGTERM and SIGINT as drel does and then hangs, its
// event loop never running: what drel is while stuck in a system call.
// Says "ready" on stdout once the handler is in place.

#include "platform/exit_signals.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Would end with status 3 if the event loop ever took the signal.
    ExitSignalHandler const handler([] { std::_Exit(3); });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}
