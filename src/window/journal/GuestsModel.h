#pragma once
// The journal's rows as the Guests… table shows them, fetched as the view scrolls to them.
#include "journal/Journal.h"

#include <QDate>
#include <QSqlQueryModel>

class TGuestsModel : public QSqlQueryModel {
    Q_OBJECT
  public:
    enum Column { Surname, GivenNames, Citizenship, BirthDate, Document, Entry, StayUntil, Departure, Due, Notified, File, Count };

    // `rule` says when each guest's notice is due.
    TGuestsModel(Journal& journal, QDate today, DeadlineRule rule = {}, QObject* parent = nullptr);
    // Shows the rows `typed` finds (Journal::Find); throws EJournal.
    void Search(const QString& typed);
    // The same search again, after a change to the journal.
    void Refresh();

    [[nodiscard]] QString FileAt(int row) const;
    [[nodiscard]] bool IsGone(int row) const;
    [[nodiscard]] bool IsOverdue(int row) const;
    // Every row of the search, fetched to the end, as the table shows them.
    [[nodiscard]] QList<QStringList> AllRows();
    [[nodiscard]] QStringList Titles() const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The notified date is typed as DD.MM.YYYY; an empty one clears it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    void WriteFailed(const QString& message);

  private:
    [[nodiscard]] QString Raw(int row, JournalColumn column) const;
    [[nodiscard]] QString Shown(int row, int column) const;
    Journal& journal_;
    QDate today_;
    DeadlineRule rule_;
    QString typed_;
    mutable QHash<int, bool> gone_; // asked of the disk once a row, when first shown
};
