/*
 * Turns a passport file into a checked zone by its content, never its name: the first bytes send a
 * picture to ReadMrzImageFile, anything else is read as text, cut to its zone lines and handed to
 * ReadMrz. Failures on the text path, exceptions included, come back as a zone with `error` set.
 */
#include "passport/PassportFile.h"

#include "files/FileErrors.h"
#include "files/RegularFile.h"
#include "passport/MrzScan.h"
#include "Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace {

MrzZone Refused(const QString& error) {
    MrzZone zone;
    zone.error = error;
    return zone;
}

} // namespace

bool IsPicture(const QByteArray& head) {
    // The big-endian TIFF mark holds a zero byte, so its length is given: as a plain C string it
    // would end at "MM".
    return head.startsWith("\x89PNG") || head.startsWith("\xFF\xD8\xFF") || head.startsWith("II*\0") ||
           head.startsWith(QByteArray("MM\0*", 4)) || head.startsWith("BM");
}

QString ZoneLinesIn(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (IsMrzLine(line))
            lines << line;
    return lines.isEmpty() ? text : lines.join(u'\n');
}

MrzZone ReadPassportFile(const QString& path, QDate today) {
    QFile file(path);
    QByteArray bytes;
    try {
        OpenRegularFile(file);
        // Peeking leaves the position at 0, so the text read below still gets these bytes.
        const QByteArray head = file.peek(8);
        if (IsPicture(head)) {
            file.close();
            return ReadMrzImageFile(path, today);
        }
        if (file.size() > kMaxZoneTextBytes)
            return Refused(QCoreApplication::translate("PassportFile", "larger than %1 KiB: not a passport's zone")
                               .arg(kMaxZoneTextBytes / 1024));
        bytes = file.read(kMaxZoneTextBytes + 1);
    } catch (const Exception& e) {
        return Refused(e.Message());
    }
    if (bytes.contains('\0'))
        return Refused(QCoreApplication::translate("PassportFile", "neither a text holding a passport's zone nor a scan"));
    // Decoding runs on the assignment to QString, so hasError() must come after it. Latin-1
    // accepts every byte, and the zone's own ASCII characters are the same in both.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return ReadMrz(ZoneLinesIn(text), today);
}
