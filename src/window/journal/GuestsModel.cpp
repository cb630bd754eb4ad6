/*
 * Turns the result of a journal search into the guests table and filters and sorts it for the
 * view. The model reads stored cells through Raw, words them in Shown, and answers each role in
 * data; the proxy above it keeps or drops rows and orders them by the model's sort keys. Search
 * replaces the query and empties what was remembered per row, so row numbers hold only until the
 * next search. An edit goes to the journal first, and the table then changes by searching again.
 */
#include "journal/GuestsModel.h"

#include "editing/FieldTyping.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QSqlError>

namespace {
const QString kShownDate = QStringLiteral("dd.MM.yyyy");
} // namespace

TGuestsModel::TGuestsModel(Journal& journal, QDate today, DeadlineRule rule, QObject* parent)
    : QSqlQueryModel(parent), journal_(journal), today_(today), rule_(std::move(rule)) {}

// The remembered answers go before the new query is set, because they are kept by row number and
// setQuery makes attached views and proxies ask again. The text is stored first, so Refresh
// repeats this search even when it fails here.
void TGuestsModel::Search(const QString& typed) {
    typed_ = typed;
    gone_.clear();
    for (std::vector<QString>& keys : sortKeys_)
        keys.clear();
    setQuery(journal_.Find(typed));
    if (lastError().isValid())
        throw EJournal(lastError().text());
    FetchAll();
}

// Over a database that can't report a result's size, QSqlQueryModel loads rows in portions and
// rowCount counts only those loaded. Without this loop a sort or filter would miss the rest.
void TGuestsModel::FetchAll() {
    while (canFetchMore())
        fetchMore();
}

void TGuestsModel::Refresh() { Search(typed_); }

// Calls the base class's data, since this class's own numbers its columns as the table does, not
// as the query does. createIndex skips the bounds check of index(), which would refuse a journal
// column numbered beyond the table's last. The query's fields must stand in JournalColumn order.
QString TGuestsModel::Raw(int row, JournalColumn column) const {
    return QSqlQueryModel::data(createIndex(row, int(column))).toString();
}

QString TGuestsModel::FileAt(int row) const { return Raw(row, JournalColumn::File); }

// A folder at that path counts as gone too. The answer is kept until the next Search, so a file
// removed meanwhile still shows as present.
bool TGuestsModel::IsGone(int row) const {
    const auto it = gone_.constFind(row);
    if (it != gone_.constEnd())
        return *it;
    const bool gone = !QFileInfo(FileAt(row)).isFile();
    gone_.insert(row, gone);
    return gone;
}

QDate TGuestsModel::ArrivalDay(int row) const {
    return QDate::fromString(Raw(row, JournalColumn::Arrival), Qt::ISODate);
}

bool TGuestsModel::IsArrivalGiven(int row) const { return Raw(row, JournalColumn::ArrivalGiven).toInt() != 0; }

QString TGuestsModel::BatchAt(int row) const { return Raw(row, JournalColumn::Batch); }

// A row with a notified date is never overdue, however late it was. The leading :: picks the free
// function, which this method's name would otherwise hide. The day compared with is the one given
// at construction, so it doesn't move on at midnight.
bool TGuestsModel::IsOverdue(int row) const {
    return Raw(row, JournalColumn::Notified).isEmpty() &&
           ::IsOverdue(ArrivalDay(row), rule_.days, today_, rule_.calendar);
}

QDate TGuestsModel::DueDay(int row) const { return DueDate(ArrivalDay(row), rule_.days, rule_.calendar); }

bool TGuestsModel::IsNotified(int row) const { return !Raw(row, JournalColumn::Notified).isEmpty(); }

namespace {
// "DD.MM.YYYY" as typed, perhaps with parts missing or not numbers, as "yyyyMMdd" with an
// unknown part as zeros; nothing known at all is an empty key.
QString DateKey(const QString& shown) {
    const QStringList parts = shown.split(u'.');
    int day = 0, month = 0, year = 0;
    // Text without exactly two dots leaves all three numbers at zero and so gets the empty key:
    // "1990" alone has no key, while "..1990" gives "19900000".
    if (parts.size() == 3) {
        day = parts[0].trimmed().toInt();
        month = parts[1].trimmed().toInt();
        year = parts[2].trimmed().toInt();
    }
    if (day == 0 && month == 0 && year == 0)
        return {};
    // Padding to fixed widths makes text order the same as date order: "05.03.1990" becomes
    // "19900305".
    return QStringLiteral("%1%2%3").arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
}
} // namespace

QString TGuestsModel::SortKey(int row, int column) const {
    switch (column) {
    case BirthDate:
    case Entry:
    case StayUntil:
    case Departure: return DateKey(Shown(row, column));
    case Arrival: return ArrivalDay(row).toString(QStringLiteral("yyyyMMdd"));
    case Due: return DueDay(row).toString(QStringLiteral("yyyyMMdd"));
    case Notified: {
        // The word "overdue" shown in place of a date is no date.
        const QString notified = Raw(row, JournalColumn::Notified);
        return notified.isEmpty() ? QString() : QDate::fromString(notified, Qt::ISODate).toString(QStringLiteral("yyyyMMdd"));
    }
    // The bare path, so that the "file gone" note doesn't affect the order and sorting needs no
    // look at the disk.
    case File: return FileAt(row).toCaseFolded();
    default: return Shown(row, column).toCaseFolded();
    }
}

QString TGuestsModel::Shown(int row, int column) const {
    using J = JournalColumn;
    switch (column) {
    case Surname: return Raw(row, J::Surname);
    case GivenNames: return Raw(row, J::GivenNames);
    case Citizenship: return Raw(row, J::Citizenship);
    case BirthDate: return Raw(row, J::BirthDate);
    // Trimming drops the joining space when the series or the number is empty.
    case Document: return (Raw(row, J::IdSeries) + u' ' + Raw(row, J::IdNumber)).trimmed();
    case Entry: return Raw(row, J::EntryDate);
    case StayUntil: return Raw(row, J::StayUntil);
    case Departure: return Raw(row, J::DepartureDate);
    case Arrival: return ArrivalDay(row).toString(kShownDate);
    case Due: return DueDay(row).toString(kShownDate);
    case Notified: {
        const QString notified = Raw(row, J::Notified);
        if (!notified.isEmpty())
            return QDate::fromString(notified, Qt::ISODate).toString(kShownDate);
        // A word as well as the colour: the colour alone says nothing to some readers.
        return IsOverdue(row) ? tr("overdue") : QString();
    }
    case File:
        return IsGone(row) ? tr("%1 (file gone)").arg(FileAt(row)) : FileAt(row);
    default: return {};
    }
}

int TGuestsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count; }

QVariant TGuestsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return Shown(row, index.column());
    case Qt::EditRole:
        // With no arrival yet, the editor opens on today's date instead of an empty cell; an empty
        // notified date below is treated the same way.
        if (index.column() == Arrival && !ArrivalDay(row).isValid())
            return QDate::currentDate().toString(kShownDate);
        if (index.column() == Notified) {
            const QString notified = Raw(row, JournalColumn::Notified);
            return notified.isEmpty() ? QDate::currentDate().toString(kShownDate)
                                      : QDate::fromString(notified, Qt::ISODate).toString(kShownDate);
        }
        return Shown(row, index.column());
    case Qt::BackgroundRole:
        if ((index.column() == Notified || index.column() == Due) && IsOverdue(row))
            return QBrush(QColor(0xff, 0xd0, 0xd0));
        return {};
    case Qt::ForegroundRole:
        if ((index.column() == Notified || index.column() == Due) && IsOverdue(row))
            return QBrush(QColor(0xa0, 0, 0));
        if (index.column() == File && IsGone(row))
            return QBrush(Qt::gray);
        return {};
    case SortRole: {
        std::vector<QString>& keys = sortKeys_.at(std::size_t(index.column()));
        // Keys are made for the whole column at once, when Search has emptied them or when more
        // rows were fetched since they were made.
        if (keys.size() != std::size_t(rowCount())) {
            keys.clear();
            keys.reserve(std::size_t(rowCount()));
            for (int r = 0; r < rowCount(); ++r)
                keys.push_back(SortKey(r, index.column()));
        }
        return keys[std::size_t(row)];
    }
    case Qt::ToolTipRole:
        if (index.column() == File)
            return FileAt(row);
        if (index.column() == Arrival)
            return IsArrivalGiven(row) ? tr("Given by a guest list or typed here; empty it for the later of the entry "
                                            "date and the first save")
                                       : tr("The later of the entry date and the day the form was first saved");
        return {};
    default:
        return {};
    }
}

QStringList TGuestsModel::Titles() const {
    return {tr("Surname"), tr("Given names"), tr("Citizenship"), tr("Birth date"), tr("Document"), tr("Entry"),
            tr("Arrival"), tr("Stay until"),  tr("Departure"),   tr("Due"),        tr("Notified"),  tr("File")};
}

QVariant TGuestsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Count)
        return Titles().at(section);
    return QSqlQueryModel::headerData(section, orientation, role);
}

Qt::ItemFlags TGuestsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QSqlQueryModel::flags(index);
    // The two dates can be edited only while the journal is in its Ready state.
    if ((index.column() == Notified || index.column() == Arrival) && journal_.GetState() == Journal::State::Ready)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TGuestsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || (index.column() != Notified && index.column() != Arrival))
        return false;
    const QString text = value.toString().trimmed();
    // Empty text passes the check below as an invalid date, which is how the journal is told to
    // clear the value; "abc" is also invalid but is refused, as it isn't empty.
    const QDate date = TypedDate(text);
    if (!text.isEmpty() && !date.isValid())
        return false;
    try {
        if (index.column() == Arrival)
            journal_.SetArrival({FileAt(index.row())}, date);
        else
            journal_.SetNotified({FileAt(index.row())}, date);
    } catch (const EJournal& e) {
        emit WriteFailed(e.Message());
        return false;
    }
    // Read again once the editor that wrote this is gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // This runs from the event loop, where no caller could catch the exception, so a
            // failed search is reported by the signal. The write itself has already succeeded.
            try {
                Refresh();
            } catch (const EJournal& e) {
                emit WriteFailed(e.Message());
            }
        },
        Qt::QueuedConnection);
    return true;
}

QList<QStringList> TGuestsModel::AllRows() {
    FetchAll();
    QList<QStringList> rows;
    rows.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        // The file is given as its bare path, without the note the table adds when it is gone.
        for (int column = 0; column < Count; ++column)
            cells << (column == File ? FileAt(row) : Shown(row, column));
        rows.append(cells);
    }
    return rows;
}

TGuestsProxy::TGuestsProxy(TGuestsModel* source, QObject* parent) : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
    setSortRole(TGuestsModel::SortRole);
}

void TGuestsProxy::SetShow(Show show) {
    if (show == show_)
        return;
    show_ = show;
    invalidateFilter();
}

// Gives -1 for a row the proxy doesn't have.
int TGuestsProxy::SourceRow(int row) const { return mapToSource(index(row, 0)).row(); }

void TGuestsProxy::SetBatch(const QString& batch) {
    if (batch == batch_)
        return;
    batch_ = batch;
    // Under another filter the batch is only remembered, and takes effect when SetShow turns to
    // FromList.
    if (show_ == Show::FromList)
        invalidateFilter();
}

bool TGuestsProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    switch (show_) {
    // Rows that no import wrote have an empty batch, so without the first test an unset batch
    // would show all of those.
    case Show::FromList: return !batch_.isEmpty() && source_->BatchAt(sourceRow) == batch_;
    case Show::NotNotified: return !source_->IsNotified(sourceRow);
    case Show::Overdue: return source_->IsOverdue(sourceRow);
    case Show::All: break;
    }
    return true;
}
