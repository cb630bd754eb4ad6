/*
 * Turns the boxes of a declaration into the journal's texts and dates. FieldText joins a field's
 * boxes according to its kind, EntryOf builds a journal row from such texts, and SearchText folds
 * parts of that row just as a typed search is folded, so the two can be compared. The date
 * functions build on ArrivalOf, which picks the day that the deadline rule counts from.
 */
#include "journal/GuestEntry.h"

#include "cells/Fields.h"
#include "declfile/Folding.h"
#include "declfile/HostDetails.h"
#include "journal/Deadline.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

QString RunText(const Declaration& texts, int sheet, const FieldRun& run) {
    QString out;
    for (int box = run.first; box <= run.last; ++box)
        out += texts.Text(sheet, box);
    return out;
}

// Only the end is cut: blanks at the start or between words are boxes left empty on the form and
// keep their place.
QString TrimEnd(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// Whose own details a returning guest keeps: the person and their identity document.
constexpr std::array<std::string_view, 12> kPersonFields = {
    "surname",     "given_names", "citizenship", "birth_date", "sex",       "birth_country",
    "birth_place", "id_type",     "id_series",   "id_number",  "id_issued", "id_valid_until"};

// A tear-off field is judged by the field it copies, so both halves of the form are carried over
// together; a tear-off field without a source is not the person's.
bool IsPersonField(const Field& field) {
    const Field* own = field.part == FieldPart::TearOff ? SourceField(field) : &field;
    return own && std::find(kPersonFields.begin(), kPersonFields.end(), own->key) != kPersonFields.end();
}

} // namespace

QString FieldText(const Declaration& texts, std::string_view key) {
    const Field* field = FindField(key);
    if (!field)
        return {};
    switch (field->kind) {
    case FieldKind::Mark:
        // The first option with anything but blanks in its boxes wins, and a field with no option
        // marked gives an empty text.
        for (const FieldRun& run : field->Runs())
            if (!RunText(texts, field->sheet, run).trimmed().isEmpty())
                return QString::fromLatin1(run.option);
        return {};
    case FieldKind::Date: {
        QStringList parts;
        for (const FieldRun& run : field->Runs())
            parts << RunText(texts, field->sheet, run).trimmed();
        // Blank parts are kept when joining, so a missing month shows as "05..2024". Without this
        // check an untouched date would read as ".." instead of empty.
        if (std::all_of(parts.begin(), parts.end(), [](const QString& p) { return p.isEmpty(); }))
            return {};
        return parts.join(u'.');
    }
    default: {
        QString out;
        for (const FieldRun& run : field->Runs())
            out += RunText(texts, field->sheet, run);
        return TrimEnd(out);
    }
    }
}

GuestEntry EntryOf(const Declaration& texts) {
    const auto f = [&](std::string_view key) { return FieldText(texts, key); };
    GuestEntry e;
    e.surname = f("surname");
    e.givenNames = f("given_names");
    e.citizenship = f("citizenship");
    e.birthDate = f("birth_date");
    e.sex = f("sex");
    e.idType = f("id_type");
    e.idSeries = f("id_series");
    e.idNumber = f("id_number");
    e.stayDocNumber = f("stay_doc_number");
    e.entryDate = f("entry_date");
    e.stayUntil = f("stay_until");
    e.departureDate = f("departure_date");
    const QString organisation = f("org_name");
    const QString person = f("host_surname");
    // An organisation is taken when that type is marked and its name filled, or when there is no
    // surname. With the type marked but the name empty, the surname is used.
    e.host = (f("host_type") == QLatin1String("organisation") && !organisation.isEmpty()) || person.isEmpty()
                 ? organisation
                 : person;
    return e;
}

QString FoldForSearch(const QString& text) {
    // What the file cannot hold is never in a box, so it is no part of a search either.
    QString folded = FoldToCodePage(text).text.toCaseFolded();
    // The file holds a few letters of other Cyrillic alphabets as they are (Windows-1251 has
    // them), which a Russian keyboard cannot type: searched as the Russian letter, as ё is.
    static constexpr std::pair<char16_t, char16_t> kRussianOf[] = {
        {u'ё', u'е'}, {u'ў', u'у'}, {u'і', u'и'}, {u'ї', u'и'}, {u'є', u'е'}, {u'ґ', u'г'}, {u'ѓ', u'г'}, {u'ќ', u'к'},
    };
    // Runs after case folding, so lower-case letters are enough in the table: "Ё" has become "ё"
    // and now becomes "е". No replacement is itself a letter to replace, so one pass settles it.
    for (QChar& c : folded)
        for (const auto& [from, to] : kRussianOf)
            if (c == QChar(from))
                c = QChar(to);
    return folded;
}

QString SearchText(const GuestEntry& entry, const QString& file) {
    // A separator no search can type (folding drops it) keeps a match from running across
    // two columns.
    QStringList parts;
    // Series and number are joined without a gap, and only the file's name is used, so a folder's
    // name never matches.
    for (const QString& part : {entry.surname, entry.givenNames, entry.idSeries + entry.idNumber,
                                entry.stayDocNumber, entry.citizenship, QFileInfo(file).fileName()})
        parts << FoldForSearch(part);
    return parts.join(QChar(0x1F));
}

Declaration NewDeclarationForGuest(const Declaration& guest, const std::optional<Declaration>& host) {
    Declaration made;
    for (const Field& field : Fields())
        if (IsPersonField(field))
            for (int box : field.Boxes())
                made.SetText(field.sheet, box, guest.Text(field.sheet, box));
    return host ? WithHostsPart(made, *host) : made;
}

// With an entry on 01.03.2024 and a first save on 05.03.2024 the arrival is 05.03.2024. An
// incomplete entry date leaves the day of the first save, which may itself be invalid.
QDate ArrivalOf(const QString& entryDate, QDate firstSaved) {
    const QDate entry = QDate::fromString(entryDate, QStringLiteral("dd.MM.yyyy"));
    if (!entry.isValid())
        return firstSaved;
    return firstSaved.isValid() ? std::max(entry, firstSaved) : entry;
}

// An arrival on Friday 01.03.2024 with a period of 1 is due on Monday 04.03.2024. An invalid
// arrival passes through DueDate and comes back invalid.
QDate DueOf(const QString& entryDate, QDate firstSaved, const DeadlineRule& rule) {
    return DueDate(ArrivalOf(entryDate, firstSaved), rule.days, rule.calendar);
}

bool IsOverdue(const QString& entryDate, QDate firstSaved, QDate today, const DeadlineRule& rule) {
    // A form never saved is not overdue, however old its entry date, although ArrivalOf would
    // return that date.
    return firstSaved.isValid() && ::IsOverdue(ArrivalOf(entryDate, firstSaved), rule.days, today, rule.calendar);
}
