// The machine-readable zone read from pictures the test draws: each document format at 200,
// 300 and 600 dpi, askew, noisy, alone or on a whole A4 scan; pictures with no zone or a
// changed digit; files that are damaged, no picture or claim to be huge.
#include "MrzPicture.h"
#include "passport/MrzScan.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QDate kToday(2024, 6, 1);

// Doc 9303's specimens, as passport_test reads them from text, and a short name whose long
// run of fillers is what OCR turns into K and X.
const QStringList kTd3{QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                       QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")};
const QStringList kTd1{QStringLiteral("I<UTOD231458907<<<<<<<<<<<<<<<"), QStringLiteral("7408122F1204159UTO<<<<<<<<<<<6"),
                       QStringLiteral("ERIKSSON<<ANNA<MARIA<<<<<<<<<<")};
const QStringList kTd2{QStringLiteral("I<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<"),
                       QStringLiteral("D231458907UTO7408122F1204159<<<<<<<6")};
const QStringList kMrvA{QStringLiteral("V<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                        QStringLiteral("L8988901C4XXX4009078F9612109ZE184226B<<<<<<<")};
const QStringList kShortName{QStringLiteral("P<UTOLI<<WEI<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<"),
                             QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")};

struct Drawn {
    const char* name;
    QStringList zone;
    MrzPictureOptions options;
    const char* format; // the file's
    const char* surname;
    const char* givenNames;
};

TEST(MrzScan, ReadsDrawnZonesWithTheirNames) {
    ASSERT_FALSE(OcrBFamily().isEmpty()) << OCRB_FONT;
    const Drawn cases[] = {
        {"passport, 300 dpi", kTd3, {300, 2.5}, "png", "ERIKSSON", "ANNA MARIA"},
        {"identity card, 300 dpi", kTd1, {300, -2.0, 85.6, 54}, "jpg", "ERIKSSON", "ANNA MARIA"},
        {"TD2 card, 200 dpi", kTd2, {200, 3.0, 105, 74}, "tif", "ERIKSSON", "ANNA MARIA"},
        {"visa, 600 dpi", kMrvA, {600, -2.5, 120, 80}, "png", "ERIKSSON", "ANNA MARIA"},
        {"short name on an A4 scan", kShortName, {300, 2.0, 125, 88, true}, "bmp", "LI", "WEI"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Drawn& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("scan.") + QLatin1String(c.format));
        ASSERT_TRUE(DrawMrzPicture(c.zone, c.options).save(path, nullptr, 90));
        const MrzZone z = ReadMrzImageFile(path, kToday);
        ASSERT_TRUE(z.Accepted()) << z.error.toStdString();
        EXPECT_EQ(z.lines, c.zone);
        EXPECT_EQ(z.surname, QLatin1String(c.surname));
        EXPECT_EQ(z.givenNames, QLatin1String(c.givenNames));
    }
}

TEST(MrzScan, PictureWithoutZoneSaysSo) {
    QImage blank(1500, 1000, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(ReadMrzImage(blank, kToday).error, QLatin1String("no machine-readable zone found in the picture"));
    // A page of ordinary text is no zone either.
    QStringList none;
    const MrzZone z = ReadMrzImage(DrawMrzPicture(none), kToday);
    EXPECT_FALSE(z.Accepted());
    EXPECT_EQ(z.error, QLatin1String("no machine-readable zone found in the picture"));
}

TEST(MrzScan, ChangedDigitIsRefusedNamingItsField) {
    QStringList zone = kTd3;
    zone[1][14] = QLatin1Char('5'); // the birth date's year: 7508122
    const MrzZone z = ReadMrzImage(DrawMrzPicture(zone), kToday);
    EXPECT_FALSE(z.Accepted());
    EXPECT_TRUE(z.error.startsWith(QLatin1String("birth date"))) << z.error.toStdString();
}

// A BMP's header with the given size and nothing after it.
QByteArray BmpHeader(qint32 width, qint32 height) {
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b;
}

TEST(MrzScan, BadFilesGiveClearErrors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray png;
    {
        QImage small(200, 100, QImage::Format_RGB32);
        small.fill(Qt::white);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    struct Bad {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    const Bad cases[] = {
        {"text.png", "P<UTOERIKSSON<<ANNA<MARIA\n", "no PNG, JPEG, TIFF or BMP picture"},
        {"cut.png", png.left(png.size() / 2), "cannot read the picture: "},
        {"huge.bmp", BmpHeader(16000, 16000), "too large"},
        {"empty.jpg", QByteArray(), "cannot read the picture: "},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(dir.filePath(QLatin1String(c.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const MrzZone z = ReadMrzImageFile(f.fileName(), kToday);
        EXPECT_FALSE(z.Accepted());
        EXPECT_TRUE(z.error.startsWith(QLatin1String("cannot read the picture: "))) << z.error.toStdString();
        EXPECT_TRUE(z.error.contains(QLatin1String(c.says))) << z.error.toStdString();
    }
    // Neither a missing file nor a folder is read.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.png")), dir.path()})
        EXPECT_TRUE(ReadMrzImageFile(path, kToday).error.startsWith(QLatin1String("cannot read the picture: ")));
}

} // namespace
