#include "platform/output_files.h"

#include "platform/message_box.h"
#include "platform/vector_output.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <map>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool SaveWholeFile(QString const& path, QByteArray const& contents)
{
    QSaveFile file(path);
    bool const written = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
    if (!written) {
        file.cancelWriting();
        AfxMessageBox(QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString()),
            MessageIcon::Exclamation);
    }
    return written;
}

int OpenRegularFile(QString const& path, FileAccess access, QString& error)
{
    // O_NONBLOCK: opening a pipe without a writer returns at once; the check
    // below then refuses it.
    int const flags = access == FileAccess::Read ? O_RDONLY : O_RDWR | O_CREAT | O_APPEND;
    int const fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = qt_error_string(errno);
        return -1;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("它不是普通文件（而是管道、设备或套接字）");
        ::close(fd);
        return -1;
    }
    // Reads and writes of a regular file never wait for a peer; blocking
    // mode again, so a write is never cut short for that reason.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

namespace {

// One duplicated descriptor per file whose writes wait for the disk; the
// duplicate keeps the file reachable when it is renamed meanwhile.
std::map<QString, int>& AwaitingSync()
{
    static std::map<QString, int> files;
    return files;
}

bool g_syncFailureShown = false;

bool SyncNow(QString const& path)
{
    auto& files = AwaitingSync();
    auto const it = files.find(path);
    if (it == files.end())
        return true;
    int const fd = it->second;
    files.erase(it);
    bool const synced = ::fsync(fd) == 0;
    QString const reason = synced ? QString() : qt_error_string(errno);
    ::close(fd);
    if (!synced && !g_syncFailureShown) {
        g_syncFailureShown = true;
        AfxMessageBox(QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), reason),
            MessageIcon::Exclamation);
    }
    return synced;
}

}

void SyncSoon(int fd, QString const& path)
{
    auto& files = AwaitingSync();
    if (files.contains(path))
        return; // the sync already due covers this write too
    int const copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        ::fsync(fd);
        return;
    }
    files.emplace(path, copy);
    QTimer::singleShot(50, qApp, [path] { SyncNow(path); });
}

bool SyncPendingFiles()
{
    bool synced = true;
    while (!AwaitingSync().empty())
        synced = SyncNow(AwaitingSync().begin()->first) && synced;
    return synced;
}

int FilesAwaitingSync() { return int(AwaitingSync().size()); }

QString UserDataFolder()
{
    QString const folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

void CopyImageToClipboard(QImage const& image, QByteArray const& svg)
{
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), EncodePng(image));
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    QApplication::clipboard()->setMimeData(data);
}

void CopyTextToClipboard(QString const& text) { QApplication::clipboard()->setText(text); }
