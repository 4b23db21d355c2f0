#pragma once

// Files, folders and the clipboard for what leaves the program: exported
// reports, images, data and the measurement records. A write or sync that
// fails is said here, in one message box that names the file and the
// system's reason.

#include "platform/file_errors.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// Writes the whole file or nothing (QSaveFile): on failure the file as it was
// stays, nothing half-written is left, and one message names the file and
// the system's reason ("No space left on device", "Permission denied").
bool SaveWholeFileOrSayWhy(QString const& path, QByteArray const& contents);
// The same for contents made piece by piece, so that a large file need not
// be in memory at once: write hands each piece to put, and stops and
// returns false when put does (the write failed) or when it cannot make the
// contents.
using PutPiece = std::function<bool(QByteArray const&)>;
bool SaveFileInPiecesOrSayWhy(QString const& path, std::function<bool(PutPiece const&)> const& write);

// wanted when no file (nor a link) has that name, else wanted with " (2)",
// " (3)", ... put before its ending, the first that is free: two exports
// within a minute must not propose the same file, and a record kept aside
// never replaces another.
QString FreeFileName(QString const& wanted, QString const& ending);

// Opens a file only if it is a regular one: a pipe, a device or a socket
// could make open() or read() wait for ever. Never waits. Read only, or
// read-write appending and created when missing. The descriptor (close-on-exec),
// else -1 with the reason in `error`.
enum class FileAccess { Read, Append };
int OpenRegularFile(QString const& path, FileAccess access, QString& error);

// What was written through fd goes to the disk a moment later, from the
// event loop, so the student does not wait for the disk; the program quitting
// first syncs it then (SyncPendingFiles). The sync follows the file fd is
// open on, wherever it is renamed meanwhile and whatever file takes its path;
// path names it in a message. fd stays the caller's. A failure is said once,
// as any failure to write is.
void SyncSoon(int fd, QString const& path);
// The same for a folder whose entries changed (a file made or renamed in it),
// so that the new names reach the disk too.
void SyncFolderSoon(QString const& folder);
// Syncs every file still waiting; false when one failed (said in a message).
bool SyncPendingFiles();
// The files and folders whose writes still wait for the disk, and whether
// the one now at path is among them (tests).
int FilesAwaitingSync();
bool AwaitsSync(QString const& path);

// The user's data folder for drel (created when missing) and Documents folder.
QString UserDataFolder();
QString DocumentsFolder();

// Puts an image on the clipboard as PNG and, when svg is not empty, as
// image/svg+xml beside it.
void CopyImageToClipboard(QImage const& image, QByteArray const& svg);
void CopyTextToClipboard(QString const& text);
