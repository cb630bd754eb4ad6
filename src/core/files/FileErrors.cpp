/*
 * Sorts errno values into a few translated phrases, or hands back the system's own wording, and
 * throws the phrase together with its code.
 */
#include "files/FileErrors.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

QString InOutErrorText(int err) {
    switch (err) {
    case ENOENT:
        return QCoreApplication::translate("FileErrors", "File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileErrors", "Invalid filename");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("FileErrors", "Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return QCoreApplication::translate("FileErrors", "File access denied");
    default:
        // A code without a phrase keeps its number, so EIO, 5 on Linux, reads "I/O error 5".
        return QCoreApplication::translate("FileErrors", "I/O error %1").arg(err);
    }
}

void ThrowInOutError(int err) {
    throw EInOutError(InOutErrorText(err), err);
}

QString SystemErrorText(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

QString ShownPath(const QString& path) {
    // The file need not exist, and a symbolic link in the path is left unresolved.
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
