#include "files/Recovery.h"

#include "Errors.h"
#include "files/FileErrors.h"
#include "files/PrivateFolder.h"
#include "files/RegularFile.h"
#include "files/SafeSave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

const QString kLockSuffix = QStringLiteral(".lock");
// Far past any form typed by hand; a bigger file is not one the autosave wrote.
constexpr qint64 kLargestRecovery = qint64(64) << 20;

int LastError() {
    return errno != 0 ? errno : EIO;
}

QString Damaged() {
    return QCoreApplication::translate("Recovery", "The recovery file is damaged");
}

} // namespace

QString DefaultRecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

void AutosaveSchedule::Changed(long long now) {
    if (!first_)
        first_ = now;
    last_ = now;
}

void AutosaveSchedule::Written() {
    first_.reset();
    notBefore_ = 0;
}

void AutosaveSchedule::Failed(long long now) {
    notBefore_ = now + kRetry;
}

std::optional<long long> AutosaveSchedule::Due() const {
    if (!first_)
        return std::nullopt;
    return std::max(std::min(last_ + kQuiet, *first_ + kLongest), notBefore_);
}

RecoveryFile::RecoveryFile(const QString& folder)
    : folder_(folder), path_(folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".brg") {}

RecoveryFile::~RecoveryFile() = default;

void RecoveryFile::Save(const QByteArray& bytes) {
    MakePrivateFolder(folder_);
    if (!lock_) {
        auto lock = std::make_unique<QLockFile>(path_ + kLockSuffix);
        errno = 0;
        if (!lock->tryLock(0))
            ThrowInOutError(lock->error() == QLockFile::PermissionError ? EACCES : LastError());
        lock_ = std::move(lock);
    }
    SaveTextFile(path_, bytes, kPrivateFileMode);
}

void RecoveryFile::Remove() {
    QFile::remove(path_);
}

LeftRecovery::LeftRecovery(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}
LeftRecovery::~LeftRecovery() = default;
LeftRecovery::LeftRecovery(LeftRecovery&&) noexcept = default;
LeftRecovery& LeftRecovery::operator=(LeftRecovery&&) noexcept = default;

QDateTime LeftRecovery::Written() const {
    return QFileInfo(path_).lastModified();
}

Declaration LeftRecovery::Read() const {
    QFile file(path_);
    // A link could hand this run someone else's file, or a file of theirs to set aside.
    OpenRegularFile(file, false);
    if (file.size() > kLargestRecovery)
        throw EReadError(Damaged());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        ThrowInOutError(EIO);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Declaration texts;
    int lines = 0;
    bool whole = true;
    try {
        ReadDeclaration(buffer, texts, lines);
    } catch (const std::exception&) {
        whole = false;
    }
    // The autosave writes every line, so anything short of its own bytes is damage.
    if (whole) {
        try {
            whole = lines == kDeclarationLines && EncodeDeclaration(texts) == bytes;
        } catch (const std::exception&) {
            whole = false;
        }
    }
    if (!whole)
        throw EReadError(Damaged());
    return texts;
}

void LeftRecovery::Remove() {
    QFile::remove(path_);
}

QString LeftRecovery::SetAside() {
    // Kept for the user to look into, and as private as the file it was meant to be.
    (void)::chmod(QFile::encodeName(path_).constData(), kPrivateFileMode);
    for (int n = 0; n < 1000; ++n) {
        const QString target = path_ + kSetAsideSuffix + (n == 0 ? QString() : QStringLiteral(".%1").arg(n));
        if (QFileInfo::exists(target))
            continue;
        errno = 0;
        // rename() here never replaces: an earlier file set aside stays too.
        if (QFile::rename(path_, target))
            return target;
        ThrowInOutError(LastError());
    }
    ThrowInOutError(EEXIST);
}

std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder) {
    std::vector<LeftRecovery> found;
    const QDir dir(folder);
    if (!dir.exists())
        return found;
    // A run killed with nothing unsaved leaves its lock alone; a free one is cleared.
    for (const QString& name : dir.entryList({"*.brg" + kLockSuffix}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (dir.exists(name.chopped(kLockSuffix.size())))
            continue;
        QLockFile lock(dir.filePath(name));
        if (lock.tryLock(0))
            lock.unlock();
    }
    std::vector<std::pair<QDateTime, QString>> files;
    for (const QFileInfo& info : dir.entryInfoList({"*.brg"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        files.emplace_back(info.lastModified(), info.absoluteFilePath());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [written, path] : files) {
        auto lock = std::make_unique<QLockFile>(path + kLockSuffix);
        // Held: a live run's. Free or stale (its run is gone): ours now.
        if (lock->tryLock(0))
            found.emplace_back(path, std::move(lock));
    }
    return found;
}
