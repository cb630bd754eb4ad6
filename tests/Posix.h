#pragma once
// The tests' only POSIX calls: a disk that fills (a file-size limit), a memory cap, FIFOs,
// file modes, and a user whom permission bits stop (root is not stopped by them).
#include <functional>

class QProcess;
class QString;

// Lowers the size this process may give any file, for one scope: writes past it fail with
// EFBIG, as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    [[nodiscard]] bool Ok() const { return ok_; }

  private:
    unsigned long long oldLimit_ = 0;
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

// A program started by `process` may write files of at most `bytes`, as on a full disk.
void LimitFileSizeOf(QProcess& process, long long bytes);

// Caps this process's address space at what it uses now plus `headroomBytes`, for one scope.
class MemoryLimit {
  public:
    explicit MemoryLimit(long long headroomBytes);
    ~MemoryLimit();
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    [[nodiscard]] bool Ok() const { return ok_; }

  private:
    unsigned long long oldLimit_ = 0;
    bool ok_ = false;
};

// Ends the test program if it is still inside the scope after `seconds`: a read that
// blocks must not stall the whole run.
class Watchdog {
  public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
};

[[nodiscard]] bool MakeFifo(const QString& path);
// chmod, for permission bits Qt's names do not cover one to one.
bool SetMode(const QString& path, unsigned mode);

// The uid and gid of "nobody".
constexpr unsigned kNobody = 65534;
[[nodiscard]] bool RunningAsRoot();
// Gives a path to nobody, so that a test running as root can hand it over.
[[nodiscard]] bool GiveToNobody(const QString& path);

// Runs `body` in a child process, as nobody when the tests run as root, and returns its
// exit status (the body's result), or -1 when it crashed, hung past two minutes or could
// not become nobody.
[[nodiscard]] int RunAsNobody(const std::function<int()>& body);
