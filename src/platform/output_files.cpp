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

bool AppendToFile(QString const& path, QByteArray const& header, QByteArray const& line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray const text = file.size() == 0 ? header + line : line;
    // Once written, the row is the system's: it survives the program ending
    // or crashing right after the press. It goes to the disk a moment later,
    // once the press's result is on the screen, so a power cut loses nothing
    // either and the student does not wait for the disk.
    if (file.write(text) != text.size() || !file.flush())
        return false;
    QTimer::singleShot(50, qApp, [path] {
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            ::fsync(written.handle());
    });
    return true;
}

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
