/*
 * Gives each field a readable title in the interface language, English or Russian, and finds the
 * field again from a column heading. Both directions rest on TitleIn: ColumnTitle asks it for one
 * language, while TitleIndex asks for all three and adds the field's key. Headings and names are
 * compared only after NormalWord, so differences it removes cannot tell two fields apart.
 */
#include "import/ColumnTitles.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace {

// A field's key and its English title. QT_TRANSLATE_NOOP only marks the text for translation;
// TitleIn looks it up at each call, so the table itself holds no language.
struct Title {
    std::string_view key;
    const char* title;
};

// clang-format off
constexpr Title kTitles[] = {
    {"surname", QT_TRANSLATE_NOOP("ColumnTitles", "Surname")},
    {"given_names", QT_TRANSLATE_NOOP("ColumnTitles", "Given names")},
    {"citizenship", QT_TRANSLATE_NOOP("ColumnTitles", "Citizenship")},
    {"birth_date", QT_TRANSLATE_NOOP("ColumnTitles", "Date of birth")},
    {"sex", QT_TRANSLATE_NOOP("ColumnTitles", "Sex")},
    {"birth_country", QT_TRANSLATE_NOOP("ColumnTitles", "Country of birth")},
    {"birth_place", QT_TRANSLATE_NOOP("ColumnTitles", "Place of birth")},
    {"id_type", QT_TRANSLATE_NOOP("ColumnTitles", "Identity document")},
    {"id_series", QT_TRANSLATE_NOOP("ColumnTitles", "Identity document: series")},
    {"id_number", QT_TRANSLATE_NOOP("ColumnTitles", "Identity document: number")},
    {"id_issued", QT_TRANSLATE_NOOP("ColumnTitles", "Identity document: date of issue")},
    {"id_valid_until", QT_TRANSLATE_NOOP("ColumnTitles", "Identity document: valid until")},
    {"stay_doc", QT_TRANSLATE_NOOP("ColumnTitles", "Document for the stay")},
    {"stay_doc_series", QT_TRANSLATE_NOOP("ColumnTitles", "Document for the stay: series")},
    {"stay_doc_number", QT_TRANSLATE_NOOP("ColumnTitles", "Document for the stay: number")},
    {"stay_doc_issued", QT_TRANSLATE_NOOP("ColumnTitles", "Document for the stay: date of issue")},
    {"stay_doc_valid_until", QT_TRANSLATE_NOOP("ColumnTitles", "Document for the stay: valid until")},
    {"purpose", QT_TRANSLATE_NOOP("ColumnTitles", "Purpose of the visit")},
    {"profession", QT_TRANSLATE_NOOP("ColumnTitles", "Profession")},
    {"qualification", QT_TRANSLATE_NOOP("ColumnTitles", "Qualification")},
    {"entry_date", QT_TRANSLATE_NOOP("ColumnTitles", "Date of entry")},
    {"stay_until", QT_TRANSLATE_NOOP("ColumnTitles", "Staying until")},
    {"stay_region", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: region")},
    {"stay_district", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: district")},
    {"stay_city", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: city or town")},
    {"stay_street", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: street")},
    {"stay_house", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: house")},
    {"stay_block", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: block")},
    {"stay_building", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: building")},
    {"stay_flat", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: flat")},
    {"stay_phone", QT_TRANSLATE_NOOP("ColumnTitles", "Place of stay: telephone")},
    {"host_type", QT_TRANSLATE_NOOP("ColumnTitles", "Host: organisation or person")},
    {"host_surname", QT_TRANSLATE_NOOP("ColumnTitles", "Host: surname")},
    {"host_given_names", QT_TRANSLATE_NOOP("ColumnTitles", "Host: given names")},
    {"host_id_type", QT_TRANSLATE_NOOP("ColumnTitles", "Host: identity document")},
    {"host_id_series", QT_TRANSLATE_NOOP("ColumnTitles", "Host: document series")},
    {"host_id_number", QT_TRANSLATE_NOOP("ColumnTitles", "Host: document number")},
    {"host_id_issued", QT_TRANSLATE_NOOP("ColumnTitles", "Host: document's date of issue")},
    {"host_id_valid_until", QT_TRANSLATE_NOOP("ColumnTitles", "Host: document valid until")},
    {"host_region", QT_TRANSLATE_NOOP("ColumnTitles", "Host: region")},
    {"host_district", QT_TRANSLATE_NOOP("ColumnTitles", "Host: district")},
    {"host_city", QT_TRANSLATE_NOOP("ColumnTitles", "Host: city or town")},
    {"host_street", QT_TRANSLATE_NOOP("ColumnTitles", "Host: street")},
    {"host_house", QT_TRANSLATE_NOOP("ColumnTitles", "Host: house")},
    {"host_block", QT_TRANSLATE_NOOP("ColumnTitles", "Host: block")},
    {"host_building", QT_TRANSLATE_NOOP("ColumnTitles", "Host: building")},
    {"host_flat", QT_TRANSLATE_NOOP("ColumnTitles", "Host: flat")},
    {"host_phone", QT_TRANSLATE_NOOP("ColumnTitles", "Host: telephone")},
    {"org_name", QT_TRANSLATE_NOOP("ColumnTitles", "Host: organisation's name")},
    {"host_inn", QT_TRANSLATE_NOOP("ColumnTitles", "Host: INN")},
    {"departure_date", QT_TRANSLATE_NOOP("ColumnTitles", "Date of departure")},
};
// clang-format on

// "Surname" -> "surname" after a colon; "INN" stays.
QString AfterColon(QString title) {
    // The size test keeps title[1] in range; an empty or one-letter title comes back unchanged.
    if (title.size() > 1 && title[1].isLower())
        title[0] = title[0].toLower();
    return title;
}

// Interface follows whatever translators the application has installed, English is the source text
// itself, and Russian has a translator of its own.
enum class Language { Interface, English, Russian };

// Russian lists are read whatever the locale of the run: a server's C locale included.
const QTranslator& Russian() {
    // Loaded at the first call and never deleted, so the reference stays good until the program
    // ends. It is not installed in the application, so the interface language is not affected.
    static const QTranslator* const russian = [] {
        auto* t = new QTranslator;
        // A failed load is only a warning: lookups then find nothing and TitleIn falls back to the
        // English text.
        if (!t->load(QStringLiteral(":/i18n/brg_ru.qm")))
            qWarning("the Russian column titles are missing");
        return t;
    }();
    return *russian;
}

QString TitleIn(const Field& field, Language language) {
    const auto inLanguage = [&](const char* text) {
        switch (language) {
        case Language::Interface:
            return QCoreApplication::translate("ColumnTitles", text);
        case Language::Russian: {
            // QTranslator gives an empty string for a text it does not know, where
            // QCoreApplication::translate gives the text back, so the fallback has to be made
            // here.
            const QString russian = Russian().translate("ColumnTitles", text);
            return russian.isEmpty() ? QString::fromUtf8(text) : russian;
        }
        case Language::English:
            break;
        }
        return QString::fromUtf8(text);
    };
    // A tear-off field borrows the title of its source field, asked for in the same language. On
    // sheet 1 a source titled "Surname" gives "Tear-off part of sheet 1: surname".
    if (const Field* source = SourceField(field); source && field.part == FieldPart::TearOff)
        return inLanguage(QT_TRANSLATE_NOOP("ColumnTitles", "Tear-off part of sheet %1: %2"))
            .arg(field.sheet)
            .arg(AfterColon(TitleIn(*source, language)));
    constexpr std::string_view reps = "representatives_";
    if (field.key.starts_with(reps))
        return inLanguage(QT_TRANSLATE_NOOP("ColumnTitles", "Legal representatives, line %1"))
            .arg(QString::fromLatin1(field.key.substr(reps.size()).data(), qsizetype(field.key.size() - reps.size())));
    for (const Title& t : kTitles)
        if (t.key == field.key)
            return inLanguage(t.title);
    // A field without a title is shown by its key, so a new field works before it has an entry in
    // the table.
    return field.Key();
}

} // namespace

// Brings a heading or a name to the form in which they are compared. Case folding comes first, so
// a capital Ё is also caught by the next replacement. The № sign must be replaced before the loop,
// which would blank it as a symbol. An underscore is punctuation too, so "host_inn" and "Host:
// INN" both become "host inn".
QString NormalWord(const QString& text) {
    QString out = text.toCaseFolded();
    out.replace(u'ё', u'е');
    // «№» and "N" are one sign; punctuation and symbols only part words («Ф.И.О.», "ID-карта").
    out.replace(u'№', QStringLiteral(" n "));
    for (QChar& c : out)
        if (c.isPunct() || c.isSymbol())
            c = u' ';
    // Trims the ends and joins the runs of spaces left by the steps above: "Ф.И.О." ends as "ф и
    // о".
    return out.simplified();
}

// Drops one bracketed remark from the end of a heading: "Sex (M/F)" becomes "Sex". Only the last
// opening bracket counts, so "Date (visa) (day first)" keeps "(visa)".
QString WithoutHint(const QString& heading) {
    const QString trimmed = heading.trimmed();
    if (!trimmed.endsWith(u')'))
        return trimmed;
    const qsizetype open = trimmed.lastIndexOf(u'(');
    // Zero means the whole heading is in brackets and -1 that none opens; both keep the text,
    // since cutting would leave nothing or cut at no real place.
    return open > 0 ? trimmed.left(open).trimmed() : trimmed;
}

QString ColumnTitle(const Field& field) { return TitleIn(field, Language::Interface); }

// Maps every normalised name to its field. Names that come out alike for one field simply
// overwrite each other; if two fields share one, the later field in Fields() wins. The values are
// pointers to the fields, not copies.
QHash<QString, const Field*> TitleIndex() {
    QHash<QString, const Field*> index;
    for (const Field& field : Fields())
        for (const QString& name : {field.Key(), TitleIn(field, Language::Interface), TitleIn(field, Language::English),
                                    TitleIn(field, Language::Russian)})
            index.insert(NormalWord(name), &field);
    return index;
}

const Field* FieldOfTitle(const QString& heading) {
    // Built anew at each call, so the interface titles match the language in use now.
    const QHash<QString, const Field*> index = TitleIndex();
    // The whole heading goes first, so a title that itself ends in brackets is found before they
    // are dropped. When neither form is known, the result is null.
    if (const Field* field = index.value(NormalWord(heading)))
        return field;
    return index.value(NormalWord(WithoutHint(heading)));
}
