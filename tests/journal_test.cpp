// The guest journal's store on its own, on temporary databases.
#include "FileBytes.h"
#include "cells/Fields.h"
#include "declfile/Declaration.h"
#include "editing/FieldTyping.h"
#include "import/FieldValues.h"
#include "journal/Journal.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Decodes a literal as UTF-8, so Cyrillic and Turkish letters in the tables reach the journal as
// the letters they are.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Sets only the four fields the tests vary most; the rest stay as a default GuestEntry has them,
// and a test that needs a host or dates sets them on the result.
GuestEntry Guest(const char* surname, const char* given, const char* citizenship, const char* number) {
    GuestEntry e;
    e.surname = U(surname);
    e.givenNames = U(given);
    e.citizenship = U(citizenship);
    e.idNumber = U(number);
    return e;
}

// A text without an offset is read as local time, and one that does not parse gives an invalid
// QDateTime.
QDateTime At(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Every row of a Find, by the column asked for.
QStringList Column(QSqlQuery query, JournalColumn column) {
    // The query comes from Find before its first row, so the loop starts with next(). The column's
    // enum value doubles as its position in the SELECT, which ties the order of JournalColumn to
    // the order of Find's columns.
    QStringList out;
    while (query.next())
        out << query.value(int(column)).toString();
    return out;
}

// A set drops the order and folds equal surnames into one, so a size taken from it counts rows
// only while the surnames in the test differ.
QSet<QString> Found(const Journal& journal, const QString& typed) {
    const QStringList surnames = Column(journal.Find(typed), JournalColumn::Surname);
    return {surnames.begin(), surnames.end()};
}

// The row of `file`, every column as text (NULL as empty); empty when there is none.
QStringList RowOf(const Journal& journal, const QString& file) {
    // An empty search returns the whole journal, and the file is then compared exactly. Searching
    // for the name instead would match by part and could stop at another row.
    QSqlQuery q = journal.Find(QString());
    while (q.next())
        if (q.value(int(JournalColumn::File)).toString() == file) {
            QStringList values;
            // Stops at Notified. The arrival and batch columns are read by FullRowOf, further
            // down.
            for (int c = 0; c <= int(JournalColumn::Notified); ++c)
                values << q.value(c).toString();
            return values;
        }
    // An empty list works for callers that use value(): out of range it gives an empty string, so
    // a missing row reads as a row of empty columns. Where that matters, a test checks isEmpty()
    // first.
    return {};
}

// The folder is deleted with this object, so a test declares it before its Journal: locals are
// destroyed in reverse order, and the database is then closed before its folder goes. The "data"
// folder in the path is not made here; a test that writes the file ahead of the journal must make
// it.
struct Temp {
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("data/journal.sqlite")); }
};

// Builds a declaration through SetFieldValue, so the texts get the same treatment as imported
// ones, capitals included. An empty string back means the value was accepted; anything else fails
// the test under the field's key. Each key must name a known field, since FindField's result is
// dereferenced at once.
Declaration Filled(std::initializer_list<std::pair<const char*, const char*>> values) {
    Declaration texts;
    for (const auto& [key, value] : values)
        EXPECT_EQ(SetFieldValue(texts, *FindField(key), U(value)), QString()) << key;
    // Runs after every value is set, because fields such as departure_date and tear1_surname are
    // filled from others, whatever order the list gives them in.
    CopyFromSources(texts);
    return texts;
}

TEST(Journal, SearchIgnoresCaseInEveryScriptAndTreatsYoAsYe) {
    Temp temp;
    Journal journal(temp.Path());
    ASSERT_EQ(journal.GetState(), Journal::State::Ready) << journal.Problem().toStdString();
    // The four guests have different surnames, so a set of surnames names the rows without doubt.
    // The last number holds a percent sign and an underscore for the wildcard cases.
    journal.RecordMany({{"/a.brg", Guest("ИВАНОВ", "ПЁТР", "КАЗАХСТАН", "N1234567")},
                        {"/b.brg", Guest("SMITH", "JOHN", "ВЕЛИКОБРИТАНИЯ", "533380006")},
                        {"/c.brg", Guest("ЁЛКИН", "ИВАН", "УЗБЕКИСТАН", "AB998877")},
                        {"/d.brg", Guest("ÖZTÜRK", "AYŞE", "ТУРЦИЯ", "U12%_34")}},
                       JournalEvent::Saved);
    // The found set is exact: a search that brings one guest too many fails just as one that
    // misses a guest.
    const struct {
        const char* typed;
        QSet<QString> found;
    } cases[] = {
        {"иван", {U("ИВАНОВ"), U("ЁЛКИН")}}, // the second by given names
        {"ёлк", {U("ЁЛКИН")}},
        {"елк", {U("ЁЛКИН")}},
        {"пет", {U("ИВАНОВ")}},                     // ПЁТР found as "пет"
        {"smi", {"SMITH"}},
        {"  SmI ", {"SMITH"}},                      // spaces round the typed text are no part of it
        {"n123", {U("ИВАНОВ")}},                    // the document number
        {"великобр", {"SMITH"}},                    // citizenship
        {"öz", {U("ÖZTÜRK")}},
        {"ÖZTÜ", {U("ÖZTÜRK")}},
        {"%_", {U("ÖZTÜRK")}},                      // SQL's wildcards are plain characters
        {"%", {U("ÖZTÜRK")}},
        {"овпет", {}},                              // no match across two columns
        {"533380006", {"SMITH"}},
        {"john", {"SMITH"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(journal, U(c.typed)), c.found) << c.typed;
    // Nothing typed means no filter, so all four rows come back.
    EXPECT_EQ(Found(journal, "").size(), 4);
}

// The steps run in order on one journal, and each expectation builds on the steps before it, so a
// step cannot be moved or dropped without working out the later ones again.
TEST(Journal, SavesUpdatesOpensAndOutputs) {
    Temp temp;
    Journal journal(temp.Path());
    // Runs a new query at each call, so what it returns is the row after the latest change.
    const auto row = [&](const QString& file) { return RowOf(journal, file); };
    using C = JournalColumn;
    const auto at = [](const QStringList& r, C c) { return r.value(int(c)); };
    // The first four fields are what is recorded, the last four what the row must then hold. An
    // empty time stands for a column still NULL, as RowOf turns NULL into empty text.
    const struct Step {
        const char* file;
        JournalEvent event;
        const char* host;
        const char* when;
        // What the row says after the step.
        const char* hostAfter;
        const char* firstSaved;
        const char* lastSaved;
        const char* lastOutput;
    } steps[] = {
        {"/x.brg", JournalEvent::Opened, "A", "2026-03-02T09:00:00", "A", "", "", ""},
        {"/x.brg", JournalEvent::Saved, "B", "2026-03-02T10:00:00", "B", "2026-03-02T10:00:00",
         "2026-03-02T10:00:00", ""},
        // The on-screen form may differ from the file; an output notes only its time.
        {"/x.brg", JournalEvent::Output, "ZZZ", "2026-03-03T08:00:00", "B", "2026-03-02T10:00:00",
         "2026-03-02T10:00:00", "2026-03-03T08:00:00"},
        {"/x.brg", JournalEvent::Saved, "C", "2026-03-04T11:00:00", "C", "2026-03-02T10:00:00",
         "2026-03-04T11:00:00", "2026-03-03T08:00:00"},
        // Opened again: the file is the truth of what the row says; the save times stay.
        {"/x.brg", JournalEvent::Opened, "D", "2026-03-05T11:00:00", "D", "2026-03-02T10:00:00",
         "2026-03-04T11:00:00", "2026-03-03T08:00:00"},
        {"/y.brg", JournalEvent::Output, "E", "2026-03-05T12:00:00", "E", "", "", "2026-03-05T12:00:00"},
    };
    for (const Step& s : steps) {
        // The surname is the same in every step and the other identifying fields stay empty, so
        // the journal takes it for the same guest throughout and keeps the row's history. Only the
        // host changes, which shows whether an event rewrites the row's details.
        GuestEntry guest = Guest("A", "", "", "");
        guest.host = QString::fromLatin1(s.host);
        journal.Record(QString::fromLatin1(s.file), guest, s.event, At(s.when));
        const QStringList r = row(QString::fromLatin1(s.file));
        SCOPED_TRACE(std::string(s.file) + " " + s.when);
        EXPECT_EQ(at(r, C::Host), s.hostAfter);
        EXPECT_EQ(at(r, C::FirstSaved), s.firstSaved);
        EXPECT_EQ(at(r, C::LastSaved), s.lastSaved);
        // For /x.brg this is empty until the output on 3 March and then stays at 08:00 of that day
        // through a later save and a later opening. For /y.brg the output is the first event, so
        // it makes the row, takes host E and leaves both save times empty.
        EXPECT_EQ(at(r, C::LastOutput), s.lastOutput);
    }
    // Five events for /x.brg share one row, because the file is the key.
    EXPECT_EQ(journal.Count(), 2);
    // The last event of /y.brg is at 12:00 on 5 March, an hour after the last one of /x.brg, so it
    // leads.
    EXPECT_EQ(Column(journal.Find(""), C::File), (QStringList{"/y.brg", "/x.brg"})) << "most recent first";

    journal.SetNotified({"/x.brg"}, QDate(2026, 3, 6));
    EXPECT_EQ(at(row("/x.brg"), C::Notified), "2026-03-06");
    // An invalid date takes the notice back, leaving the column empty.
    journal.SetNotified({"/x.brg"}, QDate());
    EXPECT_EQ(at(row("/x.brg"), C::Notified), "");
    journal.Remove({"/x.brg"});
    EXPECT_EQ(Column(journal.Find(""), C::File), (QStringList{"/y.brg"}));
}

TEST(Journal, AnotherGuestInAKnownFileStartsTheRowAfresh) {
    // A file name is reused (a list imported again into the same folder): a different
    // guest must not inherit the notice or the deadline of the one before.
    using C = JournalColumn;
    // A lambda rather than one shared object, so each case starts from an unchanged guest and may
    // alter its own copy.
    const auto ivan = [] {
        GuestEntry e = Guest("ИВАНОВ", "ИВАН", "КАЗАХСТАН", "N1234567");
        e.birthDate = "01.02.1990";
        e.idSeries = "AB";
        e.stayDocNumber = "V-1";
        e.entryDate = "01.03.2026";
        e.host = U("ПЕТРОВ");
        return e;
    };
    const struct {
        const char* what;
        // A pointer to member lets each row of the table name the one field in which the second
        // guest differs from the first.
        QString GuestEntry::*field;
        const char* value;
        JournalEvent event;
        // True where the change makes it another person: surname, given names, birth date or
        // document number. Citizenship, visa, host and entry date may be corrected without losing
        // the row's history.
        bool fresh;
    } cases[] = {
        {"another surname", &GuestEntry::surname, "СИДОРОВ", JournalEvent::Saved, true},
        {"other given names", &GuestEntry::givenNames, "ПЁТР", JournalEvent::Saved, true},
        {"another birth date", &GuestEntry::birthDate, "02.02.1990", JournalEvent::Saved, true},
        {"another document number", &GuestEntry::idNumber, "N7654321", JournalEvent::Saved, true},
        {"given names found emptied", &GuestEntry::givenNames, "", JournalEvent::Opened, true},
        {"a corrected visa", &GuestEntry::stayDocNumber, "V-2", JournalEvent::Saved, false},
        {"another host", &GuestEntry::host, "ООО ЛУЧ", JournalEvent::Saved, false},
        {"a corrected citizenship", &GuestEntry::citizenship, "УЗБЕКИСТАН", JournalEvent::Saved, false},
        {"a corrected entry date", &GuestEntry::entryDate, "02.03.2026", JournalEvent::Opened, false},
        {"the same guest", &GuestEntry::surname, "ИВАНОВ", JournalEvent::Saved, false},
        {"the same guest opened", &GuestEntry::surname, "ИВАНОВ", JournalEvent::Opened, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own database, so the row of one cannot serve as the earlier guest of
        // the next.
        Temp temp;
        Journal journal(temp.Path());
        const QString file = "/forms/001-ИВАНОВ.brg";
        journal.Record(file, ivan(), JournalEvent::Saved, At("2026-03-02T10:00:00"));
        // The output and the notice give the row something to lose; without them a row started
        // afresh and a kept one would look alike in those columns.
        journal.Record(file, ivan(), JournalEvent::Output, At("2026-03-02T11:00:00"));
        journal.SetNotified({file}, QDate(2026, 3, 2));
        GuestEntry next = ivan();
        // For the two cases of the same guest this writes back the surname already there, so
        // nothing differs and the history must stay.
        next.*c.field = U(c.value);
        journal.Record(file, next, c.event, At("2026-03-20T09:00:00"));

        const QStringList r = RowOf(journal, file);
        // Stops here if the row is gone, since the empty values read from a missing row would
        // satisfy several of the checks below.
        ASSERT_FALSE(r.isEmpty());
        const auto at = [&](C column) { return r.value(int(column)).toStdString(); };
        EXPECT_EQ(at(C::Surname), next.surname.toStdString()) << "the row tells the file as it is now";
        EXPECT_EQ(at(C::Host), next.host.toStdString());
        // Sets what the save times should be. A new birth date on a save gives 20 March for both.
        // Given names emptied on an opening give no save time at all. The corrected entry date,
        // also only opened, keeps 2 March for both.
        const bool saved = c.event == JournalEvent::Saved;
        // Afresh is as a new row of this event would be: opening is no save, and starts no stay.
        EXPECT_EQ(at(C::FirstSaved), c.fresh ? (saved ? "2026-03-20T09:00:00" : "") : "2026-03-02T10:00:00");
        EXPECT_EQ(at(C::LastSaved), saved ? "2026-03-20T09:00:00" : (c.fresh ? "" : "2026-03-02T10:00:00"));
        EXPECT_EQ(at(C::LastOutput), c.fresh ? "" : "2026-03-02T11:00:00");
        EXPECT_EQ(at(C::Notified), c.fresh ? "" : "2026-03-02");
        // A row started afresh by a save has lost its notice and counts from 20 March, a Friday,
        // so it was due on Monday the 23rd and is overdue on 1 April. A kept row still has its
        // notice, and a row afresh by opening has no first save; neither is counted.
        EXPECT_EQ(journal.CountOverdue(QDate(2026, 4, 1)), c.fresh && saved ? 1 : 0);
    }
}

// The count starts from the later of the entry date and the first save, the due day is the next
// working day after it, and a guest is overdue only once that day has passed. The first half tests
// the rule by itself, the second the count taken over the journal's rows.
TEST(Journal, OverdueOneWorkingDayAfterArrival) {
    // 2026-03-02 is a Monday; 8 March is a Sunday.
    const struct {
        QDate saved;
        const char* entry; // the form's entry date
        QDate today;
        bool overdue;
    } cases[] = {
        {{2026, 3, 2}, "", {2026, 3, 2}, false},  {{2026, 3, 2}, "", {2026, 3, 3}, false},
        {{2026, 3, 2}, "", {2026, 3, 4}, true},   {{2026, 3, 6}, "", {2026, 3, 9}, false}, // Friday, then Monday
        {{2026, 3, 6}, "", {2026, 3, 10}, true},  {{2026, 3, 7}, "", {2026, 3, 9}, false}, // Saturday
        {{2026, 3, 7}, "", {2026, 3, 10}, true},  {{2026, 3, 5}, "", {2026, 3, 8}, true},  // due Friday, passed
        {{2026, 3, 5}, "", {2026, 3, 6}, false},  {{2026, 3, 6}, "", {2026, 3, 8}, false},
        // A form made early for a later arrival counts from the arrival.
        {{2026, 12, 17}, "12.01.2027", {2026, 12, 21}, false},
        {{2026, 12, 17}, "12.01.2027", {2027, 1, 13}, false},
        {{2026, 12, 17}, "12.01.2027", {2027, 1, 14}, true},
        // An entry before the first save: the save is the later day.
        {{2026, 12, 17}, "14.12.2026", {2026, 12, 18}, false},
        {{2026, 12, 17}, "14.12.2026", {2026, 12, 21}, true},
        {{2026, 12, 17}, "14.12", {2026, 12, 21}, true}, // no whole entry date
        // The New Year holidays are no working days.
        {{2026, 12, 31}, "", {2027, 1, 11}, false},
        {{2026, 12, 31}, "", {2027, 1, 12}, true},
    };
    // Saved on Friday 6 March, the guest is due on Monday the 9th and overdue from the 10th. Saved
    // on Thursday the 5th, he is due on Friday and already overdue on Sunday the 8th: the due day
    // must be a working day, but the day of asking need not be. From 31 December 2026 the next
    // working day is Monday 11 January.
    for (const auto& c : cases)
        EXPECT_EQ(IsOverdue(QString::fromLatin1(c.entry), c.saved, c.today), c.overdue)
            << c.saved.toString().toStdString() << " entry " << c.entry << " on " << c.today.toString().toStdString();

    Temp temp;
    Journal journal(temp.Path());
    // Two minutes lie between these saves, but midnight does too. Only the date counts, so the
    // first is due on 3 March and the second on the 4th.
    journal.Record("/mon.brg", {}, JournalEvent::Saved, At("2026-03-02T23:59:00"));
    journal.Record("/tue.brg", {}, JournalEvent::Saved, At("2026-03-03T00:01:00"));
    // Opened long before but never saved, so it has no day to count from and adds nothing to any
    // of the totals below.
    journal.Record("/opened.brg", {}, JournalEvent::Opened, At("2026-01-01T10:00:00"));
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 4)), 1);
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 5)), 2);
    // A notice takes the row out of the count for good, leaving only /tue.brg.
    journal.SetNotified({"/mon.brg"}, QDate(2026, 3, 3));
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 5)), 1);

    GuestEntry early;
    early.entryDate = "12.01.2027";
    journal.Record("/early.brg", early, JournalEvent::Saved, At("2026-12-17T10:00:00"));
    // The one counted is /tue.brg. The early form was saved on 17 December, but its arrival on 12
    // January moves its due day to the 13th, so it joins the count on the 14th.
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 12, 21)), 1) << "not the guest yet to arrive";
    EXPECT_EQ(journal.CountOverdue(QDate(2027, 1, 14)), 2);
}

// Other hosts than hotels have 7 working days; a decree's moved day off counts as none.
TEST(Journal, TheHostsPeriodAndMovedDaysSetTheDueDay) {
    // Counted from Monday 2 March, seven working days are the 3rd to the 6th and the 9th to the
    // 11th, which makes the 11th the due day.
    const DeadlineRule week{kOtherHostDays, {}};
    // With 3 March listed as a day off, the single hotel day moves on to the 4th.
    const DeadlineRule movedOff{kHotelDays, {{QDate(2026, 3, 3)}, {}}};
    const struct {
        const char* entry;
        QDate saved;
        DeadlineRule rule;
        QDate due;
    } cases[] = {
        {"02.03.2026", {2026, 3, 2}, {}, {2026, 3, 3}},
        {"02.03.2026", {2026, 3, 2}, week, {2026, 3, 11}}, // a decree moving 8 March to 9 March is the user's to add
        {"02.03.2026", {2026, 3, 2}, movedOff, {2026, 3, 4}},
        {"12.01.2027", {2026, 12, 17}, week, {2027, 1, 21}},
        {"", {}, {}, {}},
    };
    // A default rule gives the hotel's one day, 3 March. With neither an entry date nor a save
    // there is nothing to count from, and the due day is an invalid QDate, which equals the empty
    // one in the table.
    for (const auto& c : cases)
        EXPECT_EQ(DueOf(QString::fromLatin1(c.entry), c.saved, c.rule), c.due) << c.entry << " " << c.rule.days;

    Temp temp;
    Journal journal(temp.Path());
    journal.Record("/mon.brg", {}, JournalEvent::Saved, At("2026-03-02T10:00:00"));
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 4)), 1);
    // The rule is passed with each count and is not kept in the row, so the same save is overdue
    // on 4 March under one rule and not under another. Changing the setting needs no change to
    // stored rows.
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 4), week), 0);
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 12), week), 1);
    // The due day is the 4th itself, and a guest is not overdue on the due day.
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 3, 4), movedOff), 0);
}

// What decides is the latest event of a row, not its first save.
TEST(Journal, ForgetsRowsUntouchedSinceTheCutOff) {
    Temp temp;
    Journal journal(temp.Path());
    journal.Record("/old.brg", {}, JournalEvent::Saved, At("2020-01-01T10:00:00"));
    journal.Record("/printed.brg", {}, JournalEvent::Saved, At("2020-01-01T10:00:00"));
    // The output in June 2025 falls after the cut-off and keeps a row whose save is as old as that
    // of /old.brg.
    journal.Record("/printed.brg", {}, JournalEvent::Output, At("2025-06-01T10:00:00"));
    journal.Record("/new.brg", {}, JournalEvent::Saved, At("2026-01-01T10:00:00"));
    // The result is the number of rows removed.
    EXPECT_EQ(journal.Forget(At("2025-01-01T00:00:00")), 1);
    EXPECT_EQ(Column(journal.Find(""), JournalColumn::File), (QStringList{"/new.brg", "/printed.brg"}));
}

// The journal's files with the permissions they have, as the owner's and the others' bits.
QFile::Permissions Mode(const QString& path) {
    // Qt reports the owner's bits at 0x7000 and repeats the current user's at 0x0700. The mask
    // drops the latter, which would otherwise make every comparison with an owner-only value fail.
    return QFileInfo(path).permissions() & 0x7077;
}

TEST(Journal, PrivateFileInPrivateFolderKeptBetweenOpenings) {
    // No umask to hide behind: what is private is so because it was made so.
    struct NoUmask {
        // umask() sets the new mask and returns the former one, which is kept so that it can be
        // put back. The mask belongs to the whole process, and the destructor restores it even
        // when an ASSERT leaves the test early.
        mode_t before = umask(0);
        ~NoUmask() { umask(before); }
    } noUmask;
    constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;
    Temp temp;
    {
        // The inner block closes this journal before the modes are read, so they are those of a
        // database at rest.
        Journal journal(temp.Path());
        ASSERT_EQ(journal.GetState(), Journal::State::Ready);
        journal.Record("/a.brg", Guest("A", "", "", ""), JournalEvent::Saved);
    }
    EXPECT_EQ(Mode(temp.Path()), kPrivate);
    // The folder needs the execute bit too, since without it the owner could not enter it.
    EXPECT_EQ(Mode(QFileInfo(temp.Path()).absolutePath()), kPrivate | QFile::ExeOwner);
    // A second window's journal sees the first's rows, and both write.
    {
        // Both stay open on the same file at once. Three rows are /a.brg from the block above and
        // one written by each, so each sees the other's row without being opened again.
        Journal one(temp.Path());
        Journal two(temp.Path());
        one.Record("/b.brg", {}, JournalEvent::Saved);
        two.Record("/c.brg", {}, JournalEvent::Saved);
        EXPECT_EQ(one.Count(), 3);
        EXPECT_EQ(two.Count(), 3);
        // The log and its index hold the same passport details while the journal is open.
        for (const char* side : {"-wal", "-shm"}) {
            ASSERT_TRUE(QFileInfo::exists(temp.Path() + side)) << "write-ahead logging";
            EXPECT_EQ(Mode(temp.Path() + side), kPrivate) << side;
        }
    }
    // One left readable by others (copied in, made by hand) is made private when opened,
    // with its log.
    ASSERT_TRUE(QFile::setPermissions(temp.Path(), kPrivate | QFile::ReadGroup | QFile::ReadOther));
    Journal again(temp.Path());
    // The write makes sure that there is a log to look at.
    again.Record("/d.brg", {}, JournalEvent::Saved);
    // The empty suffix is the database file itself.
    for (const char* side : {"", "-wal", "-shm"})
        EXPECT_EQ(Mode(temp.Path() + side), kPrivate) << side;
}

TEST(Journal, DamagedFilesAreSetAsideWholeWithTheDate) {
    const struct {
        const char* what;
        // The first is 6000 bytes with no header at all. The second opens with the 16 bytes a
        // SQLite file starts with, the closing zero included, which is why the length is given; it
        // passes for a database until the rest is read.
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("this is no database\n").repeated(300)},
        {"a SQLite header then garbage", QByteArray("SQLite format 3", 16) + QByteArray(8000, '\x5a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Temp temp;
        // The file is written before any journal exists, so its folder has to be made here.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(temp.Path()).absolutePath()));
        WriteBytes(temp.Path(), c.bytes);
        // The second argument is the time used in the name of the file set aside, fixed so that
        // the name can be foretold: 09:05:07 becomes 090507.
        Journal journal(temp.Path(), At("2026-03-02T09:05:07"));
        EXPECT_EQ(journal.GetState(), Journal::State::Ready) << journal.Problem().toStdString();
        EXPECT_EQ(journal.SetAside(), temp.Path() + ".damaged-2026-03-02-090507");
        // The damaged bytes are moved, not cut or rewritten, so whatever can be rescued from them
        // is still there.
        EXPECT_EQ(Bytes(journal.SetAside()), c.bytes);
        // A new, empty journal takes the old path and works at once; the one row is this one.
        journal.Record("/a.brg", {}, JournalEvent::Saved);
        EXPECT_EQ(journal.Count(), 1);
    }
}

TEST(Journal, NewerVersionIsLeftAsItIs) {
    Temp temp;
    { Journal made(temp.Path()); }
    {
        // A separate named connection changes the version behind the journal's back. It lives in
        // its own block because Qt wants every QSqlDatabase and query on a connection gone before
        // removeDatabase is called.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(temp.Path());
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec("PRAGMA user_version=99");
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");
    // Taken after the version was changed, so the comparison at the end covers just what opening
    // the journal and the two refused calls do to the file.
    const QByteArray before = Bytes(temp.Path());
    Journal journal(temp.Path());
    EXPECT_EQ(journal.GetState(), Journal::State::Unavailable);
    // A newer version is not damage: the file stays in its place, with no copy set aside and no
    // empty journal started over it.
    EXPECT_TRUE(journal.SetAside().isEmpty());
    EXPECT_THROW(journal.Record("/a.brg", {}, JournalEvent::Saved), EJournal);
    // Reading is refused as well as writing, unlike for a read-only file. The cast only drops a
    // result that is not wanted here.
    EXPECT_THROW((void)journal.Find(""), EJournal);
    EXPECT_EQ(Bytes(temp.Path()), before);
}

TEST(Journal, ReadOnlyFileIsReadButNotWritten) {
    Temp temp;
    {
        // Closed before the permissions change, so the row is in the database file and not waiting
        // in a log that could no longer be merged.
        Journal made(temp.Path());
        made.Record("/a.brg", Guest("A", "", "", ""), JournalEvent::Saved);
    }
    ASSERT_TRUE(QFile::setPermissions(temp.Path(), QFile::ReadOwner));
    Journal journal(temp.Path());
    // Opening does not give the write bit back: permissions that are too wide are narrowed, but a
    // file made read-only stays so.
    EXPECT_EQ(journal.GetState(), Journal::State::ReadOnly) << journal.Problem().toStdString();
    EXPECT_EQ(Found(journal, "a"), (QSet<QString>{"A"}));
    EXPECT_THROW(journal.Record("/b.brg", {}, JournalEvent::Saved), EJournal);
    // The refused write left nothing behind.
    EXPECT_EQ(journal.Count(), 1);
}

TEST(Journal, FolderMissingAndUnmakeable) {
    QTemporaryDir temp;
    // A plain file stands where the folder would have to be, so it cannot be made whatever rights
    // the user has.
    WriteBytes(temp.filePath("plain"), "x");
    Journal journal(temp.filePath("plain/journal.sqlite"));
    EXPECT_EQ(journal.GetState(), Journal::State::Unavailable);
    // The constructor does not throw. The caller learns of the failure from the state, and the
    // text is there to be shown.
    EXPECT_FALSE(journal.Problem().isEmpty());
}

TEST(Journal, AddsAFolderAndListsWhatItSkipped) {
    Temp temp;
    // Apart from the journal's own folder, so the search for forms meets only the four files
    // written below.
    QTemporaryDir files;
    const Declaration anna = Filled({{"surname", "Анна"}, {"given_names", "Ли"}});
    ASSERT_TRUE(QDir(files.path()).mkpath("2026/march"));
    WriteBytes(files.filePath("anna.brg"), EncodeDeclaration(anna));
    // Two folders deep and with a capital extension: the search goes into subfolders and ignores
    // the extension's case.
    WriteBytes(files.filePath("2026/march/BORIS.BRG"), EncodeDeclaration(Filled({{"surname", "Борис"}})));
    // Has the right extension but no declaration inside, so it must be reported. The length is
    // given because a plain string would end at the first zero byte.
    WriteBytes(files.filePath("2026/picture.brg"), QByteArray("BM\0\0\0", 5));
    // Has another extension, so it is neither added nor listed as refused.
    WriteBytes(files.filePath("2026/notes.txt"), "not looked at");
    Journal journal(temp.Path());
    const Journal::FolderResult result = journal.AddFolder(files.path());
    EXPECT_EQ(result.added, 2);
    // An ASSERT, because the lines below take the first element.
    ASSERT_EQ(result.refused.size(), 1);
    EXPECT_TRUE(result.refused[0].first.endsWith("picture.brg"));
    EXPECT_FALSE(result.refused[0].second.isEmpty());
    EXPECT_EQ(Found(journal, "").size(), 2);
    EXPECT_EQ(Found(journal, U("бор")), (QSet<QString>{U("БОРИС")}));
    // Both forms get a row but no first save, so no period starts for them, however late the day
    // asked about.
    EXPECT_EQ(journal.CountOverdue(QDate::currentDate().addDays(30)), 0) << "a file found is no save of ours";
}

TEST(GuestEntry, ReadsTheFieldsAsAPersonWritesThem) {
    const Declaration texts =
        Filled({{"surname", "Иванов"}, {"birth_date", "01.02.1990"}, {"sex", "female"}, {"id_number", "123"},
                {"stay_until", "05.03.2026"}, {"host_type", "organisation"}, {"org_name", "ООО Ромашка"},
                {"host_surname", "Петров"}});
    // The texts were typed in mixed case and come out in capitals, while a choice such as the sex
    // keeps its key.
    const GuestEntry e = EntryOf(texts);
    EXPECT_EQ(e.surname, U("ИВАНОВ"));
    EXPECT_EQ(e.birthDate, "01.02.1990");
    EXPECT_EQ(e.sex, "female");
    EXPECT_EQ(e.idNumber, "123");
    EXPECT_EQ(e.stayUntil, "05.03.2026");
    EXPECT_EQ(e.departureDate, "05.03.2026") << "copied from stay until as typing copies it";
    EXPECT_EQ(e.entryDate, "");
    // With an organisation as host its name is taken and the surname beside it is passed over;
    // with a person, as in the last check, the surname is the host.
    EXPECT_EQ(e.host, U("ООО РОМАШКА"));
    EXPECT_EQ(EntryOf(Filled({{"host_type", "person"}, {"host_surname", "Петров"}})).host, U("ПЕТРОВ"));
}

TEST(GuestEntry, NewDeclarationKeepsThePersonAndTheHostOnly) {
    // Holds a full earlier stay, with a city and host of its own, so that anything carried over by
    // mistake shows up.
    const Declaration old = Filled({{"surname", "Иванов"},
                                    {"given_names", "Пётр"},
                                    {"citizenship", "Казахстан"},
                                    {"birth_date", "01.02.1990"},
                                    {"sex", "male"},
                                    {"birth_country", "Казахстан"},
                                    {"birth_place", "Алматы"},
                                    {"id_type", "Паспорт"},
                                    {"id_series", "N"},
                                    {"id_number", "1234567"},
                                    {"id_issued", "01.01.2020"},
                                    {"stay_doc", "visa"},
                                    {"stay_doc_number", "999"},
                                    {"purpose", "tourism"},
                                    {"profession", "Инженер"},
                                    {"entry_date", "01.03.2026"},
                                    {"stay_until", "10.03.2026"},
                                    {"stay_city", "Старый город"},
                                    {"host_surname", "Старый"}});
    const Declaration host = Filled({{"stay_region", "Московская обл."}, {"stay_city", "Химки"},
                                     {"host_type", "person"}, {"host_surname", "Петров"}});
    const Declaration made = NewDeclarationForGuest(old, host);
    // The tear-off fields are compared too, since they repeat the person's details and must be
    // filled in the new form as well.
    for (const char* kept : {"surname", "given_names", "citizenship", "birth_date", "sex", "birth_country",
                             "birth_place", "id_type", "id_series", "id_number", "id_issued", "tear1_surname",
                             "tear1_id_number", "tear2_surname"})
        EXPECT_EQ(FieldText(made, kept), FieldText(old, kept)) << kept;
    // The loop compares two forms and would also pass if both were empty; this pins one copied
    // field to its text.
    EXPECT_EQ(FieldText(made, "tear1_surname"), U("ИВАНОВ"));
    // These belong to the earlier stay. The last two are copies of stay_until, so emptying the
    // source must empty them as well.
    for (const char* emptied : {"stay_doc", "stay_doc_number", "purpose", "profession", "entry_date", "stay_until",
                                "departure_date", "tear1_stay_until"})
        EXPECT_EQ(FieldText(made, emptied), "") << emptied;
    // The host's details come from the second form, so the old city gives way to the new one, in
    // the tear-off part too.
    for (const char* hosts : {"stay_region", "stay_city", "host_surname", "host_type", "tear1_stay_city"})
        EXPECT_EQ(FieldText(made, hosts), FieldText(host, hosts)) << hosts;
    // Without a second form the city is left empty and does not fall back on that of the earlier
    // stay.
    EXPECT_EQ(FieldText(NewDeclarationForGuest(old, std::nullopt), "stay_city"), "") << "no kept host details";
}

// A cell with a semicolon, a quote or a line break is put in quotes, and quotes inside it are
// doubled. Text starting with one of the formula signs gets an apostrophe before the quoting, so
// the apostrophe ends up inside the quotes.
TEST(Journal, CsvForARussianSpreadsheet) {
    // The output starts with a UTF-8 byte order mark and each row ends in CR LF, the last one too,
    // while a line break inside a cell stays a bare LF. An empty cell is written as nothing
    // between the separators.
    EXPECT_EQ(SemicolonCsv({{U("Фамилия"), "File"}, {"a;b", "say \"x\""}, {"line\nbreak", ""}}),
              QByteArray("\xEF\xBB\xBF") + U("Фамилия;File\r\n").toUtf8() +
                  "\"a;b\";\"say \"\"x\"\"\"\r\n\"line\nbreak\";\r\n");
    // What a spreadsheet would run as a formula stays text; the same signs inside a cell do not matter.
    EXPECT_EQ(SemicolonCsv({{"=HYPERLINK(\"x\")", "+7", "-1", "@SUM(A1)", "A=B", "N-12"}}),
              QByteArray("\xEF\xBB\xBF") + "\"'=HYPERLINK(\"\"x\"\")\";'+7;'-1;'@SUM(A1);A=B;N-12\r\n");
}

} // namespace

namespace {

// Works as RowOf does but reads on to Batch, for the tests of arrivals and imports.
QStringList FullRowOf(const Journal& journal, const QString& file) {
    QSqlQuery q = journal.Find(QString());
    while (q.next())
        if (q.value(int(JournalColumn::File)).toString() == file) {
            QStringList values;
            for (int c = 0; c <= int(JournalColumn::Batch); ++c)
                values << q.value(c).toString();
            return values;
        }
    return {};
}

// The row of `file` as its arrival (ISO) and whether it was given.
std::pair<std::string, bool> ArrivalOfRow(const Journal& journal, const QString& file) {
    // A file without a row gives the same pair as a row without an arrival: empty text and false.
    const QStringList r = FullRowOf(journal, file);
    return {r.value(int(JournalColumn::Arrival)).toStdString(), r.value(int(JournalColumn::ArrivalGiven)) == "1"};
}

} // namespace

// The arrival the journal keeps is the rule's default, worked out in SQL for a row already
// there and in C++ for a new one: both must agree with ArrivalOf whatever the entry date.
TEST(Journal, TheKeptDefaultArrivalIsArrivalOfTheEntryAndTheFirstSave) {
    Temp temp;
    Journal journal(temp.Path());
    // Late in the evening, so that a date taken from another time zone or rounded up would show as
    // the wrong day.
    const QDateTime saved = At("2026-12-17T23:30:00");
    // Valid dates before, on and after the save stand beside impossible, short and malformed ones,
    // on which a check in SQL and one in C++ could most easily differ.
    for (const char* entry : {"", "14.12.2026", "12.01.2027", "17.12.2026", "31.02.2027", "00.01.2027", "14.12",
                              "..2026", "1.12.2026", "aa.bb.cccc"}) {
        GuestEntry e = Guest("A", "", "", "");
        e.entryDate = QString::fromLatin1(entry);
        // The expected day is asked of ArrivalOf rather than written out: 14.12.2026 gives the
        // save's day, 17 December, and 12.01.2027 gives 12 January.
        const QString expected = ArrivalOf(e.entryDate, saved.date()).toString(Qt::ISODate);
        journal.Record("/new.brg", e, JournalEvent::Saved, saved); // inserted
        EXPECT_EQ(ArrivalOfRow(journal, "/new.brg").first, expected.toStdString()) << "inserted, entry " << entry;
        // Saved again the next day: the first save stays, the arrival follows the entry date.
        GuestEntry other = e;
        // The first record has no entry date and the second brings it, so the arrival must be
        // worked out again on a row that exists. An entry date does not make another guest, so the
        // row is updated and not started afresh.
        other.entryDate.clear();
        journal.Record("/kept.brg", other, JournalEvent::Saved, saved);
        journal.Record("/kept.brg", e, JournalEvent::Saved, saved.addDays(1));
        EXPECT_EQ(ArrivalOfRow(journal, "/kept.brg").first, expected.toStdString()) << "updated, entry " << entry;
        // Both rows go, so the next entry date meets an insert and an update again and not two
        // updates.
        journal.Remove({"/new.brg", "/kept.brg"});
    }
}

// An arrival a list or the user gives stays through saves of the same guest; emptied, the
// default comes back; another guest in the file starts afresh; the overdue count follows it.
TEST(Journal, AGivenArrivalIsKeptAndCountsForTheDeadline) {
    Temp temp;
    Journal journal(temp.Path());
    GuestEntry guest = Guest("KARIMOV", "RUSTAM", "", "AA1");
    guest.entryDate = "01.12.2026";
    // Later than both the entry on 1 December and the save on the 10th, so it cannot be mistaken
    // for the default.
    guest.arrival = QDate(2026, 12, 14); // a list's «Дата заезда»
    journal.Record("/k.brg", guest, JournalEvent::Saved, At("2026-12-10T10:00:00"));
    EXPECT_EQ(ArrivalOfRow(journal, "/k.brg"), std::pair(std::string("2026-12-14"), true));
    // The 14th is a Monday, so the guest is due on the 15th. Counted from the save on Thursday the
    // 10th, he would be overdue by now.
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 12, 15)), 0) << "due the working day after arrival";
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 12, 16)), 1);

    GuestEntry resaved = guest;
    // An event without an arrival leaves a given one as it is; only SetArrival with an invalid
    // date clears it. The changed visa number is a correction and not a new guest.
    resaved.arrival = QDate();
    resaved.stayDocNumber = "123";
    journal.Record("/k.brg", resaved, JournalEvent::Saved, At("2026-12-11T10:00:00"));
    journal.Record("/k.brg", resaved, JournalEvent::Opened, At("2026-12-12T10:00:00"));
    EXPECT_EQ(ArrivalOfRow(journal, "/k.brg"), std::pair(std::string("2026-12-14"), true)) << "the same guest keeps it";

    journal.SetArrival({"/k.brg"}, QDate(2027, 1, 12));
    EXPECT_EQ(ArrivalOfRow(journal, "/k.brg"), std::pair(std::string("2027-01-12"), true));
    // By the default arrival of 10 December this guest would be overdue, so the zero shows that
    // the count uses the given day.
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 12, 20)), 0) << "a guest yet to arrive";
    journal.SetArrival({"/k.brg"}, QDate());
    // The first save is still that of 10 December in spite of the one on the 11th, and it is later
    // than the entry date.
    EXPECT_EQ(ArrivalOfRow(journal, "/k.brg"), std::pair(std::string("2026-12-10"), false))
        << "the later of the entry date and the first save";

    // Given once more, so that the other guest has something to lose; his arrival is then the day
    // of his own first save.
    journal.SetArrival({"/k.brg"}, QDate(2026, 12, 14));
    journal.Record("/k.brg", Guest("LI", "MIN", "", "B2"), JournalEvent::Saved, At("2026-12-20T10:00:00"));
    EXPECT_EQ(ArrivalOfRow(journal, "/k.brg"), std::pair(std::string("2026-12-20"), false)) << "another guest";

    // Only opened, never saved, nothing given: no arrival, never overdue.
    journal.Record("/opened.brg", Guest("X", "", "", ""), JournalEvent::Opened, At("2026-01-01T10:00:00"));
    EXPECT_EQ(ArrivalOfRow(journal, "/opened.brg"), std::pair(std::string(), false));
}

// A journal of the first version is brought up to date in place: every row gets the default
// arrival, and its search column is made again so that folded letters and files are found.
TEST(Journal, AFirstVersionJournalGetsArrivalsAndAFoldedSearch) {
    Temp temp;
    // SQLite makes the file but not the folder it lies in.
    QDir().mkpath(QFileInfo(temp.Path()).absolutePath());
    {
        // A plain connection under its own name writes the old layout by hand, since a Journal
        // would create the current one.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "v1");
        raw.setDatabaseName(temp.Path());
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        // The table has no columns for arrivals or batches, and its search column was filled
        // without folding letters or adding the file.
        ASSERT_TRUE(q.exec("CREATE TABLE guests (file TEXT PRIMARY KEY NOT NULL,"
                           " surname TEXT NOT NULL DEFAULT '', given_names TEXT NOT NULL DEFAULT '',"
                           " citizenship TEXT NOT NULL DEFAULT '', birth_date TEXT NOT NULL DEFAULT '',"
                           " sex TEXT NOT NULL DEFAULT '', id_type TEXT NOT NULL DEFAULT '',"
                           " id_series TEXT NOT NULL DEFAULT '', id_number TEXT NOT NULL DEFAULT '',"
                           " stay_doc_number TEXT NOT NULL DEFAULT '', entry_date TEXT NOT NULL DEFAULT '',"
                           " stay_until TEXT NOT NULL DEFAULT '', departure_date TEXT NOT NULL DEFAULT '',"
                           " host TEXT NOT NULL DEFAULT '', first_saved TEXT, last_saved TEXT, last_output TEXT,"
                           " notified TEXT, touched TEXT NOT NULL, search TEXT NOT NULL DEFAULT '')"));
        ASSERT_TRUE(q.exec("CREATE INDEX guests_touched ON guests(touched)"));
        ASSERT_TRUE(q.prepare("INSERT INTO guests (file, surname, entry_date, first_saved, touched, search)"
                              " VALUES (?, ?, ?, ?, ?, ?)"));
        const struct {
            const char *file, *surname, *entry, *saved;
        } rows[] = {
            {"/d/001-ЎРИНБОЕВ.brg", "ЎРИНБОЕВ", "14.12.2026", "2026-12-17T10:00:00"},
            {"/d/early.brg", "ҚОДИРОВ", "12.01.2027", "2026-12-17T10:00:00"},
            {"/d/opened.brg", "ӘЛИЕВ", "14.12.2026", nullptr},
        };
        for (const auto& r : rows) {
            q.addBindValue(U(r.file));
            q.addBindValue(U(r.surname));
            q.addBindValue(U(r.entry));
            // A form never saved gets a real NULL and not an empty text, as the first version left
            // it.
            q.addBindValue(r.saved ? QVariant(QString(r.saved)) : QVariant(QMetaType::fromType<QString>()));
            q.addBindValue("2026-12-17T10:00:00");
            // Case folding alone keeps Ў as ў, so a search for "урин" finds the guest only if the
            // column was made again.
            q.addBindValue(U(r.surname).toCaseFolded()); // as the first version folded it
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(q.exec("PRAGMA user_version=1"));
        // Lets go of the statement first, so that the connection can be closed and removed with
        // nothing still using it.
        q = QSqlQuery();
        raw.close();
    }
    QSqlDatabase::removeDatabase("v1");
    Journal journal(temp.Path());
    ASSERT_EQ(journal.GetState(), Journal::State::Ready) << journal.Problem().toStdString();
    // The entry on the 14th is earlier than the save on the 17th, so the save wins; for the next
    // row the entry in January is the later one.
    EXPECT_EQ(ArrivalOfRow(journal, U("/d/001-ЎРИНБОЕВ.brg")), std::pair(std::string("2026-12-17"), false));
    EXPECT_EQ(ArrivalOfRow(journal, "/d/early.brg"), std::pair(std::string("2027-01-12"), false));
    EXPECT_EQ(ArrivalOfRow(journal, "/d/opened.brg"), std::pair(std::string(), false)) << "never saved";
    EXPECT_EQ(Found(journal, U("урин")), QSet<QString>{U("ЎРИНБОЕВ")});
    EXPECT_EQ(Found(journal, U("кодир")), QSet<QString>{U("ҚОДИРОВ")});
    EXPECT_EQ(Found(journal, U("алиев")), QSet<QString>{U("ӘЛИЕВ")});
    EXPECT_EQ(Found(journal, "early"), QSet<QString>{U("ҚОДИРОВ")}) << "by its file's name";
    // The first guest, saved on Thursday the 17th, was due on Friday. The second has yet to arrive
    // and the third was never saved.
    EXPECT_EQ(journal.CountOverdue(QDate(2026, 12, 21)), 1);
    Journal again(temp.Path()); // opened twice: the migration ran once
    // The three rows are still there after the second opening, neither lost nor doubled.
    EXPECT_EQ(again.Count(), 3);
}

// The search folds letters as the import and typing do, and finds a document's series and
// number, the stay document's number and a file's name.
TEST(Journal, SearchFoldsLettersAndFindsDocumentsAndFiles) {
    Temp temp;
    Journal journal(temp.Path());
    GuestEntry urinboev = Guest("ЎРИНБОЕВ", "ҒАЙРАТ", "ТАДЖИКИСТАН", "4001234");
    // The series is kept apart from the number, yet people type the two together, so AB and
    // 4001234 must also be found as "AB4001".
    urinboev.idSeries = "AB";
    urinboev.stayDocNumber = "9876543";
    GuestEntry hasanov = Guest("ҲАСАНОВ", "ӢСУФ", "ТАДЖИКИСТАН", "");
    GuestEntry kozlov = Guest("КОЗЛОВ", "ФЁДОР", "РОССИЯ", "");
    // The folders have names of their own, so the last two cases can show that only the file's
    // name is searched.
    journal.RecordMany({{U("/lists/декабрь/001-ЎРИНБОЕВ.brg"), urinboev},
                        {"/lists/hasanov-2026.brg", hasanov},
                        {"/x/k.brg", kozlov}},
                       JournalEvent::Saved);
    const struct {
        const char* typed;
        QSet<QString> found;
    } cases[] = {
        {"урин", {U("ЎРИНБОЕВ")}},
        {"ўрин", {U("ЎРИНБОЕВ")}},
        {"ЎРИН", {U("ЎРИНБОЕВ")}},
        {"гайрат", {U("ЎРИНБОЕВ")}},
        {"хасан", {U("ҲАСАНОВ")}},
        {"исуф", {U("ҲАСАНОВ")}},
        {"федор", {U("КОЗЛОВ")}},
        {"AB4001", {U("ЎРИНБОЕВ")}},        // series and number as one
        {"9876543", {U("ЎРИНБОЕВ")}},       // the visa's number
        {"hasanov-2026", {U("ҲАСАНОВ")}},   // the file's name
        {"k.brg", {U("КОЗЛОВ")}},
        {"декабрь", {}},                     // a folder is no part of the file's name
        {"lists", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(journal, U(c.typed)), c.found) << c.typed;
}

// Rows one import wrote are one batch, named by its list; a save in the window keeps the
// mark, another guest in the file loses it; a folder added is a batch of its own.
TEST(Journal, RowsOfOneImportAreOneBatch) {
    Temp temp;
    Journal journal(temp.Path());
    const JournalSource december = JournalSource::NewBatch(U("декабрь.xlsx"));
    const JournalSource trial = JournalSource::NewBatch("trial.csv");
    // The two marks must differ, or the rows of both lists would fall into one batch.
    ASSERT_NE(december.batch, trial.batch);
    journal.RecordMany({{"/a.brg", Guest("A", "", "", "")}, {"/b.brg", Guest("B", "", "", "")}}, JournalEvent::Saved,
                       At("2026-12-17T10:00:00"), december);
    journal.RecordMany({{"/c.brg", Guest("C", "", "", "")}}, JournalEvent::Saved, At("2026-12-17T11:00:00"), trial);
    // No source is passed here or on the next line. For the same guest the mark stays; the other
    // surname starts the row afresh, and its mark goes with the rest.
    journal.Record("/a.brg", Guest("A", "", "", ""), JournalEvent::Saved); // saved in the window
    journal.Record("/b.brg", Guest("OTHER", "", "", ""), JournalEvent::Saved);
    using C = JournalColumn;
    EXPECT_EQ(FullRowOf(journal, "/a.brg").value(int(C::Batch)), december.batch);
    EXPECT_EQ(FullRowOf(journal, "/a.brg").value(int(C::ListName)), U("декабрь.xlsx"));
    EXPECT_EQ(FullRowOf(journal, "/b.brg").value(int(C::Batch)), "") << "another guest";
    const QList<JournalBatch> batches = journal.Batches();
    // The batches are drawn from the rows that still carry a mark, so the December list now has
    // one row and not two.
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[0].list, "trial.csv") << "the latest first";
    EXPECT_EQ(batches[0].rows, 1);
    EXPECT_EQ(batches[1].list, U("декабрь.xlsx"));
    EXPECT_EQ(batches[1].rows, 1);
    EXPECT_TRUE(batches[0].when.isValid());

    QTemporaryDir folder;
    WriteBytes(folder.filePath("g.brg"), EncodeDeclaration(Filled({{"surname", "Гость"}})));
    journal.AddFolder(folder.path());
    EXPECT_EQ(journal.Batches().size(), 3);
    // A folder has no list file to name its batch, so the folder's own name is used.
    EXPECT_EQ(journal.Batches()[0].list, QDir(folder.path()).dirName());
}

// Dates as people type them where a date stands alone.
TEST(TypedDate, TakesDatesAsPeopleTypeThem) {
    // The day comes first unless the year leads with four digits, and a two-digit year falls in
    // this century. One separator must serve for the whole date, so "05.01/2027" is refused. A
    // time after the date is dropped, while a missing year, a trailing dot or a day the month does
    // not have gives an invalid date.
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {
        {"05.01.2027", {2027, 1, 5}}, {"5.1.2027", {2027, 1, 5}},     {"5.1.27", {2027, 1, 5}},
        {" 05/01/2027 ", {2027, 1, 5}}, {"5-1-27", {2027, 1, 5}},     {"2027-01-05", {2027, 1, 5}},
        {"05.01.2027 0:00:00", {2027, 1, 5}}, {"5,1,27", {2027, 1, 5}},
        {"31.02.2027", {}}, {"32.01.2027", {}}, {"5.1", {}}, {"завтра", {}}, {"", {}}, {"5.1.2027.", {}},
        {"05.01/2027", {}}, {"123.1.2027", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedDate(U(c.typed)), c.date) << c.typed;
}
