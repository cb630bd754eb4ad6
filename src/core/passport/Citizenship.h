#pragma once
// The citizenship box's text for a zone's nationality code: the country's short Russian name
// in capitals (ISO 3166-1 from iso-codes, with the names Russian forms use where the
// classifier's differ), and ICAO's own codes (D, GBD, UNO, XXA...).
#include <QString>
#include <QStringView>

// Empty for a code nobody issues.
[[nodiscard]] QString CitizenshipName(QStringView code);

// The alpha-3 code of the country `text` names, as lists write it: its alpha-3 or alpha-2 code
// (UZB, uz) or one of its Russian names (Узбекистан, Республика Узбекистан); empty when none.
[[nodiscard]] QString CountryCodeOf(const QString& text);
