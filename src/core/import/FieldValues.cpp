/*
 * Turns a value as a person wrote it into one character a box, or into a message saying why it
 * cannot go there. SetFieldValue trims the value and sends it by the field's kind down the date,
 * mark or text path; each path judges the whole value before it writes, so a refusal leaves the
 * boxes untouched. An empty message means success, even when a telephone was left out with a
 * warning. TooLong repeats the text path's conversions without writing. CopyFromSources reads what
 * the source boxes hold at that moment, so it has to run after the values are set.
 */
#include "import/FieldValues.h"

#include "cells/Layout.h"
#include "declfile/Folding.h"
#include "editing/FieldTyping.h"
#include "import/ColumnTitles.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Boxes past the end of `letters` are emptied, so a shorter value leaves no tail of a longer one,
// and empty `letters` clear the field. Letters past the last box are dropped silently, so callers
// check the length first.
void Fill(Declaration& texts, const Field& field, QStringView letters) {
    const std::span<const int> boxes = field.Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        texts.SetText(field.sheet, boxes[i], i < std::size_t(letters.size()) ? QString(letters[qsizetype(i)]) : QString());
}

// A refused character as a person can read it: a control character by its code.
QString Shown(const QString& refused) {
    QStringList out;
    // Goes by code points, not UTF-16 units, so that a character stored as a surrogate pair is
    // shown whole. A bell character comes out as U+0007.
    for (const char32_t c : refused.toUcs4())
        out << ((c < 0x20 || (c >= 0x7F && c <= 0x9F))
                    ? QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper()
                    : QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1)));
    return out.join(QStringLiteral(", "));
}

QString SetText(Declaration& texts, const Field& field, const QString& value, QStringList* warnings) {
    // Text is typed in capitals; a line break or tab in a spreadsheet cell is a space.
    QString upper = value.toUpper();
    upper.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
    const FoldedText folded = FoldToCodePage(upper);
    if (!folded.refused.isEmpty())
        return QCoreApplication::translate("FieldValues", "%1 cannot be written on the form").arg(Shown(folded.refused));
    // Counted after capitals and folding, since that is the text the boxes get, and capitals alone
    // can lengthen it: "ß" becomes "SS".
    if (folded.text.size() > field.BoxCount())
        return QCoreApplication::translate("FieldValues", "%1 characters, the form has %2 boxes")
            .arg(folded.text.size())
            .arg(field.BoxCount());
    // Nothing can be refused from here on, so folding warnings are given only for a value that is
    // really written.
    if (warnings)
        for (const auto& [from, to] : folded.folds)
            *warnings << QCoreApplication::translate("FieldValues", "\"%1\" is written as \"%2\"").arg(from, to);
    Fill(texts, field, folded.text);
    return {};
}

// A copy goes by its source's key, so the rules that look at a key hold for the tear-off copies as
// well.
std::string_view SourceKey(const Field& field) { return field.copyOf.empty() ? field.key : field.copyOf; }

bool IsBirthDate(const Field& field) { return SourceKey(field) == "birth_date"; }

// Birth dates and dates of issue are never ahead of today; the others may be either way.
bool PastOnly(const Field& field) { return IsBirthDate(field) || SourceKey(field).ends_with("_issued"); }

// Puts a two-digit year in a century. With today in 2026, "85" starts as 2085; a birth date there
// is ahead of today and becomes 1985, while for other dates 1985 is 41 years away against 59 and
// wins too.
int FullYear(int day, int month, int twoDigits, const Field& field, QDate today) {
    const int year = today.year();
    const int inCentury = year - year % 100 + twoDigits;
    // The whole date decides, not the year: "20.12.26" on 17.12.2026 is a birth in 1926.
    if (PastOnly(field))
        return QDate(inCentury, month, day) > today ? inCentury - 100 : inCentury;
    // The nearest of three centuries, the earlier on a tie: in 2026, "76" is 50 years from both
    // 1976 and 2076 and gives 1976. The century ahead matters late in a century: in 2080, "10" is
    // 2110.
    int best = inCentury;
    for (int candidate : {inCentury - 100, inCentury + 100})
        if (std::abs(candidate - year) < std::abs(best - year) ||
            (std::abs(candidate - year) == std::abs(best - year) && candidate < best))
            best = candidate;
    return best;
}

QString SetDate(Declaration& texts, const Field& field, const QString& value, QDate today) {
    static const QRegularExpression yearOnly(QStringLiteral("^\\d{4}$"));
    if (IsBirthDate(field) && yearOnly.match(value).hasMatch()) {
        // Some passports give the year of birth alone; the form then has it alone too.
        Fill(texts, field, {});
        // The year sits in the last four boxes, after day and month, which the Fill above has
        // emptied. "1985" leaves only those four filled. The field must have at least four boxes.
        const std::span<const int> year = field.Boxes().last(4);
        for (std::size_t i = 0; i < year.size(); ++i)
            texts.SetText(field.sheet, year[i], QString(value[qsizetype(i)]));
        return {};
    }
    const QDate date = ParseDate(value, field, today);
    if (!date.isValid())
        return QCoreApplication::translate("FieldValues", "\"%1\" is not a date DD.MM.YYYY").arg(value);
    // Eight digits without separators, one a box: 12.03.1985 is written as 12031985.
    Fill(texts, field, date.toString(QStringLiteral("ddMMyyyy")));
    return {};
}

// The Russian words people write for each option, after the form's own label.
struct OptionWords {
    const char* option;
    std::initializer_list<const char*> words;
};
// These words pass through NormalWord when compared, so they can be spelled here as people write
// them. The option must match the run's own exactly.
const OptionWords kRussianWords[] = {
    {"male", {"мужской", "м", "муж"}},
    {"female", {"женский", "ж", "жен"}},
    {"visa", {"виза"}},
    {"residence", {"вид на жительство", "внж"}},
    {"temporary", {"разрешение на временное проживание", "рвп"}},
    {"service", {"служебная"}},
    {"tourism", {"туризм", "туристическая"}},
    {"business", {"коммерческая", "деловая"}},
    {"study", {"учеба", "обучение"}},
    {"work", {"работа", "трудовая деятельность"}},
    {"private", {"частная"}},
    {"transit", {"транзит"}},
    {"organisation", {"юридическое лицо", "организация"}},
    {"person", {"физическое лицо"}},
};

// Identity documents as lists name them, in the few boxes the form has for the kind.
struct DocumentWords {
    const char* shortName;
    std::initializer_list<const char*> words; // compared as NormalWord folds them
    bool prefix = false;                      // the words begin the name («Паспорт гражданина …»)
};
// Unlike the mark words, these are compared as they stand, so a new one must already be in
// NormalWord's form: lower case, е for ё, no punctuation. The prefix entry ends in a space, so it
// needs a further word after it; the bare two words do not match.
const DocumentWords kDocumentWords[] = {
    {"ПАСПОРТ", {"национальный паспорт", "заграничный паспорт", "паспорт иностранного гражданина"}},
    {"ПАСПОРТ", {"паспорт гражданина "}, true},
    {"УДОСТ.ЛИЧН.", {"id карта", "id card", "удостоверение личности"}},
    {"ВНЖ", {"вид на жительство"}},
};

// A document type as its short name when the list names it at length.
QString DocumentName(const QString& value) { return ShortDocumentName(value).value_or(value); }

// A mark's option by any of its words, in any case.
QString SetMark(Declaration& texts, const Field& field, const QString& value) {
    const QString wanted = NormalWord(value);
    const FieldRun* chosen = nullptr;
    // The option is settled before any box is touched. The loop does not stop at a match, so a
    // word shared by two options would choose the later one.
    for (const FieldRun& run : field.Runs())
        if (MarkWords(run, field.sheet).contains(wanted))
            chosen = &run;
    if (!chosen) {
        QStringList words;
        for (const FieldRun& run : field.Runs())
            words << MarkWord(run);
        return QCoreApplication::translate("FieldValues", "\"%1\" is not one of %2").arg(value, words.join(QStringLiteral(", ")));
    }
    // Clears the other options as it marks the chosen one, so that the field never keeps two
    // marks. Runs are told apart by address, which relies on Runs() giving the same objects here
    // as above.
    for (const FieldRun& run : field.Runs())
        texts.SetText(field.sheet, run.first, &run == chosen ? kMarkText : QString());
    return {};
}

} // namespace

std::optional<QString> ShortDocumentName(const QString& value) {
    const QString word = NormalWord(value);
    for (const DocumentWords& d : kDocumentWords)
        for (const char* w : d.words) {
            const QString known = QString::fromUtf8(w);
            if (d.prefix ? word.startsWith(known) : word == known)
                return QString::fromUtf8(d.shortName);
        }
    return std::nullopt;
}

// Matches by the key's ending, so a key with something before "id_type" counts too.
bool IsDocumentType(const Field& field) { return SourceKey(field).ends_with("id_type"); }

QDate ParseDate(const QString& value, const Field& field, QDate today) {
    // The second separator must repeat the first: "12.03.85" and "12/03/85" are read, "12.03/85"
    // is not. A year of three digits fails as well.
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})([./])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const QRegularExpressionMatch m = dayFirst.match(value); m.hasMatch()) {
        int year = m.captured(4).toInt();
        // Only a two-digit year needs a century; four digits are taken as written, even if they
        // lie ahead of today.
        if (m.captured(4).size() == 2)
            year = FullYear(m.captured(1).toInt(), m.captured(3).toInt(), year, field,
                            today.isValid() ? today : QDate::currentDate());
        // QDate itself rejects an impossible day or month, so 31.02.2020 comes back invalid and
        // callers need only isValid().
        return QDate(year, m.captured(3).toInt(), m.captured(1).toInt());
    }
    if (const QRegularExpressionMatch m = yearFirst.match(value); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QStringList MarkWords(const FieldRun& run, int sheet) {
    QString label = QString::fromUtf8(RunOf(sheet, run.first)->label);
    // Keeps the part of the label after its last colon. Without a colon lastIndexOf gives -1, so
    // the cut starts at 0 and the whole label stays.
    label = label.mid(label.lastIndexOf(u':') + 1);
    QStringList words{NormalWord(QString::fromLatin1(run.option)), NormalWord(label)};
    const std::string_view option = run.option;
    // Latin letters, distinct from the Cyrillic «м» and «ж» in the table, which look or serve
    // alike but never compare equal.
    if (option == "male")
        words << QStringLiteral("m");
    else if (option == "female")
        words << QStringLiteral("f");
    for (const OptionWords& o : kRussianWords)
        if (option == o.option)
            for (const char* word : o.words)
                words << NormalWord(QString::fromUtf8(word));
    return words;
}

QString MarkWord(const FieldRun& run) {
    static const char* const kWords[] = {
        QT_TRANSLATE_NOOP("MarkWords", "male"),      QT_TRANSLATE_NOOP("MarkWords", "female"),
        QT_TRANSLATE_NOOP("MarkWords", "visa"),      QT_TRANSLATE_NOOP("MarkWords", "residence"),
        QT_TRANSLATE_NOOP("MarkWords", "temporary"), QT_TRANSLATE_NOOP("MarkWords", "service"),
        QT_TRANSLATE_NOOP("MarkWords", "tourism"),   QT_TRANSLATE_NOOP("MarkWords", "business"),
        QT_TRANSLATE_NOOP("MarkWords", "study"),     QT_TRANSLATE_NOOP("MarkWords", "work"),
        QT_TRANSLATE_NOOP("MarkWords", "private"),   QT_TRANSLATE_NOOP("MarkWords", "transit"),
        QT_TRANSLATE_NOOP("MarkWords", "organisation"), QT_TRANSLATE_NOOP("MarkWords", "person"),
    };
    Q_UNUSED(kWords); // listed for the translators; the option's word is the source text
    return QCoreApplication::translate("MarkWords", run.option);
}

QString SetFieldValue(Declaration& texts, const Field& field, const QString& value, QStringList* warnings, QDate today) {
    // Trimmed first because the date patterns are anchored at both ends and a stray space would
    // make a good date fail.
    const QString trimmed = value.trimmed();
    // An empty or blank value is no error: it clears the field, whatever its kind.
    if (trimmed.isEmpty()) {
        Fill(texts, field, {});
        return {};
    }
    switch (field.kind) {
    case FieldKind::Date:
        return SetDate(texts, field, trimmed, today);
    case FieldKind::Mark:
        return SetMark(texts, field, trimmed);
    default:
        // A telephone as a list writes it, with its signs and country code, fits its boxes.
        if (IsPhone(field))
            if (const std::optional<PhoneDigits> phone = PastedPhone(trimmed, field.BoxCount())) {
                // When PastedPhone does not recognise a telephone, the value falls through to the
                // plain text path below and is judged there like any other text.
                if (!phone->foreignTooLong)
                    return SetText(texts, field, phone->digits, warnings);
                // The guest is not refused for the host's telephone: the boxes stay empty.
                Fill(texts, field, {});
                if (warnings)
                    *warnings << ForeignPhoneLeftOut(trimmed, field.BoxCount());
                return {};
            }
        return SetText(texts, field, IsDocumentType(field) ? DocumentName(trimmed) : trimmed, warnings);
    }
}

bool TooLong(const Field& field, const QString& value) {
    // Dates and marks are refused for their form or wording, not for a count of letters.
    if (field.kind == FieldKind::Date || field.kind == FieldKind::Mark)
        return false;
    // The short document name has to be measured, not the long one: «Паспорт гражданина …» takes
    // only the seven letters of «ПАСПОРТ».
    QString typed = IsDocumentType(field) ? DocumentName(value.trimmed()) : value.trimmed();
    if (IsPhone(field))
        if (const std::optional<PhoneDigits> phone = PastedPhone(typed, field.BoxCount()))
            typed = phone->digits;
    return FoldToCodePage(typed.toUpper()).text.size() > field.BoxCount();
}

void CopyFromSources(Declaration& texts, const std::function<bool(const Field&)>& keep) {
    for (const Field& field : Fields()) {
        // Fields without a source are passed over before `keep` is asked, so `keep` sees only
        // copies.
        const Field* source = SourceField(field);
        if (!source || (keep && keep(field)))
            continue;
        const std::span<const int> to = field.Boxes();
        const std::span<const int> from = source->Boxes();
        // An empty source box empties the copy's box too. Where the lengths differ, the boxes past
        // the shorter one are left as they were.
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            texts.SetText(field.sheet, to[i], texts.Text(source->sheet, from[i]));
    }
}
