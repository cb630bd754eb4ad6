#include "journal/Journal.h"

#include "declfile/Declaration.h"
#include "files/PrivateFolder.h"
#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <atomic>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

// A save waits this long at most for another window's write to end.
constexpr int kBusyTimeoutMs = 250;
// Opening waits longer: programs started together all open a new journal at once, and
// each takes it for itself a moment while it is made.
constexpr int kOpenBusyTimeoutMs = 5000;
// How soon a switch to write-ahead logging that was refused at once is tried again.
constexpr int kWalRetryMs = 10;

// SQLite's primary result codes, as the driver reports them.
constexpr int kSqliteBusy = 5, kSqliteLocked = 6, kSqliteCorrupt = 11, kSqliteNotADb = 26;

int SqliteCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

// A failed write, for a status line.
QString Why(const QSqlError& error) {
    return SqliteCode(error) == kSqliteBusy
               ? Tr(QT_TRANSLATE_NOOP("Journal", "another window is writing the journal"))
               : error.text();
}

// The default arrival (ArrivalOf) in SQL, for rows whose arrival no one gave: the later of a
// whole entry date `entry` (DD.MM.YYYY) and the day of the first save `firstSaved` (a
// journal time), NULL before a first save. ISO dates compare as text.
QString ArrivalSql(const QString& entry, const QString& firstSaved) {
    const QString iso = QStringLiteral("(substr(%1, 7, 4) || '-' || substr(%1, 4, 2) || '-' || substr(%1, 1, 2))").arg(entry);
    // date() takes 31.02 as it is; a modifier makes it 03.03, which tells it is no date.
    return QStringLiteral("(CASE WHEN %2 IS NULL THEN NULL"
                          " WHEN length(%1) = 10 AND substr(%1, 3, 1) = '.' AND substr(%1, 6, 1) = '.'"
                          " AND date(%3, '+0 days') IS %3 THEN max(%3, substr(%2, 1, 10))"
                          " ELSE substr(%2, 1, 10) END)")
        .arg(entry, firstSaved, iso);
}

// Each version's step from the one before; the journal's user_version says how many ran.
// Each step is statements parted by semicolons; after the last, the search column is made
// again from what the rows say (Refold), which SQL cannot do.
const QStringList& Migrations() {
    static const QStringList steps = {
        // 0 -> 1
        QStringLiteral(
            "CREATE TABLE guests ("
            " file TEXT PRIMARY KEY NOT NULL,"
            " surname TEXT NOT NULL DEFAULT '', given_names TEXT NOT NULL DEFAULT '',"
            " citizenship TEXT NOT NULL DEFAULT '', birth_date TEXT NOT NULL DEFAULT '',"
            " sex TEXT NOT NULL DEFAULT '', id_type TEXT NOT NULL DEFAULT '',"
            " id_series TEXT NOT NULL DEFAULT '', id_number TEXT NOT NULL DEFAULT '',"
            " stay_doc_number TEXT NOT NULL DEFAULT '', entry_date TEXT NOT NULL DEFAULT '',"
            " stay_until TEXT NOT NULL DEFAULT '', departure_date TEXT NOT NULL DEFAULT '',"
            " host TEXT NOT NULL DEFAULT '',"
            " first_saved TEXT, last_saved TEXT, last_output TEXT, notified TEXT,"
            " touched TEXT NOT NULL,"
            " search TEXT NOT NULL DEFAULT '');"
            "CREATE INDEX guests_touched ON guests(touched);"),
        // 1 -> 2: the guest's arrival, kept (the default until someone gives it), and the
        // import each row came from.
        QStringLiteral("ALTER TABLE guests ADD COLUMN arrival TEXT;"
                       "ALTER TABLE guests ADD COLUMN arrival_given INTEGER NOT NULL DEFAULT 0;"
                       "ALTER TABLE guests ADD COLUMN list_name TEXT;"
                       "ALTER TABLE guests ADD COLUMN batch TEXT;"
                       "CREATE INDEX guests_batch ON guests(batch);"
                       "UPDATE guests SET arrival = ") +
            ArrivalSql(QStringLiteral("entry_date"), QStringLiteral("first_saved")),
    };
    return steps;
}

const char kColumns[] = "file, surname, given_names, citizenship, birth_date, sex, id_type, id_series, id_number,"
                        " stay_doc_number, entry_date, stay_until, departure_date, host, first_saved, last_saved,"
                        " last_output, notified, arrival, arrival_given, list_name, batch";

void MakePrivate(const QString& path, QFile::Permissions permissions) {
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, permissions);
}

// Qt SQL binds a null QString as NULL; an empty box is an empty text.
QString Text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

QString DefaultJournalPath() {
    // The window's own data folder (organisation and application both "brg-form"), named
    // here so that brg-render, with a name of its own, finds the same file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/brg-form/brg-form/journal.sqlite");
}

QString JournalTime(const QDateTime& when) { return when.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

QDateTime FromJournalTime(const QString& text) {
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

Journal::Journal(const QString& path, const QDateTime& now) : path_(path) {
    static std::atomic<int> count{0};
    connection_ = QStringLiteral("brg-journal-%1").arg(++count);
    Open(now);
}

Journal::~Journal() {
    if (db_.isValid())
        db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

bool Journal::TryOpen(bool readOnly) {
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid()) {
        problem_ = Tr(QT_TRANSLATE_NOOP("Journal", "the SQLite driver of Qt is not installed (libqt6sql6-sqlite)"));
        return false;
    }
    db_.setDatabaseName(path_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                              .arg(kOpenBusyTimeoutMs)
                              .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!db_.open()) {
        problem_ = db_.lastError().text();
        return false;
    }
    return true;
}

void Journal::Open(const QDateTime& now) {
    state_ = State::Unavailable;
    const QFileInfo info(path_);
    const QString folder = info.absolutePath();
    // The journal holds other people's passport details: a folder and a file of the user's alone.
    try {
        MakePrivateFolder(folder);
    } catch (const EInOutError& e) {
        // A journal already there may still be read.
        if (!info.exists()) {
            problem_ = Tr(QT_TRANSLATE_NOOP("Journal", "cannot make the folder %1: %2")).arg(QDir::toNativeSeparators(folder), e.Message());
            return;
        }
    }
    // The owner's write bit counts as well as the system's answer: a journal its owner made
    // read-only stays so, even for a user whom the system lets write anything.
    const bool readOnly = info.exists() && (!info.isWritable() || !(info.permissions() & QFile::WriteOwner));
    if (!info.exists()) {
        QFile made(path_);
        // Another program may have made it a moment ago: then it is that program's new journal.
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) && !QFileInfo::exists(path_)) {
            problem_ = made.errorString();
            return;
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!TryOpen(readOnly))
            return;
        QSqlQuery check(db_);
        // Reading the header and the schema tells garbage from a journal; a check of every
        // page would cost a start tens of milliseconds at ten thousand rows.
        if (check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && check.next())
            break;
        const int code = SqliteCode(check.lastError());
        const bool damaged = (code == kSqliteCorrupt || code == kSqliteNotADb) && attempt == 0;
        if (!damaged) {
            problem_ = code == kSqliteBusy || code == kSqliteLocked
                           ? Tr(QT_TRANSLATE_NOOP("Journal", "another program holds the journal locked"))
                           : check.lastError().text();
            return;
        }
        check = QSqlQuery();
        db_.close();
        // Set aside whole, with its write-ahead log, never deleted: what it holds may yet be
        // read by hand.
        const QString aside =
            path_ + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        if (!QFile::rename(path_, aside)) {
            problem_ = Tr(QT_TRANSLATE_NOOP("Journal", "the journal is damaged and cannot be moved aside"));
            return;
        }
        for (const QString& side : {QStringLiteral("-wal"), QStringLiteral("-shm")})
            if (QFileInfo::exists(path_ + side))
                QFile::rename(path_ + side, aside + side);
        setAside_ = aside;
        QFile made(path_);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
            problem_ = made.errorString();
            return;
        }
    }
    QSqlQuery version(db_);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        problem_ = version.lastError().text();
        return;
    }
    const int found = version.value(0).toInt();
    version = QSqlQuery();
    if (found > kSchemaVersion) {
        problem_ = Tr(QT_TRANSLATE_NOOP("Journal", "the journal was written by a newer version of the program"));
        return;
    }
    if (readOnly) {
        if (found < kSchemaVersion) {
            problem_ = Tr(QT_TRANSLATE_NOOP("Journal", "the journal may not be written and is of an older version"));
            return;
        }
        state_ = State::ReadOnly;
        problem_ = Tr(QT_TRANSLATE_NOOP("Journal", "the journal may not be written; it is shown as it is"));
        return;
    }
    try {
        // WAL: one window's write never blocks another's reading. NORMAL loses at most the
        // last write on a power cut, never the file, and keeps a record within a save's time.
        UseWriteAheadLog();
        QSqlQuery pragma(db_);
        if (!pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
            throw EJournal(pragma.lastError().text());
        if (found < kSchemaVersion)
            Migrate();
        if (!pragma.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(kBusyTimeoutMs)))
            throw EJournal(pragma.lastError().text());
    } catch (const EJournal& e) {
        problem_ = e.Message();
        return;
    }
    for (const QString& file : {path_, path_ + QStringLiteral("-wal"), path_ + QStringLiteral("-shm")})
        MakePrivate(file, kOwnerOnly);
    state_ = State::Ready;
}

void Journal::UseWriteAheadLog() {
    // The switch takes the file to itself for a moment, and SQLite may refuse it at once,
    // without waiting, while another program has the journal open.
    const QDeadlineTimer deadline(kOpenBusyTimeoutMs);
    QSqlQuery pragma(db_);
    while (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        const int code = SqliteCode(pragma.lastError());
        if ((code != kSqliteBusy && code != kSqliteLocked) || deadline.hasExpired())
            throw EJournal(pragma.lastError().text());
        pragma.finish();
        QThread::msleep(kWalRetryMs);
    }
}

template <typename Work>
void Journal::InTransaction(Work&& work) {
    // The write lock is taken first, waiting for another program's write: a transaction that
    // read first could not wait for it later, and would fail at once.
    QSqlQuery control(db_);
    if (!control.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw EJournal(Why(control.lastError()));
    try {
        work();
        if (!control.exec(QStringLiteral("COMMIT")))
            throw EJournal(Why(control.lastError()));
    } catch (...) {
        control.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void Journal::Migrate() {
    InTransaction([&] {
        QSqlQuery query(db_);
        // Read again under the write lock: another program may have made the journal while
        // this one waited for it.
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            throw EJournal(query.lastError().text());
        const int now = query.value(0).toInt();
        query.finish();
        if (now > kSchemaVersion)
            throw EJournal(Tr(
                QT_TRANSLATE_NOOP("Journal", "the journal was written by a newer version of the program")));
        if (now >= kSchemaVersion)
            return;
        for (int step = now; step < kSchemaVersion; ++step)
            for (const QString& sql : Migrations().at(step).split(u';', Qt::SkipEmptyParts))
                if (!query.exec(sql))
                    throw EJournal(query.lastError().text());
        Refold();
        if (!query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion)))
            throw EJournal(query.lastError().text());
    });
}

void Journal::Refold() {
    QSqlQuery rows(db_);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT file, surname, given_names, citizenship, id_series, id_number,"
                                  " stay_doc_number FROM guests")))
        throw EJournal(rows.lastError().text());
    QList<std::pair<QString, QString>> searches;
    while (rows.next()) {
        GuestEntry e;
        e.surname = rows.value(1).toString();
        e.givenNames = rows.value(2).toString();
        e.citizenship = rows.value(3).toString();
        e.idSeries = rows.value(4).toString();
        e.idNumber = rows.value(5).toString();
        e.stayDocNumber = rows.value(6).toString();
        const QString file = rows.value(0).toString();
        searches.append({file, SearchText(e, file)});
    }
    rows.finish();
    QSqlQuery update(db_);
    if (!update.prepare(QStringLiteral("UPDATE guests SET search = ? WHERE file = ?")))
        throw EJournal(update.lastError().text());
    for (const auto& [file, search] : searches) {
        update.bindValue(0, Text(search));
        update.bindValue(1, file);
        if (!update.exec())
            throw EJournal(update.lastError().text());
    }
}

JournalSource JournalSource::NewBatch(const QString& list) {
    // Its time first, to the millisecond, then a count, as two imports may come within one:
    // the batches sort by it, and a chooser shows its time. The rest keeps two programs'
    // imports apart.
    static std::atomic<int> made{0};
    const QDateTime now = QDateTime::currentDateTime();
    return {list, JournalTime(now) + now.toString(QStringLiteral(".zzz")) +
                      QStringLiteral(" %1 ").arg(++made % 10000, 4, 10, QChar(u'0')) +
                      QUuid::createUuid().toString(QUuid::Id128).left(8)};
}

void Journal::RequireWritable() const {
    if (state_ != State::Ready)
        throw EJournal(problem_);
}

QSqlQuery Journal::Prepare(const QString& sql) const {
    if (state_ == State::Unavailable)
        throw EJournal(problem_);
    QSqlQuery query(db_);
    if (!query.prepare(sql))
        throw EJournal(query.lastError().text());
    return query;
}

void Journal::Exec(QSqlQuery& query) const {
    if (!query.exec())
        throw EJournal(Why(query.lastError()));
}

void Journal::Record(const QString& file, const GuestEntry& entry, JournalEvent event, const QDateTime& when) {
    RecordMany({{file, entry}}, event, when);
}

void Journal::RecordMany(const QList<std::pair<QString, GuestEntry>>& files, JournalEvent event,
                         const QDateTime& when, const JournalSource& source) {
    RequireWritable();
    // A save updates what the row says of the guest; so does opening, since the file is the
    // truth; an output only notes when it was made.
    const QString guest = QStringLiteral(
        "surname=excluded.surname, given_names=excluded.given_names, citizenship=excluded.citizenship,"
        " birth_date=excluded.birth_date, sex=excluded.sex, id_type=excluded.id_type,"
        " id_series=excluded.id_series, id_number=excluded.id_number,"
        " stay_doc_number=excluded.stay_doc_number, entry_date=excluded.entry_date,"
        " stay_until=excluded.stay_until, departure_date=excluded.departure_date, host=excluded.host,"
        " search=excluded.search, ");
    // Another guest in a file the journal knows (a list imported again into the same folder)
    // is another stay: the row starts as a new one would, not with the notice and deadline
    // of the guest before. A corrected visa or host is the same stay.
    const QString otherGuest = QStringLiteral(
        "(excluded.surname IS NOT guests.surname OR excluded.given_names IS NOT guests.given_names"
        " OR excluded.birth_date IS NOT guests.birth_date OR excluded.id_number IS NOT guests.id_number)");
    const auto afresh = [&](const QString& column, const QString& kept) {
        return QStringLiteral("%1=CASE WHEN %2 THEN excluded.%1 ELSE %3 END").arg(column, otherGuest, kept);
    };
    const QString history = afresh(QStringLiteral("last_output"), QStringLiteral("guests.last_output")) +
                            u',' + afresh(QStringLiteral("notified"), QStringLiteral("guests.notified")) +
                            u',';
    // The first save as the row will have it, which the default arrival counts from.
    const QString firstSaved =
        QStringLiteral("(CASE WHEN %1 THEN excluded.first_saved ELSE %2 END)")
            .arg(otherGuest, event == JournalEvent::Saved ? QStringLiteral("coalesce(guests.first_saved, excluded.first_saved)")
                                                         : QStringLiteral("guests.first_saved"));
    // An arrival given (by a list, or typed in the journal) stays while the guest does; the
    // default follows the entry date as the form now has it.
    const QString arrival =
        QStringLiteral("arrival=CASE WHEN excluded.arrival_given THEN excluded.arrival"
                       " WHEN NOT %1 AND guests.arrival_given THEN guests.arrival ELSE %2 END,"
                       " arrival_given=CASE WHEN excluded.arrival_given THEN 1 WHEN %1 THEN 0"
                       " ELSE guests.arrival_given END,")
            .arg(otherGuest, ArrivalSql(QStringLiteral("excluded.entry_date"), firstSaved));
    // A save in the window keeps the import the row came from; another guest does not.
    const QString batch = QStringLiteral(
        "list_name=CASE WHEN excluded.batch IS NOT NULL THEN excluded.list_name WHEN %1 THEN NULL"
        " ELSE guests.list_name END,"
        " batch=CASE WHEN excluded.batch IS NOT NULL THEN excluded.batch WHEN %1 THEN NULL ELSE guests.batch END,")
                              .arg(otherGuest);
    QString onConflict;
    switch (event) {
    case JournalEvent::Saved:
        onConflict = guest + history + arrival + batch +
                     QStringLiteral("first_saved=%1").arg(firstSaved) +
                     QStringLiteral(", last_saved=excluded.last_saved, touched=excluded.touched");
        break;
    case JournalEvent::Opened:
        onConflict = guest + history + arrival + batch +
                     QStringLiteral("first_saved=%1, ").arg(firstSaved) +
                     afresh(QStringLiteral("last_saved"), QStringLiteral("guests.last_saved")) +
                     QStringLiteral(", touched=excluded.touched");
        break;
    case JournalEvent::Output:
        onConflict = QStringLiteral("last_output=excluded.last_output, touched=excluded.touched");
        break;
    }
    QSqlQuery query = Prepare(QStringLiteral(
        "INSERT INTO guests (file, surname, given_names, citizenship, birth_date, sex, id_type, id_series,"
        " id_number, stay_doc_number, entry_date, stay_until, departure_date, host, search, first_saved,"
        " last_saved, last_output, touched, arrival, arrival_given, list_name, batch)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(file) DO UPDATE SET ") + onConflict);
    const QString time = JournalTime(when);
    const QDate saved = FromJournalTime(time).date();
    const QVariant none = QVariant(QMetaType::fromType<QString>());
    InTransaction([&] {
        for (const auto& [file, e] : files) {
            int n = 0;
            for (const QString* value : {&file, &e.surname, &e.givenNames, &e.citizenship, &e.birthDate, &e.sex,
                                         &e.idType, &e.idSeries, &e.idNumber, &e.stayDocNumber, &e.entryDate,
                                         &e.stayUntil, &e.departureDate, &e.host})
                query.bindValue(n++, Text(*value));
            query.bindValue(n++, Text(SearchText(e, file)));
            query.bindValue(n++, event == JournalEvent::Saved ? QVariant(time) : none);
            query.bindValue(n++, event == JournalEvent::Saved ? QVariant(time) : none);
            query.bindValue(n++, event == JournalEvent::Output ? QVariant(time) : none);
            query.bindValue(n++, time);
            // A new row's default arrival, as ArrivalSql makes it for a row already there.
            const QDate arrival = e.arrival.isValid()            ? e.arrival
                                  : event == JournalEvent::Saved ? ArrivalOf(e.entryDate, saved)
                                                                 : QDate();
            query.bindValue(n++, arrival.isValid() ? QVariant(arrival.toString(Qt::ISODate)) : none);
            query.bindValue(n++, e.arrival.isValid() ? 1 : 0);
            query.bindValue(n++, source.batch.isEmpty() ? none : QVariant(Text(source.list)));
            query.bindValue(n++, source.batch.isEmpty() ? none : QVariant(source.batch));
            Exec(query);
        }
    });
}

void Journal::SetNotified(const QStringList& files, QDate date) {
    RequireWritable();
    QSqlQuery query = Prepare(QStringLiteral("UPDATE guests SET notified = ? WHERE file = ?"));
    InTransaction([&] {
        for (const QString& file : files) {
            query.bindValue(0, date.isValid() ? QVariant(date.toString(Qt::ISODate))
                                              : QVariant(QMetaType::fromType<QString>()));
            query.bindValue(1, file);
            Exec(query);
        }
    });
}

void Journal::SetArrival(const QStringList& files, QDate date) {
    RequireWritable();
    QSqlQuery query = Prepare(
        date.isValid() ? QStringLiteral("UPDATE guests SET arrival = ?, arrival_given = 1 WHERE file = ?")
                       : QStringLiteral("UPDATE guests SET arrival = %1, arrival_given = 0 WHERE file = ?")
                             .arg(ArrivalSql(QStringLiteral("entry_date"), QStringLiteral("first_saved"))));
    InTransaction([&] {
        for (const QString& file : files) {
            int n = 0;
            if (date.isValid())
                query.bindValue(n++, date.toString(Qt::ISODate));
            query.bindValue(n, file);
            Exec(query);
        }
    });
}

void Journal::Remove(const QStringList& files) {
    RequireWritable();
    QSqlQuery query = Prepare(QStringLiteral("DELETE FROM guests WHERE file = ?"));
    InTransaction([&] {
        for (const QString& file : files) {
            query.bindValue(0, file);
            Exec(query);
        }
    });
}

int Journal::Forget(const QDateTime& before) {
    RequireWritable();
    QSqlQuery query = Prepare(QStringLiteral("DELETE FROM guests WHERE touched < ?"));
    query.bindValue(0, JournalTime(before));
    Exec(query);
    return query.numRowsAffected();
}

Journal::FolderResult Journal::AddFolder(const QString& folder, const QDateTime& when) {
    RequireWritable();
    FolderResult result;
    QList<std::pair<QString, GuestEntry>> found;
    // Links are not followed: a link to a folder above would never end.
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
            continue;
        try {
            QFile file(path);
            OpenRegularFile(file);
            const Declaration texts = ReadDeclaration(file);
            found.append({QFileInfo(path).canonicalFilePath(), EntryOf(texts)});
        } catch (const Exception& e) {
            result.refused.append({path, e.Message()});
        }
    }
    RecordMany(found, JournalEvent::Opened, when, JournalSource::NewBatch(QDir(folder).dirName()));
    result.added = int(found.size());
    return result;
}

QSqlQuery Journal::Find(const QString& typed) const {
    QSqlQuery query = Prepare(QStringLiteral("SELECT %1 FROM guests WHERE instr(search, ?) > 0"
                                             " ORDER BY touched DESC")
                                  .arg(QLatin1String(kColumns)));
    query.bindValue(0, Text(FoldForSearch(typed.trimmed())));
    Exec(query);
    return query;
}

int Journal::Count() const {
    QSqlQuery query = Prepare(QStringLiteral("SELECT count(*) FROM guests"));
    Exec(query);
    return query.next() ? query.value(0).toInt() : 0;
}

int Journal::CountOverdue(QDate today, const DeadlineRule& rule) const {
    // Working days are beyond SQL: the rule is counted here, row by row.
    QSqlQuery query = Prepare(QStringLiteral("SELECT arrival FROM guests WHERE notified IS NULL AND arrival IS NOT NULL"));
    query.setForwardOnly(true);
    Exec(query);
    int count = 0;
    while (query.next())
        count += IsOverdue(QDate::fromString(query.value(0).toString(), Qt::ISODate), rule.days, today, rule.calendar);
    return count;
}

QList<JournalBatch> Journal::Batches() const {
    QSqlQuery query = Prepare(QStringLiteral("SELECT batch, max(list_name), count(*) FROM guests WHERE batch IS NOT NULL"
                                             " GROUP BY batch ORDER BY batch DESC"));
    Exec(query);
    QList<JournalBatch> batches;
    while (query.next()) {
        const QString batch = query.value(0).toString();
        batches.append({query.value(1).toString(), batch, FromJournalTime(batch.left(19)), query.value(2).toInt()});
    }
    return batches;
}

QByteArray SemicolonCsv(const QList<QStringList>& rows) {
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QStringList cells;
        for (QString cell : row) {
            // A name that starts like a formula ("=HYPERLINK(…)" from an imported list) would
            // be run by the spreadsheet that opens the export; the apostrophe keeps it text.
            if (!cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()))
                cell.prepend(u'\'');
            const bool quote = cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n') ||
                               cell.contains(u'\r');
            cells << (quote ? u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"' : cell);
        }
        out += cells.join(u';').toUtf8() + "\r\n";
    }
    return out;
}
