#include "platform/startup_trace.h"

#include <QFile>

#include <time.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStartup, "drel.startup", QtWarningMsg)

namespace {

double BootMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// When the process began, on the clock of BootMilliseconds: the 22nd field
// of /proc/self/stat, in clock ticks since boot (a hundredth of a second).
double ProcessStartMilliseconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return BootMilliseconds();
    QByteArray const line = stat.readAll();
    // The second field, the command's name in parentheses, may hold spaces.
    auto const fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    double const ticks = fields.value(19).toDouble(&ok); // field 22, counted from field 3
    return ok ? ticks * 1e3 / double(sysconf(_SC_CLK_TCK)) : BootMilliseconds();
}

}

void MarkStartupStep(char const* step)
{
    if (!lcStartup().isDebugEnabled())
        return;
    static double const processStart = ProcessStartMilliseconds();
    static double previous = processStart;
    double const now = BootMilliseconds();
    qCDebug(lcStartup, "start-up: %-28s %7.1f ms   (%7.1f ms since the process began)", step, now - previous,
        now - processStart);
    previous = now;
}
