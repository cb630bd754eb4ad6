#pragma once
// The declarations opened or saved last, newest first, as File > Recent declarations lists
// them.
#include <QStringList>

inline constexpr int kRecentFiles = 9;

// `recent` with `path` (made absolute) first and not again further down, at most
// kRecentFiles long.
[[nodiscard]] QStringList WithRecent(const QStringList& recent, const QString& path);
// The entries that are files now, at most kRecentFiles: a moved or deleted file is not
// offered, and comes back should it return.
[[nodiscard]] QStringList ExistingRecent(const QStringList& recent);
