#pragma once

// Why a file cannot be written, in the system's words, for the messages of
// every failed save.

#include <QString>

// Why no file can be written at path, in the system's words; fallback when
// the system finds nothing against it.
QString WhyNotWritable(QString const& path, QString const& fallback);

// What the system says when a file is made in folder: why it cannot be
// ("Permission denied", "No space left on device", "No such file or
// directory"), or empty when it can. Leaves nothing behind.
QString WhyNoFileIn(QString const& folder);
