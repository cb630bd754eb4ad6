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

// Each version's step from the one before; the journal's user_version says how many ran.
const char* const kMigrations[] = {
    // 0 -> 1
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
    "CREATE INDEX guests_touched ON guests(touched);",
};
static_assert(std::size(kMigrations) == Journal::kSchemaVersion);

const char kColumns[] = "file, surname, given_names, citizenship, birth_date, sex, id_type, id_series, id_number,"
                        " stay_doc_number, entry_date, stay_until, departure_date, host, first_saved, last_saved,"
                        " last_output, notified";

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
        for (int step = now; step < kSchemaVersion; ++step)
            for (const QString& sql : QString::fromLatin1(kMigrations[step]).split(u';', Qt::SkipEmptyParts))
                if (!query.exec(sql))
                    throw EJournal(query.lastError().text());
        if (now < kSchemaVersion && !query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion)))
            throw EJournal(query.lastError().text());
    });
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
                         const QDateTime& when) {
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
    QString onConflict;
    switch (event) {
    case JournalEvent::Saved:
        onConflict = guest + history +
                     afresh(QStringLiteral("first_saved"),
                            QStringLiteral("coalesce(guests.first_saved, excluded.first_saved)")) +
                     QStringLiteral(", last_saved=excluded.last_saved, touched=excluded.touched");
        break;
    case JournalEvent::Opened:
        onConflict = guest + history +
                     afresh(QStringLiteral("first_saved"), QStringLiteral("guests.first_saved")) + u',' +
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
        " last_saved, last_output, touched) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(file) DO UPDATE SET ") + onConflict);
    const QString time = JournalTime(when);
    const QVariant none = QVariant(QMetaType::fromType<QString>());
    InTransaction([&] {
        for (const auto& [file, e] : files) {
            int n = 0;
            for (const QString* value : {&file, &e.surname, &e.givenNames, &e.citizenship, &e.birthDate, &e.sex,
                                         &e.idType, &e.idSeries, &e.idNumber, &e.stayDocNumber, &e.entryDate,
                                         &e.stayUntil, &e.departureDate, &e.host})
                query.bindValue(n++, Text(*value));
            query.bindValue(n++, Text(SearchText(e)));
            query.bindValue(n++, event == JournalEvent::Saved ? QVariant(time) : none);
            query.bindValue(n++, event == JournalEvent::Saved ? QVariant(time) : none);
            query.bindValue(n++, event == JournalEvent::Output ? QVariant(time) : none);
            query.bindValue(n++, time);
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
    RecordMany(found, JournalEvent::Opened, when);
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
    // Working days and arrivals are beyond SQL: the rule is counted here, row by row.
    QSqlQuery query = Prepare(QStringLiteral(
        "SELECT entry_date, first_saved FROM guests WHERE notified IS NULL AND first_saved IS NOT NULL"));
    Exec(query);
    int count = 0;
    while (query.next())
        count += IsOverdue(query.value(0).toString(), FromJournalTime(query.value(1).toString()).date(), today, rule);
    return count;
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
