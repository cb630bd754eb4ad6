/*
 * Carries an accepted zone into the form in two steps. PassportValues turns the zone into a list
 * of keys, each with the zone's text and the value to write, and touches no field; ApplyPassport
 * then writes such a list through SetFieldValue and gathers the refusals. Between the two the list
 * can be shown or changed. A key left out of the list leaves its field alone, while an empty value
 * is still passed on to be written.
 */
#include "passport/PassportFill.h"

#include "cells/Fields.h"
#include "import/FieldValues.h"
#include "passport/Citizenship.h"
#include "passport/Transliteration.h"

#include <QRegularExpression>

namespace {

// States whose passports print a series before the number, and the zone's number then.
struct SeriesRule {
    const char* state;
    const char* pattern; // two groups: series, number
};
// Each pattern is anchored at both ends, so a number of another length or make-up is not cut. For
// RUS, "751234567" gives "75" and "1234567".
const SeriesRule kSeriesRules[] = {
    {"UZB", "^([A-Z]{2})(\\d{7})$"},
    {"KGZ", "^([A-Z]{2})(\\d{7})$"},
    {"BLR", "^([A-Z]{2})(\\d{7})$"},
    {"ARM", "^([A-Z]{2})(\\d{7})$"},
    {"UKR", "^([A-Z]{2})(\\d{6})$"},
    {"RUS", "^(\\d{2})(\\d{7})$"},
};

QString Names(const QString& latin, bool keepLatin) { return keepLatin ? latin : ToRussianLetters(latin); }

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A day or month of 0 is one the zone leaves unknown and is shown as the zone's own filler: year
// 1980 alone gives "<<.<<.1980".
QString ZoneDate(const MrzDate& d) {
    return QStringLiteral("%1.%2.%3")
        .arg(d.day ? TwoDigits(d.day) : QStringLiteral("<<"), d.month ? TwoDigits(d.month) : QStringLiteral("<<"))
        .arg(d.year);
}

} // namespace

SeriesAndNumber SplitDocumentNumber(const QString& issuingState, const QString& number) {
    for (const SeriesRule& rule : kSeriesRules) {
        if (issuingState != QLatin1String(rule.state))
            continue;
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(rule.pattern)).match(number);
        if (m.hasMatch())
            return {m.captured(1), m.captured(2)};
    }
    return {{}, number};
}

std::vector<PassportValue> PassportValues(const MrzZone& zone, bool latinNames) {
    std::vector<PassportValue> out;
    if (!zone.Accepted())
        return out;
    out.push_back({"surname", zone.surname, Names(zone.surname, latinNames)});
    out.push_back({"given_names", zone.givenNames, Names(zone.givenNames, latinNames)});
    const QString country = CitizenshipName(zone.nationality);
    // A code nobody issues is written as it is rather than dropped: the person sees it.
    out.push_back({"citizenship", zone.nationality, country.isEmpty() ? zone.nationality : country});
    // Without a year there is no entry at all, so the form's birth date stays; an invalid expiry,
    // below, is listed with an empty value instead.
    if (zone.birthDate.year) {
        const MrzDate& b = zone.birthDate;
        out.push_back({"birth_date", ZoneDate(b),
                       b.YearOnly() ? QString::number(b.year) : b.Date().toString(QStringLiteral("dd.MM.yyyy"))});
    }
    const QString sex = zone.sex == MrzSex::Male ? QStringLiteral("male")
                        : zone.sex == MrzSex::Female ? QStringLiteral("female")
                                                     : QString();
    out.push_back({"sex", zone.sex == MrzSex::Male ? QStringLiteral("M") : zone.sex == MrzSex::Female ? QStringLiteral("F") : QStringLiteral("<"),
                   sex});
    const QString expiry = zone.expiry.isValid() ? zone.expiry.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const SeriesAndNumber doc = SplitDocumentNumber(zone.issuingState, zone.documentNumber);
    if (zone.documentCode.startsWith(u'V')) {
        // A visa is the right to stay, not the identity document.
        out.push_back({"stay_doc", zone.documentCode, QStringLiteral("visa")});
        // The zone holds series and number as one string, so the series has no zone text of its
        // own and the whole string is shown beside the number.
        out.push_back({"stay_doc_series", {}, doc.series});
        out.push_back({"stay_doc_number", zone.documentNumber, doc.number});
        out.push_back({"stay_doc_valid_until", expiry, expiry});
        // Returning here keeps a visa from overwriting the id_ fields.
        return out;
    }
    // The code may be empty, and indexing an empty string is not allowed; the null character
    // matches no kind, so id_type is then left out.
    const QChar kind = zone.documentCode.isEmpty() ? QChar() : zone.documentCode[0];
    const QString type = kind == u'P' ? QStringLiteral("ПАСПОРТ")
                         : (kind == u'I' || kind == u'A' || kind == u'C') ? QStringLiteral("УДОСТ.ЛИЧН.")
                                                                         : QString();
    if (!type.isEmpty())
        out.push_back({"id_type", zone.documentCode, type});
    out.push_back({"id_series", {}, doc.series});
    out.push_back({"id_number", zone.documentNumber, doc.number});
    out.push_back({"id_valid_until", expiry, expiry});
    return out;
}

std::vector<PassportProblem> ApplyPassport(Declaration& texts, const std::vector<PassportValue>& values, QDate today) {
    std::vector<PassportProblem> problems;
    for (const PassportValue& v : values) {
        const Field* field = FindField(v.key);
        if (!field)
            continue;
        // A refusal is noted and the loop goes on, so one bad value does not hold back the rest.
        // The key is copied as a view, which outlives `values` because PassportValues makes its
        // keys from string literals.
        if (QString cause = SetFieldValue(texts, *field, v.value, nullptr, today); !cause.isEmpty())
            problems.push_back({v.key, std::move(cause)});
    }
    return problems;
}
