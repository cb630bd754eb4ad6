/*
 * Puts kernel limits on the test process or a program it starts, and makes the files and the user
 * that permission tests need. The scoped limits share one pattern: the constructor keeps the old
 * soft limit and lowers only `rlim_cur`, and the destructor puts it back, which needs no privilege
 * because the hard limit is left alone. Paths go through `QFile::encodeName` to reach the system
 * in the encoding Qt itself uses for file names.
 */
#include "Posix.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(long long bytes) {
    // Ignored before the limit drops, as the default action of SIGXFSZ ends the process; the
    // destructor undoes the two in reverse order.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    oldLimit_ = old.rlim_cur;
    rlimit lowered = old;
    lowered.rlim_cur = rlim_t(bytes);
    ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    old.rlim_cur = rlim_t(oldLimit_);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler_);
}

void LimitFileSizeOf(QProcess& process, long long bytes) {
    // Runs in the child between fork and exec. An ignored signal and a resource limit both survive
    // exec, so the started program inherits them.
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}

bool RunningAsRoot() {
    return ::getuid() == 0;
}

bool GiveToNobody(const QString& path) {
    return ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

MemoryLimit::MemoryLimit(long long headroomBytes) {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return;
    // The first field of statm is the total program size in pages: 1000 pages of 4096 bytes with
    // 1048576 of headroom give a cap of 5144576 bytes.
    const long long pages = statm.readAll().split(' ').at(0).toLongLong();
    rlimit old{};
    if (::getrlimit(RLIMIT_AS, &old) != 0)
        return;
    oldLimit_ = old.rlim_cur;
    rlimit capped = old;
    capped.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + headroomBytes);
    ok_ = ::setrlimit(RLIMIT_AS, &capped) == 0;
}

MemoryLimit::~MemoryLimit() {
    // Without this, a constructor that returned early would leave `oldLimit_` at 0, and that would
    // become the limit.
    if (!ok_)
        return;
    rlimit old{};
    ::getrlimit(RLIMIT_AS, &old);
    old.rlim_cur = rlim_t(oldLimit_);
    ::setrlimit(RLIMIT_AS, &old);
}

Watchdog::Watchdog(unsigned seconds) {
    ::alarm(seconds);
}
Watchdog::~Watchdog() {
    ::alarm(0);
}

bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool SetMode(const QString& path, unsigned mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

int RunAsNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ::alarm(120); // a hang fails the test rather than stalling the run
        // The group goes first: once the uid is dropped, the process may no longer change its gid.
        if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 255 is taken as the mark of a failed switch, and an exit status keeps just eight bits, so
    // `body` has to return 0 to 254.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}
