/*
 * Puts a finished file in its target's place with one rename. The constructor opens a temporary
 * file in the target's folder, the caller writes through Device(), and Commit sets permissions and
 * renames. Without a successful Commit the target stays as it was.
 */
#include "render/ReplacingFile.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

mode_t g_umask = 022;

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// QTemporaryFile gives access to the owner alone, so the ordinary mode is worked out here: umask
// 022 gives 0666 & ~022 = 0644, writable by the owner, readable by the rest.
QFileDevice::Permissions NewFilePermissions() {
    const mode_t mode = 0666 & ~g_umask;
    QFileDevice::Permissions p;
    const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
        {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
        {S_IRGRP, QFileDevice::ReadGroup},
        {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther},
        {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto& [bit, perm] : bits)
        if (mode & bit)
            p |= perm;
    return p;
}

} // namespace

// The mask can be read only by setting it, so for a moment it is 0 for the whole process, other
// threads included.
void ReplacingFile::ReadUmask() {
    g_umask = ::umask(0);
    ::umask(g_umask);
}

ReplacingFile::ReplacingFile(const QString& path)
    : path_(path), temp_(QFileInfo(path).dir().filePath(QStringLiteral(".") + QFileInfo(path).fileName() +
                                                        QStringLiteral(".XXXXXX"))) {
    if (QFileInfo(path).isDir())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". It is a folder").arg(Shown(path)));
    if (!temp_.open())
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(Shown(path), temp_.errorString()));
}

void ReplacingFile::Commit() {
    if (!temp_.flush() || !temp_.setPermissions(NewFilePermissions()))
        throw EWriteError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(Shown(path_), temp_.errorString()));
    temp_.close();
    if (std::rename(QFile::encodeName(temp_.fileName()).constData(), QFile::encodeName(path_).constData()) !=
        0)
        throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2")
                              .arg(Shown(path_), QString::fromLocal8Bit(std::strerror(errno))));
    // Only after the rename: when a step above throws, the destructor still deletes the temporary
    // file.
    temp_.setAutoRemove(false);
}
