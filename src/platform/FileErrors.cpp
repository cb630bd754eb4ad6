/*
 * Turns errno values into messages and exceptions, and saves a file by replacing it whole. The
 * save settles the real target, refuses folders and write-protected files, fills a temporary file
 * in the same folder and renames it over the target. The shared folder matters because a rename
 * cannot cross file systems. A failure after the temporary file exists removes that file and
 * throws the first error met.
 */
#include "platform/FileErrors.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString InOutErrorText(int err) {
    switch (err) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return "File access denied";
    default:
        return QString("I/O error %1").arg(err);
    }
}

void ThrowInOutError(int err) { throw EInOutError(InOutErrorText(err), err); }

namespace {

// A missing folder is "path not found", not "file not found".
[[noreturn]] void ThrowForTarget(int err, const QString& path) {
    // ENOTDIR is borrowed for its text: saving into a folder that does not exist then says
    // "Invalid filename".
    if (err == ENOENT && !QFileInfo(path).absoluteDir().exists())
        err = ENOTDIR;
    ThrowInOutError(err);
}

bool WriteAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // A write may take fewer bytes than offered, so the loop moves on by what was taken,
        // offering at most 1 MiB a time.
        const ssize_t n = ::write(fd, p, static_cast<size_t>(std::min<qsizetype>(left, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

void SaveFileAtomically(const QString& path, const QByteArray& data) {
    QFileInfo target(path);
    // Follows a link to its file; the rename would otherwise replace the link itself.
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    if (target.isDir())
        ThrowInOutError(EISDIR);
    // Replacing by rename would get past a read-only file; the old file must stay as it is.
    if (target.exists() && ::access(targetName.constData(), W_OK) != 0)
        ThrowInOutError(errno);

    // mkstemp writes the name it chose over the X's, so temp holds the real name afterwards.
    QByteArray temp = targetName + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        ThrowForTarget(errno, target.absoluteFilePath());
    struct stat old {};
    // mkstemp makes the file private to its owner. The old file's permissions are carried over, or
    // a new file gets the usual ones: a mask of 022 gives 0644.
    const mode_t mode = ::stat(targetName.constData(), &old) == 0 ? (old.st_mode & 07777) : [] {
        // The mask can only be read by setting it, so it is put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    int err = 0;
    // Synced before the rename, so that the target's name does not come to stand for data not yet
    // on disk.
    if (!WriteAll(fd, data) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        err = errno;
    // Closing can report a late write error; an earlier error is kept.
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temp.constData(), targetName.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        ThrowInOutError(err);
    }
}
