// The zone reader: any text is refused with a reason or accepted with every check digit
// holding when worked out again here, its lines the format's widths, and names whose Russian
// letters a .brg file can hold; what it fills puts one character a box, in both alphabets.
#include "declfile/BrgFormat.h"
#include "cells/Layout.h"
#include "declfile/Declaration.h"
#include "passport/Mrz.h"
#include "passport/PassportFill.h"
#include "passport/Transliteration.h"

#include <QString>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// Doc 9303's check digit, written apart from the reader's.
int Digit(QStringView s) {
    int sum = 0;
    const int weights[] = {7, 3, 1};
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 0;
        sum += v * weights[i % 3];
    }
    return sum % 10;
}

void Holds(QStringView field, QChar cd) {
    if (cd == u'<')
        Check(field.count(u'<') == field.size());
    else
        Check(cd.isDigit() && Digit(field) == cd.digitValue());
}

void Verify(const MrzZone& z) {
    const int width = z.format == MrzFormat::TD1 ? 30 : z.format == MrzFormat::TD2 || z.format == MrzFormat::MrvB ? 36 : 44;
    Check(z.lines.size() == (z.format == MrzFormat::TD1 ? 3 : 2));
    for (const QString& line : z.lines) {
        Check(line.size() == width);
        for (QChar c : line)
            Check((c >= u'A' && c <= u'Z') || c.isDigit() || c == u'<');
    }
    if (z.format == MrzFormat::TD1) {
        const QString a = z.lines[0], b = z.lines[1];
        if (a[14] == u'<' && a[13] != u'<') {
            const qsizetype end = a.indexOf(u'<', 15);
            const qsizetype last = (end < 0 ? 30 : end) - 1;
            Check(last > 15);
            Holds(QString(a.mid(5, 9) + a.mid(15, last - 15)), a[last]);
        } else {
            Holds(a.mid(5, 9), a[14]);
        }
        Holds(b.mid(0, 6), b[6]);
        Holds(b.mid(8, 6), b[14]);
        Holds(QString(a.mid(5, 25) + b.mid(0, 7) + b.mid(8, 7) + b.mid(18, 11)), b[29]);
    } else {
        const QString b = z.lines[1];
        const bool longNumber = z.format == MrzFormat::TD2 && b[9] == u'<' && b[8] != u'<' && b[28] != u'<';
        if (!longNumber)
            Holds(b.mid(0, 9), b[9]);
        Holds(b.mid(13, 6), b[19]);
        Holds(b.mid(21, 6), b[27]);
        if (z.format == MrzFormat::TD3) {
            Holds(b.mid(28, 14), b[42]);
            Holds(QString(b.mid(0, 10) + b.mid(13, 7) + b.mid(21, 22)), b[43]);
        } else if (z.format == MrzFormat::TD2) {
            Holds(QString(b.mid(0, 10) + b.mid(13, 7) + b.mid(21, 14)), b[35]);
        }
    }
    Check(!z.documentNumber.isEmpty() && !z.surname.isEmpty());
    for (const QString& name : {z.surname, z.givenNames}) {
        const QString russian = ToRussianLetters(name);
        Check(KeptByFile(russian));
        for (QChar c : russian)
            Check(c == u' ' || (c >= u'А' && c <= u'я') || c == u'Ё');
    }
    for (bool latin : {false, true}) {
        Declaration form;
        (void)ApplyPassport(form, PassportValues(z, latin), QDate(2024, 6, 1));
        for (int sheet : {1, 2})
            for (int i = 1; i <= CellCount(sheet); ++i)
                Check(form.Text(sheet, i).size() <= 1 && KeptByFile(form.Text(sheet, i)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const MrzZone z = ReadMrz(text, QDate(2024, 6, 1));
    Check(z.Accepted() != !z.error.isEmpty() || z.format == MrzFormat::None);
    if (z.Accepted())
        Verify(z);
    else
        Check(!z.error.isEmpty());
    // Any letters at all, not only a zone's, give text a .brg can hold or keep.
    (void)ToRussianLetters(text);
    return 0;
}
