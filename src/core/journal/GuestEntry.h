#pragma once
// What the guest journal keeps of a declaration, and the dates it reasons with. The .brg
// file stays the truth; these are the columns a host searches and sorts by.
#include "declfile/Declaration.h"
#include "journal/Deadline.h"

#include <QDate>
#include <QString>
#include <optional>

struct GuestEntry {
    QString surname, givenNames, citizenship, birthDate, sex;
    QString idType, idSeries, idNumber;
    QString stayDocNumber, entryDate, stayUntil, departureDate;
    QString host; // the host's surname, or the organisation's name
    // Not on the form: the day the guest came to the place of stay, where a list gives it or
    // the journal was told; invalid leaves the journal's default (ArrivalOf).
    QDate arrival;

    friend bool operator==(const GuestEntry&, const GuestEntry&) = default;
};

// A field's boxes read as one text: a date as "DD.MM.YYYY" (its parts as typed when it is
// incomplete), a mark as its option's word ("male"), any other field's boxes joined, with
// the trailing empty boxes left off.
[[nodiscard]] QString FieldText(const Declaration& texts, std::string_view key);
[[nodiscard]] GuestEntry EntryOf(const Declaration& texts);

// What the search column holds and what a typed search is turned into: letters folded as
// the import and typing fold them (Ў as У, Ә as А, Ü as U), case folded in any script, and ё
// as е, since forms are written both ways. SQLite's own LIKE folds ASCII only.
[[nodiscard]] QString FoldForSearch(const QString& text);
// The searched text of an entry: surname, given names, the identity document's series and
// number (as one), the stay document's number, citizenship, and the name of its `file`.
[[nodiscard]] QString SearchText(const GuestEntry& entry, const QString& file = {});

// The same person on a new form: their own fields (name, citizenship, birth, sex, identity
// document) and the tear-off copies of those as they were; the host's half from `host`
// when there is one; the stay, its document, purpose, profession and every date of the
// stay empty.
[[nodiscard]] Declaration NewDeclarationForGuest(const Declaration& guest, const std::optional<Declaration>& host);

// Where the guest is taken to have arrived, unless a list or the journal says otherwise at the place of stay: the later of the entry date
// (when it is a whole date) and the day the form was first saved, since a form made early
// for a later arrival is no late one.
[[nodiscard]] QDate ArrivalOf(const QString& entryDate, QDate firstSaved);
// The last day its notice may go out, by the host's rule; invalid with no arrival known.
[[nodiscard]] QDate DueOf(const QString& entryDate, QDate firstSaved, const DeadlineRule& rule);
// A form not marked as notified is overdue once the day its notice was due has passed; a
// guest who has not arrived never is.
[[nodiscard]] bool IsOverdue(const QString& entryDate, QDate firstSaved, QDate today, const DeadlineRule& rule = {});
