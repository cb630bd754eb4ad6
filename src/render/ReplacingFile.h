#pragma once
// A file written under a temporary name beside its target and moved over the target only
// when complete, so a failed or interrupted write never replaces a good file with a broken
// one. Unlike QSaveFile it does not wait for the disk: a batch of large pictures would
// spend most of its time there, and the files are made again from their declarations.
#include <QString>
#include <QTemporaryFile>

class ReplacingFile {
  public:
    // Throws EFCreateError "Cannot create file "%1". %2" when no file can be made there.
    explicit ReplacingFile(const QString& path);
    [[nodiscard]] QIODevice& Device() { return temp_; }
    // Throws EWriteError naming the target when the data cannot be completed or moved.
    void Commit();

    // The permissions new files get (those of the process's umask); read once, before
    // any thread writes.
    static void ReadUmask();

  private:
    QString path_;
    QTemporaryFile temp_;
};
