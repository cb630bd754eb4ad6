#pragma once
// The guest journal: one SQLite file that indexes the declarations saved, opened and
// printed, and records what happened to them. The .brg files stay the truth; losing the
// journal loses no declaration. Opening never throws: a journal that cannot be used leaves
// the program working without it.
#include "Errors.h"
#include "journal/GuestEntry.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <utility>

// A journal that could not be read or written; the message says why, for a status line.
class EJournal : public Exception {
  public:
    using Exception::Exception;
};

enum class JournalEvent {
    Saved,  // written by Save as text or brg-render --brg: the stay is counted from the first one
    Opened, // opened, or found by Add a folder
    Output, // printed, or saved as PDF or bitmaps
};

// The columns Find returns, in this order. Arrival is an ISO date (yyyy-MM-dd): a list's or
// the user's when ArrivalGiven is 1, else the default (ArrivalOf the entry date and the
// first save), empty before a first save. ListName and Batch mark the rows one import or
// one folder wrote.
enum class JournalColumn {
    File, Surname, GivenNames, Citizenship, BirthDate, Sex, IdType, IdSeries, IdNumber, StayDocNumber,
    EntryDate, StayUntil, DepartureDate, Host, FirstSaved, LastSaved, LastOutput, Notified,
    Arrival, ArrivalGiven, ListName, Batch,
};

// Where rows came from when one import or one folder wrote them together: the list's (or
// folder's) name as the user knows it, and an id of that one import.
struct JournalSource {
    QString list;
    QString batch;
    // A new batch of `list`: its id unique to this import.
    [[nodiscard]] static JournalSource NewBatch(const QString& list);
};

// One import or folder, for a chooser: its name, its id, when it wrote, how many rows it has.
struct JournalBatch {
    QString list;
    QString batch;
    QDateTime when;
    int rows = 0;
};

// "journal.sqlite" in the user's data folder, the same for brg-form and brg-render.
[[nodiscard]] QString DefaultJournalPath();

class Journal {
  public:
    static constexpr int kSchemaVersion = 2;
    enum class State { Ready, ReadOnly, Unavailable };

    // Opens the journal at `path`, making it (0600, in a 0700 folder) when it is missing. A
    // damaged one is renamed aside, beside itself with the date in its name, and a new one
    // made; one of a newer version, or one another program holds locked, is left as it is
    // and the journal is Unavailable; one that may not be written is ReadOnly.
    explicit Journal(const QString& path, const QDateTime& now = QDateTime::currentDateTime());
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] const QString& Path() const { return path_; }
    // Where a damaged journal was moved by this opening; empty when none was.
    [[nodiscard]] const QString& SetAside() const { return setAside_; }
    // Why the journal is read-only or unavailable.
    [[nodiscard]] const QString& Problem() const { return problem_; }

    // The writers throw EJournal when the journal is not Ready or the write fails; each
    // is one transaction.
    // A declaration file, by its canonical path; a file recorded again updates its row.
    void Record(const QString& file, const GuestEntry& entry, JournalEvent event,
                const QDateTime& when = QDateTime::currentDateTime());
    // `source` marks the rows as one import's (a save in the window gives none, and a row
    // keeps the mark it had while it is the same guest). An entry's arrival, when valid, is
    // kept as given; else a saved row's arrival follows its entry date and first save.
    void RecordMany(const QList<std::pair<QString, GuestEntry>>& files, JournalEvent event,
                    const QDateTime& when = QDateTime::currentDateTime(), const JournalSource& source = {});
    // Sets the notified date of the rows of `files`; a null date clears it.
    void SetNotified(const QStringList& files, QDate date);
    // Sets the day the guests of `files` arrived; a null date gives them back the default.
    void SetArrival(const QStringList& files, QDate date);
    // Removes rows, never files.
    void Remove(const QStringList& files);
    // Removes rows nothing has happened to since `before`; returns how many.
    int Forget(const QDateTime& before);

    struct FolderResult {
        int added = 0;
        QList<std::pair<QString, QString>> refused; // a file and why it was skipped
    };
    // Every .brg in `folder` and below it, each read whole by the declaration reader.
    // The rows it adds are one batch, named by the folder.
    FolderResult AddFolder(const QString& folder, const QDateTime& when = QDateTime::currentDateTime());

    // The rows whose search text (SearchText) holds `typed`, folded, most recent first; an empty text finds every row. Columns as JournalColumn.
    // Throws EJournal when the journal is Unavailable or the query fails.
    [[nodiscard]] QSqlQuery Find(const QString& typed) const;
    [[nodiscard]] int Count() const;
    // Every import and folder that has rows in the journal, the latest first.
    [[nodiscard]] QList<JournalBatch> Batches() const;
    // Rows not marked as notified that are overdue on `today` (IsOverdue) by the host's rule.
    [[nodiscard]] int CountOverdue(QDate today, const DeadlineRule& rule = {}) const;

  private:
    void Open(const QDateTime& now);
    bool TryOpen(bool readOnly);
    void UseWriteAheadLog();
    void Migrate();
    // The search column made again for every row: after a change to what it holds.
    void Refold();
    void RequireWritable() const;
    [[nodiscard]] QSqlQuery Prepare(const QString& sql) const;
    void Exec(QSqlQuery& query) const;
    // Runs `work` in one transaction: committed whole, or rolled back and rethrown.
    template <typename Work>
    void InTransaction(Work&& work);

    QString path_;
    QString connection_;
    QSqlDatabase db_;
    State state_ = State::Unavailable;
    QString setAside_;
    QString problem_;
};

// The timestamps the journal keeps: local time, to the second, sortable as text.
[[nodiscard]] QString JournalTime(const QDateTime& when);
[[nodiscard]] QDateTime FromJournalTime(const QString& text);

// Rows as a spreadsheet in Russia opens them: UTF-8 with a byte-order mark, semicolons,
// CR LF, fields quoted where they hold a semicolon, a quote or a line break, and a field that
// would start a formula kept as text by a leading apostrophe.
[[nodiscard]] QByteArray SemicolonCsv(const QList<QStringList>& rows);
