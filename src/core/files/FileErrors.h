#pragma once
// File failures as the user sees them, from the system's error code, in one place.
#include <QString>

// The text-file layer's texts: "File not found", "Invalid filename", "Too many open files",
// "File access denied" or "I/O error %d".
[[nodiscard]] QString InOutErrorText(int err);
// Throws EInOutError with InOutErrorText(err).
[[noreturn]] void ThrowInOutError(int err);

// The system's own text for an error code, as the picture streams show it.
[[nodiscard]] QString SystemErrorText(int err);
// A path as messages show it: absolute, with the platform's separators.
[[nodiscard]] QString ShownPath(const QString& path);
