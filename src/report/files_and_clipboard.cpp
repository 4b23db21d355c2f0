#include "report/files_and_clipboard.h"

#include "platform/message_box.h"
#include "report/rendering.h"

#include <QCoreApplication>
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
#include <optional>
#include <utility>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all of bytes; a write that takes only part is followed by another,
// which says why the rest cannot go (the first says nothing).
bool WriteWhole(QIODevice& file, QByteArray const& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 const written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}

bool SaveWholeFileOrSayWhy(QString const& path, QByteArray const& contents)
{
    return SaveFileInPiecesOrSayWhy(path, [&contents](PutPiece const& put) { return put(contents); });
}

bool SaveFileInPiecesOrSayWhy(QString const& path, std::function<bool(PutPiece const&)> const& write)
{
    // Unbuffered, so that a write that fails says so at once, with the
    // system's reason, and not only (or never) when the file is committed.
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        reason = WhyNotWritable(path, file.errorString());
    else if (!write([&file](QByteArray const& piece) { return WriteWhole(file, piece); }) || !file.commit())
        reason = file.errorString();
    if (reason.isEmpty())
        return true;
    // Not cancelWriting(): its own words ("Writing canceled by application")
    // would replace the reason; the file left uncommitted goes with it.
    AfxMessageBox(QCoreApplication::translate("OutputFiles", "无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), reason),
        MessageIcon::Exclamation);
    return false;
}

QString FreeFileName(QString const& wanted, QString const& ending)
{
    QString const dotted = QLatin1Char('.') + ending;
    QString const stem = wanted.endsWith(dotted) ? wanted.chopped(dotted.size()) : wanted;
    QString name = wanted;
    for (int copy = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++copy)
        name = stem + QStringLiteral(" (%1)").arg(copy) + dotted;
    return name;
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
        error = QCoreApplication::translate("OutputFiles", "它不是普通文件（而是管道、设备或套接字）");
        ::close(fd);
        return -1;
    }
    // Reads and writes of a regular file never wait for a peer; blocking
    // mode again, so a write is never cut short for that reason.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

namespace {

// A file as the system knows it, whatever its name.
using FileKey = std::pair<dev_t, ino_t>;

std::optional<FileKey> KeyOf(int fd)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return FileKey { status.st_dev, status.st_ino };
}

// One duplicated descriptor per file whose writes wait for the disk, and the
// name it had; the duplicate keeps the file reachable when it is renamed.
struct AwaitedFile {
    QString path;
    int fd;
};

std::map<FileKey, AwaitedFile>& AwaitingSync()
{
    static std::map<FileKey, AwaitedFile> files;
    return files;
}

bool g_syncFailureShown = false;

bool SyncNow(FileKey key)
{
    auto& files = AwaitingSync();
    auto const it = files.find(key);
    if (it == files.end())
        return true;
    auto const [path, fd] = it->second;
    files.erase(it);
    bool const synced = ::fsync(fd) == 0;
    QString const reason = synced ? QString() : qt_error_string(errno);
    ::close(fd);
    if (!synced && !g_syncFailureShown) {
        g_syncFailureShown = true;
        AfxMessageBox(QCoreApplication::translate("OutputFiles", "无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), reason),
            MessageIcon::Exclamation);
    }
    return synced;
}

}

void SyncSoon(int fd, QString const& path)
{
    auto const key = KeyOf(fd);
    if (!key) {
        ::fsync(fd);
        return;
    }
    auto& files = AwaitingSync();
    if (files.contains(*key))
        return; // the sync already due covers this write too
    int const copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        ::fsync(fd);
        return;
    }
    files.emplace(*key, AwaitedFile { path, copy });
    QTimer::singleShot(50, qApp, [key = *key] { SyncNow(key); });
}

void SyncFolderSoon(QString const& folder)
{
    int const fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    SyncSoon(fd, folder);
    ::close(fd);
}

bool SyncPendingFiles()
{
    bool synced = true;
    while (!AwaitingSync().empty())
        synced = SyncNow(AwaitingSync().begin()->first) && synced;
    return synced;
}

int FilesAwaitingSync() { return int(AwaitingSync().size()); }

bool AwaitsSync(QString const& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
        && AwaitingSync().contains(FileKey { status.st_dev, status.st_ino });
}

QString UserDataFolder()
{
    QString const folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString DocumentsFolder() { return ProposedFolder(); }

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
