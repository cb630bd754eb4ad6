#pragma once
// The journal's rows as the Guests… table shows them. Every row of a search is fetched at
// once: the table sorts and filters them all, and a journal holds some thousands at most.
#include "journal/Journal.h"

#include <QDate>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>
#include <array>
#include <vector>

class TGuestsModel : public QSqlQueryModel {
    Q_OBJECT
  public:
    enum Column { Surname, GivenNames, Citizenship, BirthDate, Document, Entry, Arrival, StayUntil, Departure, Due, Notified, File, Count };

    // `rule` says when each guest's notice is due.
    TGuestsModel(Journal& journal, QDate today, DeadlineRule rule = {}, QObject* parent = nullptr);
    // Shows the rows `typed` finds (Journal::Find); throws EJournal.
    void Search(const QString& typed);
    // The same search again, after a change to the journal.
    void Refresh();

    [[nodiscard]] QString FileAt(int row) const;
    [[nodiscard]] bool IsGone(int row) const;
    [[nodiscard]] bool IsOverdue(int row) const;
    [[nodiscard]] bool IsNotified(int row) const;
    // The day the guest arrived: given, or the default; invalid before a first save.
    [[nodiscard]] QDate ArrivalDay(int row) const;
    [[nodiscard]] bool IsArrivalGiven(int row) const;
    // The last day the row's notice may go out; invalid with no arrival.
    [[nodiscard]] QDate DueDay(int row) const;
    // The import or folder that wrote the row (JournalSource's batch); empty when none did.
    [[nodiscard]] QString BatchAt(int row) const;
    // Every row of the search, fetched to the end, as the table shows them.
    [[nodiscard]] QList<QStringList> AllRows();
    [[nodiscard]] QStringList Titles() const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The arrival and notified dates are typed as people type them (TypedDate); an empty
    // notified date clears it, an empty arrival gives back the default. A text that is no
    // date is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Qt::UserRole: what a column sorts by. A date's key is "yyyyMMdd" with an unknown part as
    // zeros, so an incomplete date sorts before the whole dates of its year (or month), and an
    // empty one before them all; any other column sorts by its text, case folded.
    static constexpr int SortRole = Qt::UserRole;

  signals:
    void WriteFailed(const QString& message);

  private:
    [[nodiscard]] QString Raw(int row, JournalColumn column) const;
    [[nodiscard]] QString Shown(int row, int column) const;
    [[nodiscard]] QString SortKey(int row, int column) const;
    void FetchAll();
    Journal& journal_;
    QDate today_;
    DeadlineRule rule_;
    QString typed_;
    mutable QHash<int, bool> gone_; // asked of the disk once a row, when first shown
    // Each column's sort keys, made for every row at the first sort by it: a sort asks for
    // them some hundred thousand times at 10,000 rows.
    mutable std::array<std::vector<QString>, Count> sortKeys_;
};

// The rows the table shows of a TGuestsModel: those the chosen filter keeps, in the order of
// the header last clicked (the journal's own, most recent first, until one is).
class TGuestsProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    enum class Show { All, NotNotified, Overdue, FromList };
    explicit TGuestsProxy(TGuestsModel* source, QObject* parent = nullptr);
    void SetShow(Show show);
    // The import FromList shows (a JournalBatch's batch).
    void SetBatch(const QString& batch);
    [[nodiscard]] Show Showing() const { return show_; }
    // The source model's row under a row of this one.
    [[nodiscard]] int SourceRow(int row) const;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    TGuestsModel* source_;
    Show show_ = Show::All;
    QString batch_;
};
