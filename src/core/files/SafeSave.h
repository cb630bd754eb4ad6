#pragma once
// The one way files are written: under a temporary name beside the target, moved over it
// only when every byte is on disk (QSaveFile). Any failure, a write error that a PDF writer
// only reports at the end included, fails the save and leaves an earlier file as it was;
// nothing cut short is renamed into place and no temporary file stays behind.
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>

// Why a save failed: the step and the system's error code.
class ESaveFailed : public std::exception {
  public:
    enum class Step { Create, Write };
    ESaveFailed(Step step, int err, QString path) : step_(step), err_(err), path_(std::move(path)) {}
    [[nodiscard]] Step FailedStep() const noexcept { return step_; }
    [[nodiscard]] int ErrorCode() const noexcept { return err_; }
    [[nodiscard]] const QString& Path() const noexcept { return path_; }
    const char* what() const noexcept override { return "save failed"; }

  private:
    Step step_;
    int err_;
    QString path_;
};

class SafeSave {
  public:
    // Throws ESaveFailed (Create) when no file can be made there: the target is a folder,
    // a file that may not be written, or its folder refuses a new file.
    // With `mode`, the file is given those permission bits the moment it is made, before a
    // byte is written (for files that hold other people's details).
    explicit SafeSave(const QString& path, std::optional<unsigned> mode = std::nullopt);
    ~SafeSave();
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;
    // Where the file's bytes go. A write that falls short is remembered, even when the
    // writer drops the count: QFile reports a write cut short by a full disk as a short
    // count, not as an error.
    [[nodiscard]] QIODevice& Device();
    // Throws ESaveFailed (Write) when any write failed or the file cannot be completed.
    void Commit();

  private:
    class Checked;
    [[noreturn]] void Fail(ESaveFailed::Step step, int err);
    QString path_;
    QSaveFile file_;
    std::unique_ptr<Checked> device_;
};

// How each kind of file reports a failed save.
// A declaration: EInOutError with the text-file layer's texts ("File access denied", ...).
void SaveTextFile(const QString& path, const QByteArray& data, std::optional<unsigned> mode = std::nullopt);
// A picture: EFCreateError "Cannot create file "%1". %2" or EWriteError "Stream write error".
[[noreturn]] void ThrowAsStreamError(const ESaveFailed& failure);
