/*
 * Unpacks single members of a zip held in memory, by exact name. The constructor opens the archive
 * once; Has then makes a member the current one, and Read unpacks whichever is current. That
 * position is shared by all calls, const or not, so one object must not be used from two threads
 * at once.
 */
#include "import/Zip.h"

#include <QBuffer>
#include <QCoreApplication>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// The buffer reads from bytes_ and the zip from the buffer, so the three members must stay
// declared in this order.
ZipArchive::ZipArchive(const QByteArray& bytes)
    : bytes_(bytes), buffer_(std::make_unique<QBuffer>(&bytes_)), zip_(std::make_unique<QuaZip>(buffer_.get())) {
    open_ = zip_->open(QuaZip::mdUnzip);
}

ZipArchive::~ZipArchive() {
    if (open_)
        zip_->close();
}

bool ZipArchive::Has(const QString& name) const {
    return open_ && zip_->setCurrentFile(name, QuaZip::csSensitive);
}

QByteArray ZipArchive::Read(const QString& name, qint64 limit, QString& error) const {
    const auto fail = [&](const char* why) {
        error = QCoreApplication::translate("Zip", why).arg(name);
        return QByteArray();
    };
    if (!Has(name))
        return fail(QT_TRANSLATE_NOOP("Zip", "%1 is missing"));
    QuaZipFile file(zip_.get());
    if (!file.open(QIODevice::ReadOnly))
        return fail(QT_TRANSLATE_NOOP("Zip", "%1 cannot be unpacked (damaged or encrypted)"));
    QByteArray out;
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            file.close();
            return fail(QT_TRANSLATE_NOOP("Zip", "%1 is damaged"));
        }
        if (got == 0)
            break;
        // Checked before appending: `out` never exceeds the limit, and a member of exactly that
        // size passes.
        if (out.size() + got > limit) {
            file.close();
            error = QCoreApplication::translate("Zip", "%1 unpacks to more than %2 MiB; not read")
                        .arg(name)
                        .arg(limit >> 20);
            return {};
        }
        out.append(chunk, got);
    }
    file.close();
    // The checksum is compared only at the end.
    if (file.getZipError() != UNZ_OK)
        return fail(QT_TRANSLATE_NOOP("Zip", "%1 is damaged"));
    return out;
}
