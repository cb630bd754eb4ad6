#pragma once
// File failures as the user sees them: the system's error code turned into the texts of
// the text-file layer, and a save that never leaves a half-written file behind.
#include <QByteArray>
#include <QString>
#include <cerrno>

// "File not found", "Invalid filename", "Too many open files", "File access denied" or
// "I/O error %d", from an errno value.
QString InOutErrorText(int err);
[[noreturn]] void ThrowInOutError(int err);

// Writes the bytes to a temporary file beside `path` and moves it over `path` once all of
// them are on disk, so a failed save leaves any earlier file intact. Throws EInOutError.
void SaveFileAtomically(const QString& path, const QByteArray& data);
