#pragma once
// Passport zones made for tests with their check digits worked out, so that a test can say
// who the guest is rather than carry 88 characters it cannot read.
#include "passport/Mrz.h"

#include <QString>

inline QString MrzPadded(QString s, int width) { return s.leftJustified(width, u'<', true); }

// A TD3 (passport) zone: `names` as the zone writes them ("ZHUKOV<<IVAN"), dates YYMMDD,
// `sex` M, F or <.
inline QString Td3Zone(const QString& state, const QString& names, const QString& number,
                       const QString& nationality, const QString& birth, QChar sex, const QString& expiry,
                       const QString& optional = {}, const QString& code = QStringLiteral("P<")) {
    const QString line1 = MrzPadded(code + state + names, 44);
    const QString num = MrzPadded(number, 9);
    const QString opt = MrzPadded(optional, 14);
    const auto cd = [](const QString& s) { return QString::number(MrzCheckDigit(s)); };
    const QString optCd = optional.isEmpty() ? QStringLiteral("<") : cd(opt);
    QString line2 = num + cd(num) + nationality + birth + cd(birth) + sex + expiry + cd(expiry) + opt + optCd;
    line2 += cd(num + cd(num) + birth + cd(birth) + expiry + cd(expiry) + opt + optCd);
    return line1 + u'\n' + line2;
}
