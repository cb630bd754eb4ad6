/*
 * Opens the name once and tests the descriptor it got, so the file checked is the very one QFile
 * reads.
 */
#include "files/RegularFile.h"

#include "files/FileErrors.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void OpenRegularFile(QFile& file, bool followLinks) {
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0)
        ThrowInOutError(errno == ELOOP ? EACCES : errno);
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    // Non-blocking mode is only for the open itself; the reads that follow should wait as usual.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ThrowInOutError(EACCES);
    }
}
