/*
 * Builds new lists for the recent files menu and leaves the list passed in as it was.
 */
#include "files/RecentFiles.h"

#include <QFileInfo>

QStringList WithRecent(const QStringList& recent, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList out{absolute};
    // The new path already counts towards the limit: nine other entries become it and the first
    // eight.
    for (const QString& entry : recent)
        if (entry != absolute && out.size() < kRecentFiles)
            out << entry;
    return out;
}

QStringList ExistingRecent(const QStringList& recent) {
    QStringList out;
    for (const QString& entry : recent)
        if (out.size() < kRecentFiles && QFileInfo(entry).isFile())
            out << entry;
    return out;
}
