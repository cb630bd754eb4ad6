#pragma once
// File > Import guests: the guests of a list with their problems; the chosen ones written as
// declarations (NNN-SURNAME.brg) into a folder, and one opened in the form.
#include "import/GuestsCsv.h"
#include "journal/GuestEntry.h"
#include "output/ManyOutput.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class Ui;

class ImportGuestsDialog final : public QDialog {
    Q_OBJECT
  public:
    // `open` shows a guest's declaration in the form, from its written file when there is
    // one; `wrote` hears of every file written, with what the journal keeps of it.
    using Written = QList<std::pair<QString, GuestEntry>>;
    ImportGuestsDialog(QWidget* parent, Ui& ui, const QString& list, GuestsImport import,
                       std::function<void(const Declaration&, const QString& file)> open,
                       std::function<void(const Written&)> wrote = {});

    // Writes the checked guests into `folder`; returns how many were written. Asks before
    // replacing a file; the others are still written when one fails.
    int WriteChecked(const QString& folder);
    // Checks or unchecks guest number `number` (1 for the first row after the header).
    void SetChecked(int number, bool checked);
    [[nodiscard]] QTreeWidget* List() const { return list_; }
    [[nodiscard]] QLabel* Summary() const { return summary_; }
    // Gives every guest whose row leaves the field empty the value, as a list's cell would
    // give it; returns why not (no such field, a value it refuses), or an empty string. The
    // rows are checked again, those with errors unticked.
    QString SetForAll(const QString& key, const QString& value);
    // The line that tells why a value for all guests was refused, or what is given.
    [[nodiscard]] QLabel* GroupStatus() const { return groupStatus_; }

    // Shows the list's columns with what each gives, each changeable; the list's bytes and the
    // host are kept to read the list again. A header seen before gets the choices made for it
    // then (kept in the settings).
    void AllowColumnChoices(QByteArray list, Declaration host);
    // Column `column` (from 1) gives `meaning` (a MeaningWord: "none", "field:KEY", ...); the
    // list is read again and the choice kept for its header. Returns why not (two columns
    // then give one field), the list left as it was.
    QString ChooseColumn(int column, const QString& meaning);
    [[nodiscard]] QTableWidget* Columns() const { return columns_; }

    // What Save as PDF… and Print… make of the guests written, in the list's order; the
    // buttons are off until it is set and a guest is written.
    void SetOutput(ManyOutputFn output);
    // The files this dialog wrote, in the list's order.
    [[nodiscard]] QStringList WrittenFiles() const;
    [[nodiscard]] const ManyOutputButtons& OutputButtons() const { return outputButtons_; }
    // What the last output did, or why it failed.
    [[nodiscard]] QLabel* OutputStatus() const { return outputStatus_; }

  private:
    // The rows again: each guest's form checked as the form's check checks it.
    void Fill();
    void WriteClicked();
    void OpenClicked();
    [[nodiscard]] const Guest* Current() const;
    void EnableOutput();

    Ui& ui_;
    QString listName_;
    QString listFolder_; // where the folder dialog starts
    GuestsImport import_;
    std::function<void(const Declaration&, const QString&)> open_;
    std::function<void(const Written&)> wrote_;
    std::vector<QString> written_; // per guest, the file it was written to
    void FillColumns();
    void AboutList();
    QByteArray bytes_;        // the list, to read it again with other column choices
    Declaration host_;
    ColumnChoices choices_;
    QTableWidget* columns_ = nullptr;
    QLabel* columnStatus_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QStringList aboutList_; // what concerns the file or its header, not a row
    QComboBox* groupField_ = nullptr;
    QLineEdit* groupValue_ = nullptr;
    QLabel* groupStatus_ = nullptr;
    QPushButton* openButton_ = nullptr;
    ManyOutputFn output_;
    ManyOutputButtons outputButtons_;
    QLabel* outputStatus_ = nullptr;
};
