#pragma once

// Files, folders and the clipboard for what leaves the program: exported
// reports, images, data and the measurement records.

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the whole file or nothing (QSaveFile): on failure the file as it was
// stays, nothing half-written is left, and one message names the file.
bool SaveWholeFile(QString const& path, QByteArray const& contents);

// Appends to a file, creating it with `header` first when it is missing or
// empty; false when it cannot be written. Each call has handed its line to
// the system when it returns, so a crash of the program loses nothing
// appended; the line is forced to the disk a moment later, from the event
// loop.
bool AppendToFile(QString const& path, QByteArray const& header, QByteArray const& line);

// The user's data folder for drel (created when missing) and Documents folder.
QString UserDataFolder();
QString DocumentsFolder();

// Puts an image on the clipboard as PNG and, when svg is not empty, as
// image/svg+xml beside it.
void CopyImageToClipboard(QImage const& image, QByteArray const& svg);
void CopyTextToClipboard(QString const& text);
