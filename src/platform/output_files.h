#pragma once

// Files, folders and the clipboard for what leaves the program: exported
// reports, images, data and the measurement records.

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the whole file or nothing (QSaveFile): on failure the file as it was
// stays, nothing half-written is left, and one message names the file.
bool SaveWholeFile(QString const& path, QByteArray const& contents);

// Opens a file only if it is a regular one: a pipe, a device or a socket
// could make open() or read() wait for ever. Never waits. Read only, or
// read-write appending and created when missing. The descriptor (close-on-exec),
// else -1 with the reason in `error`.
enum class FileAccess { Read, Append };
int OpenRegularFile(QString const& path, FileAccess access, QString& error);

// What was written through fd goes to the disk a moment later, from the
// event loop, so the student does not wait for the disk; the program quitting
// first syncs it then (SyncPendingFiles). fd stays the caller's. A failure is
// said once, as any failure to write is.
void SyncSoon(int fd, QString const& path);
// Syncs every file still waiting; false when one failed (said in a message).
bool SyncPendingFiles();
// The files whose writes still wait for the disk (tests).
int FilesAwaitingSync();

// The user's data folder for drel (created when missing) and Documents folder.
QString UserDataFolder();
QString DocumentsFolder();

// Puts an image on the clipboard as PNG and, when svg is not empty, as
// image/svg+xml beside it.
void CopyImageToClipboard(QImage const& image, QByteArray const& svg);
void CopyTextToClipboard(QString const& text);
