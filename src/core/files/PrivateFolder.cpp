/*
 * Makes a folder if it is missing and leaves it with mode 0700, throwing at the first step that
 * fails.
 */
#include "files/PrivateFolder.h"

#include "files/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr unsigned kPrivateFolderMode = 0700;

int LastError() { return errno != 0 ? errno : EIO; }

} // namespace

void MakePrivateFolder(const QString& folder) {
    errno = 0;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        ThrowInOutError(LastError());
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        ThrowInOutError(LastError());
    // The mask takes in the setuid, setgid and sticky bits, so 02700 is put back as well.
    if ((st.st_mode & 07777) != kPrivateFolderMode && ::chmod(name.constData(), kPrivateFolderMode) != 0)
        ThrowInOutError(LastError());
}
