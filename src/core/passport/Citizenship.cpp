/*
 * Turns a nationality code into the Russian name written on the form, and a typed name or code
 * back into a code. Both directions search the short override table before the classifier's, so an
 * override wins over the classifier's entry for the same code. Neither function keeps state, and
 * both answer unknown input with an empty string.
 */
#include "passport/Citizenship.h"

#include <algorithm>
#include <iterator>

namespace {

struct Country {
    const char16_t* code;
    const char16_t* name;
};

struct IsoCountry {
    const char16_t* code;
    const char16_t* alpha2;
    const char16_t* name;
    const char16_t* names; // every Russian name, "|" between them
};

// Entries must stand in ascending order of code, because CitizenshipName finds them by binary
// search.
constexpr IsoCountry kIso[] = {
#include "IsoCountries.inc"
};

// Where the form wants another name than the classifier's (a shorter one, the one in use, or
// one that fits the 34 boxes), and ICAO's codes that are no country.
constexpr Country kOverrides[] = {
    {u"D", u"ГЕРМАНИЯ"},
    {u"RUS", u"РОССИЯ"},
    {u"MDA", u"МОЛДОВА"},
    {u"GBR", u"ВЕЛИКОБРИТАНИЯ"},
    {u"GBD", u"ВЕЛИКОБРИТАНИЯ"},
    {u"GBN", u"ВЕЛИКОБРИТАНИЯ"},
    {u"GBO", u"ВЕЛИКОБРИТАНИЯ"},
    {u"GBP", u"ВЕЛИКОБРИТАНИЯ"},
    {u"GBS", u"ВЕЛИКОБРИТАНИЯ"},
    {u"USA", u"США"},
    {u"TUR", u"ТУРЦИЯ"},
    {u"SYR", u"СИРИЯ"},
    {u"LAO", u"ЛАОС"},
    {u"VAT", u"ВАТИКАН"},
    {u"PNG", u"ПАПУА - НОВАЯ ГВИНЕЯ"},
    {u"FLK", u"ФОЛКЛЕНДСКИЕ ОСТРОВА"},
    {u"SHN", u"ОСТРОВ СВЯТОЙ ЕЛЕНЫ"},
    {u"IOT", u"БРИТАНСКАЯ ТЕРРИТОРИЯ ИНД. ОКЕАНА"},
    {u"SGS", u"ЮЖ. ДЖОРДЖИЯ И ЮЖ. САНДВИЧЕВЫ О-ВА"},
    {u"UMI", u"МАЛЫЕ ОТДАЛЕННЫЕ ОСТРОВА США"},
    {u"BES", u"БОНАЙРЕ, СИНТ-ЭСТАТИУС И САБА"},
    {u"RKS", u"КОСОВО"},
    {u"UNK", u"КОСОВО"},
    {u"UNO", u"ООН"},
    {u"UNA", u"ООН"},
    {u"EUE", u"ЕВРОПЕЙСКИЙ СОЮЗ"},
    {u"XXA", u"ЛИЦО БЕЗ ГРАЖДАНСТВА"},
    {u"XXB", u"БЕЖЕНЕЦ"},
    {u"XXC", u"БЕЖЕНЕЦ"},
    {u"XXX", u"НЕ УКАЗАНО"},
};

} // namespace

QString CitizenshipName(QStringView code) {
    for (const Country& c : kOverrides)
        if (code == QStringView(c.code))
            return QString::fromUtf16(c.name);
    const auto* found = std::lower_bound(std::begin(kIso), std::end(kIso), code,
                                         [](const IsoCountry& c, QStringView k) { return QStringView(c.code) < k; });
    // The search stops at the first code not below the one asked for, which may be another
    // country's.
    if (found != std::end(kIso) && code == QStringView(found->code))
        return QString::fromUtf16(found->name);
    return {};
}

QString CountryCodeOf(const QString& text) {
    // Table names match only if stored the same way, in capitals and with Е for Ё.
    const QString key = text.simplified().toUpper().replace(u'Ё', u'Е');
    if (key.isEmpty())
        return {};
    // Where codes share a name the first listed wins: ВЕЛИКОБРИТАНИЯ gives GBR, not GBD.
    for (const Country& c : kOverrides)
        if (key == QStringView(c.code) || key == QStringView(c.name))
            return QString::fromUtf16(c.code);
    for (const IsoCountry& c : kIso) {
        if (key == QStringView(c.code) || key == QStringView(c.alpha2) || key == QStringView(c.name))
            return QString::fromUtf16(c.code);
        for (QStringView name : QStringView(c.names).tokenize(u'|'))
            if (key == name)
                return QString::fromUtf16(c.code);
    }
    return {};
}
