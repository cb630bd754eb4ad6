#pragma once
// The members of a zip archive held in memory (an .xlsx or .ods file), read through QuaZip.
#include <QByteArray>
#include <QString>
#include <memory>

class QBuffer;
class QuaZip;

class ZipArchive {
public:
    // Opens the archive; IsOpen() tells whether `bytes` are one.
    explicit ZipArchive(const QByteArray& bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    [[nodiscard]] bool IsOpen() const { return open_; }
    [[nodiscard]] bool Has(const QString& name) const;
    // The member unpacked, or nothing with `error` set: missing, damaged, encrypted, or
    // larger than `limit` unpacked. The size the archive claims is not trusted: reading
    // stops at the limit, so a zip bomb costs no more than that.
    [[nodiscard]] QByteArray Read(const QString& name, qint64 limit, QString& error) const;

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QuaZip> zip_;
    bool open_ = false;
};
