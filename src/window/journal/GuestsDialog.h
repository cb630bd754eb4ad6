#pragma once
// File > Guests…: the journal's rows under a search field that filters as it is typed.
// The dialog works on the journal itself; what it asks of the form (open a row's file, a
// new form for a row's guest) it hands back as its choice.
#include "journal/Journal.h"
#include "output/ManyOutput.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TGuestsModel;
class TGuestsProxy;
class Ui;

class TGuestsDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { None, Open, NewForGuest };
    // `batch`, when one of the journal's imports, is shown first under From one list (the
    // import just made).
    TGuestsDialog(Journal& journal, Ui& ui, QWidget* parent, const QString& batch = {});

    [[nodiscard]] Choice Chosen() const { return chosen_; }
    [[nodiscard]] const QString& ChosenFile() const { return chosenFile_; }

    QLineEdit* Search = nullptr;
    QTableView* Table = nullptr;
    QLabel* Note = nullptr;
    // Which rows the table shows: one of these is checked at a time.
    QPushButton* ShowAll = nullptr;
    QPushButton* ShowNotNotified = nullptr;
    QPushButton* ShowOverdue = nullptr;
    QPushButton* ShowFromList = nullptr;
    // The imports and folders From one list chooses among, the latest first; each item's
    // data is its batch.
    QComboBox* Lists = nullptr;
    QPushButton* NewForGuest = nullptr;
    QPushButton* MarkNotified = nullptr;
    QPushButton* AddFolder = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* RemoveGone = nullptr;
    // Save as PDF… offers PdfEach and PdfOne in its menu.
    QPushButton* SavePdf = nullptr;
    QAction* PdfEach = nullptr;
    QAction* PdfOne = nullptr;
    QPushButton* Print = nullptr;
    // Makes the selected rows' files (in the table's order) into `what`; returns what it
    // did, for the line under the table. Set by the window; the buttons are off without it.
    ManyOutputFn Output;
    void SetOutput(ManyOutputFn output);
    TGuestsModel* Model = nullptr;
    // What the table shows of Model: filtered and sorted; its rows are the table's.
    TGuestsProxy* Shown = nullptr;

    // Where the column widths and the sort are kept between runs.
    static const QString kHeaderSetting;

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Filter();
    void Choose(Choice choice);
    void MarkNotifiedClick();
    void AddFolderClick();
    void ExportClick();
    void DeleteClick();
    void RemoveGoneClick();
    void OutputClick(ManyOutput what);
    // Runs a change to the journal; a failure is said in the dialog, with no box.
    void ApplyChange(const std::function<void()>& change);
    [[nodiscard]] QStringList SelectedFiles() const;
    [[nodiscard]] bool Writable() const;
    void SelectFirst();
    // Fills Lists from the journal, keeping the choice where it is still there.
    void FillLists(const QString& chosen);
    void ShowList();
    // A line under the table: a problem in red, anything else in the usual colour.
    void Say(const QString& text, bool problem = true);

    Journal& journal_;
    Ui& ui_;
    Choice chosen_ = Choice::None;
    QString chosenFile_;
};
