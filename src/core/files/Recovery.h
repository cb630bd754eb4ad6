#pragma once
// Unsaved cells kept on disk while a form is filled in, so that a run that ends without
// closing (a crash, a kill, a power cut) loses nothing. Each run writes its own recovery
// file, NAME.brg, beside NAME.brg.lock, which only a live run holds: two windows open at
// once keep apart, and a file whose lock is free was left by a run that is gone.
#include "declfile/Declaration.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// "recovery" in the user's data folder (QStandardPaths' AppDataLocation).
[[nodiscard]] QString DefaultRecoveryFolder();

// When unsaved changes are written: a pause of kQuiet after the last change, but no later
// than kLongest after the first change not yet written, so steady typing is saved too. After
// a failed write the next try waits kRetry. Times are milliseconds on any steady clock.
class AutosaveSchedule {
  public:
    static constexpr long long kQuiet = 5000;
    static constexpr long long kLongest = 30000;
    static constexpr long long kRetry = 10000;

    void Changed(long long now);
    void Written();
    void Failed(long long now);
    // When the next write is due; nothing when every change is written.
    [[nodiscard]] std::optional<long long> Due() const;

  private:
    std::optional<long long> first_;
    long long last_ = 0;
    long long notBefore_ = 0;
};

// This run's recovery file. The name is new for every run; the lock is taken before the
// first write and held until the object goes.
class RecoveryFile {
  public:
    explicit RecoveryFile(const QString& folder);
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    [[nodiscard]] const QString& Path() const { return path_; }
    // A whole .brg, through SafeSave: the last complete file stays if this one fails. The
    // file is made 0600, and the folder is made, or put back, 0700 before every write.
    // Throws EInOutError, as Save as text does, a folder that cannot be made private included.
    void Save(const QByteArray& bytes);
    // Nothing left to recover; the lock stays while the run does.
    void Remove();

  private:
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// A recovery file left by a run that is gone, claimed by this run (its lock held) until the
// object goes, so that two runs starting at once do not both offer it.
class LeftRecovery {
  public:
    LeftRecovery(QString path, std::unique_ptr<QLockFile> lock);
    ~LeftRecovery();
    LeftRecovery(LeftRecovery&&) noexcept;
    LeftRecovery& operator=(LeftRecovery&&) noexcept;

    [[nodiscard]] const QString& Path() const { return path_; }
    [[nodiscard]] QDateTime Written() const;
    // The cells, when the file is a whole declaration as the autosave writes it: 1309 lines
    // whose texts are written back to the same bytes. Throws EInOutError when the file
    // cannot be read and EReadError when it is damaged (cut short, or not the autosave's).
    [[nodiscard]] Declaration Read() const;
    // Restored or discarded: the file goes.
    void Remove();
    // Damaged: made 0600 and renamed out of the way of later starts, never deleted. Returns the new name;
    // throws EInOutError when it cannot be renamed.
    QString SetAside();

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// Recovery files in `folder` left by runs that are gone, newest first, each claimed.
// Symbolic links are passed over: they are neither read nor offered.
// Lock files left without a recovery file (a run killed with nothing unsaved) are cleared.
[[nodiscard]] std::vector<LeftRecovery> FindLeftRecoveries(const QString& folder);

// What a damaged file is renamed to: the suffix takes it out of the ".brg" files looked at.
inline const QString kSetAsideSuffix = QStringLiteral(".damaged");
