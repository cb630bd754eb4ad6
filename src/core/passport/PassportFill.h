#pragma once
// What a passport's, identity card's or visa's zone gives the form, field by field: the
// guest's names (in Russian letters unless kept Latin), citizenship by name, birth date, sex,
// the document and its expiry. The place of birth and the date of issue are not in a zone,
// so they are never touched.
#include "declfile/Declaration.h"
#include "passport/Mrz.h"

#include <QDate>
#include <QString>
#include <string_view>
#include <vector>

struct PassportValue {
    std::string_view key; // the field's key: "surname", "id_number", "stay_doc"...
    QString zone;         // the zone's own value, for the person to compare: "ZHUKOV", "UZB"
    QString value;        // what the field is given ("ЖУКОВ", "УЗБЕКИСТАН"); empty empties it
};

// The values an accepted zone gives, in form order. `latinNames` keeps the names as the zone
// writes them.
[[nodiscard]] std::vector<PassportValue> PassportValues(const MrzZone& zone, bool latinNames);

struct PassportProblem {
    std::string_view key;
    QString cause; // as the field's writing gives it: "36 characters, the form has 35 boxes"
};

// Writes the values into their fields of `texts` (the tear-off copies are the caller's, as
// its option says); a value its field refuses leaves that field as it was and is returned.
[[nodiscard]] std::vector<PassportProblem> ApplyPassport(Declaration& texts, const std::vector<PassportValue>& values,
                                                         QDate today);

// Where the issuing state is known to print its passport number as a series and a number
// ("AA1234567" in Uzbekistan, "75 1234567" in Russia), the two; else the number whole and
// no series.
struct SeriesAndNumber {
    QString series, number;
};
[[nodiscard]] SeriesAndNumber SplitDocumentNumber(const QString& issuingState, const QString& number);
