/*
 * Writes a file through QSaveFile and reports failures by step and system code. The constructor
 * checks the target and opens the temporary file, the writer fills Device(), and only Commit()
 * moves the result into place. A SafeSave that goes without a commit leaves the target untouched.
 * The two functions at the end turn ESaveFailed into the errors their callers show.
 */
#include "files/SafeSave.h"

#include "Errors.h"
#include "files/FileErrors.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

// errno as the failing call left it; a Qt failure that set none is an I/O error.
int LastError() {
    return errno != 0 ? errno : EIO;
}

} // namespace

// Stands between the writer and the QSaveFile and keeps the first failure; every later write is
// refused, so nothing is added after a gap.
class SafeSave::Checked : public QIODevice {
  public:
    // Unbuffered, so each write reaches writeData at once and no bytes are still waiting here when
    // Commit looks at Failure().
    explicit Checked(QSaveFile& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    [[nodiscard]] int Failure() const { return failure_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (failure_ != 0)
            return -1;
        errno = 0;
        if (file_.write(data, len) != len) {
            failure_ = LastError();
            return -1;
        }
        return len;
    }

  private:
    QSaveFile& file_;
    int failure_ = 0;
};

// Defined here because deleting device_ needs the whole of Checked, which the header only
// declares.
SafeSave::~SafeSave() = default;

QIODevice& SafeSave::Device() {
    return *device_;
}

SafeSave::SafeSave(const QString& path, std::optional<unsigned> mode) : path_(path), file_(path) {
    const QFileInfo target(path);
    if (target.isDir())
        Fail(ESaveFailed::Step::Create, EISDIR);
    // Replacing by rename would get past a read-only file; the old file must stay as it is.
    if (target.exists() && !target.isWritable())
        Fail(ESaveFailed::Step::Create, EACCES);
    if (!target.exists() && !target.absoluteDir().exists())
        Fail(ESaveFailed::Step::Create, ENOTDIR);
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly))
        Fail(ESaveFailed::Step::Create, LastError());
    if (mode && ::fchmod(file_.handle(), static_cast<mode_t>(*mode)) != 0) {
        // Read before cancelWriting, which may change errno.
        const int err = LastError();
        file_.cancelWriting();
        Fail(ESaveFailed::Step::Create, err);
    }
    device_ = std::make_unique<Checked>(file_);
}

void SafeSave::Commit() {
    errno = 0;
    // A write that a writer ignored still fails the save.
    if (device_->Failure() != 0 || file_.error() != QFileDevice::NoError || !file_.flush()) {
        // The remembered code comes first: errno was cleared above and no longer tells of an
        // earlier write.
        const int err = device_->Failure() != 0 ? device_->Failure() : LastError();
        file_.cancelWriting();
        Fail(ESaveFailed::Step::Write, err);
    }
    if (!file_.commit())
        Fail(ESaveFailed::Step::Write, LastError());
}

void SafeSave::Fail(ESaveFailed::Step step, int err) {
    throw ESaveFailed(step, err, path_);
}

void SaveTextFile(const QString& path, const QByteArray& data, std::optional<unsigned> mode) {
    try {
        SafeSave file(path, mode);
        (void)file.Device().write(data); // a failure is the commit's to report
        file.Commit();
    } catch (const ESaveFailed& e) {
        // The step is dropped here: a failed create and a failed write both arrive as EInOutError.
        ThrowInOutError(e.ErrorCode());
    }
}

void ThrowAsStreamError(const ESaveFailed& failure) {
    if (failure.FailedStep() == ESaveFailed::Step::Create)
        throw EFCreateError(QCoreApplication::translate("Errors", "Cannot create file \"%1\". %2")
                                .arg(ShownPath(failure.Path()), SystemErrorText(failure.ErrorCode())));
    throw EWriteError(ErrorText(kStreamWriteError));
}
