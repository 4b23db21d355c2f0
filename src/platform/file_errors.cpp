/*
 * Finds the system's reason a path cannot be written: a folder gives EISDIR, an existing file is
 * checked with access(), and otherwise a probe file is made and removed in its folder.
 */
#include "platform/file_errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

QString WhyNotWritable(QString const& path, QString const& fallback)
{
    QFileInfo const file(path);
    if (file.isDir())
        return qt_error_string(EISDIR);
    if (file.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return qt_error_string(errno);
    QString const reason = WhyNoFileIn(file.absolutePath());
    return reason.isEmpty() ? fallback : reason;
}

QString WhyNoFileIn(QString const& folder)
{
    QByteArray probe = QFile::encodeName(folder) + "/.drel-XXXXXX";
    // mkostemp replaces the six X's in place, so probe then names the file to unlink.
    int const fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}
