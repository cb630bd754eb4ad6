#include "journal/GuestsDialog.h"

#include "files/FileErrors.h"
#include "files/SafeSave.h"
#include "journal/GuestJournal.h"
#include "journal/GuestsModel.h"
#include "editing/FieldTyping.h"
#include "platform/Settings.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kRowsMeasured = 50;

// The journal's dates typed in place: one that is no date keeps its editor open, and
// `refused` says why, instead of the edit vanishing on Enter.
class TDateDelegate final : public QStyledItemDelegate {
  public:
    TDateDelegate(std::function<void(const QString&)> refused, QObject* parent)
        : QStyledItemDelegate(parent), refused_(std::move(refused)) {}

  protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* line = qobject_cast<QLineEdit*>(editor);
            const bool ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (ends && line && !line->text().trimmed().isEmpty() && !TypedDate(line->text()).isValid()) {
                refused_(line->text().trimmed());
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

  private:
    std::function<void(const QString&)> refused_;
};

} // namespace

const QString TGuestsDialog::kHeaderSetting = QStringLiteral("journal/guestsHeader%1").arg(TGuestsModel::Count);

TGuestsDialog::TGuestsDialog(Journal& journal, Ui& ui, QWidget* parent, const QString& batch)
    : QDialog(parent), journal_(journal), ui_(ui) {
    setWindowTitle(tr("Guests"));
    Search = new QLineEdit(this);
    Search->setPlaceholderText(tr("Surname, given names, citizenship, document number or file name"));
    Search->setClearButtonEnabled(true);
    Note = new QLabel(this);
    Note->setWordWrap(true);
    Note->hide();
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(Search);

    Model = new TGuestsModel(journal_, QDate::currentDate(), TGuestJournal::DeadlineSetting(), this);
    Table = new QTableView(this);
    Shown = new TGuestsProxy(Model, this);
    Table->setModel(Shown);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setAlternatingRowColors(true);
    Table->setWordWrap(false);
    auto* dates = new TDateDelegate(
        [this](const QString& text) {
            Say(tr("«%1» is no date: type it as 05.01.2027, 5.1.2027 or 5.1.27; Esc leaves the cell as it was.")
                    .arg(text));
        },
        this);
    for (const int column : {TGuestsModel::Arrival, TGuestsModel::Notified})
        Table->setItemDelegateForColumn(column, dates);
    // A refusal said under the table goes once the cell is left.
    connect(dates, &QAbstractItemDelegate::closeEditor, Note, &QLabel::hide);
    // The journal's own order (most recent first) until a header is clicked; a third click
    // on it goes back to that order.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->horizontalHeader()->setSortIndicatorClearable(true);
    Table->setSortingEnabled(true);

    const auto showButton = [this](const QString& caption, TGuestsProxy::Show show) {
        auto* made = new QPushButton(caption, this);
        made->setAutoDefault(false);
        made->setCheckable(true);
        made->setAutoExclusive(true);
        connect(made, &QPushButton::toggled, this, [this, show](bool on) {
            if (!on)
                return;
            if (show == TGuestsProxy::Show::FromList)
                Shown->SetBatch(Lists->currentData().toString());
            Shown->SetShow(show);
            SelectFirst();
        });
        return made;
    };
    ShowAll = showButton(tr("All"), TGuestsProxy::Show::All);
    ShowNotNotified = showButton(tr("Not notified"), TGuestsProxy::Show::NotNotified);
    ShowOverdue = showButton(tr("Overdue"), TGuestsProxy::Show::Overdue);
    ShowFromList = showButton(tr("From one list"), TGuestsProxy::Show::FromList);
    ShowFromList->setToolTip(tr("The rows one import of a guest list, or one added folder, wrote"));
    Lists = new QComboBox(this);
    Lists->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(Lists, &QComboBox::activated, this, [this] {
        ShowFromList->setChecked(true);
        ShowList();
    });
    ShowAll->setChecked(true);

    const auto button = [this](const QString& caption, void (TGuestsDialog::*handler)()) {
        auto* made = new QPushButton(caption, this);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    NewForGuest = new QPushButton(tr("New declaration for this guest"), this);
    NewForGuest->setAutoDefault(false);
    NewForGuest->setToolTip(tr("Shift+Enter"));
    connect(NewForGuest, &QPushButton::clicked, this, [this] { Choose(Choice::NewForGuest); });
    MarkNotified = button(tr("Mark as notified"), &TGuestsDialog::MarkNotifiedClick);
    MarkNotified->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MarkNotified->setToolTip(tr("Ctrl+M"));
    AddFolder = button(tr("Add a folder…"), &TGuestsDialog::AddFolderClick);
    Export = button(tr("Export…"), &TGuestsDialog::ExportClick);
    Delete = button(tr("Delete from journal"), &TGuestsDialog::DeleteClick);
    RemoveGone = button(tr("Remove rows whose file is gone"), &TGuestsDialog::RemoveGoneClick);
    const ManyOutputButtons output =
        MakeManyOutputButtons(this, tr("Both sides of each guest selected, in one job, in the list's order"),
                              [this](ManyOutput what) { OutputClick(what); });
    SavePdf = output.savePdf;
    PdfEach = output.pdfEach;
    PdfOne = output.pdfOne;
    Print = output.print;
    auto* close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(Search, 1);
    searchRow->addSpacing(12);
    for (QPushButton* b : {ShowAll, ShowNotNotified, ShowOverdue, ShowFromList})
        searchRow->addWidget(b);
    searchRow->addWidget(Lists);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {NewForGuest, MarkNotified, AddFolder, Export, Delete, RemoveGone, SavePdf, Print})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addLayout(buttons);

    const bool writable = journal_.GetState() == Journal::State::Ready;
    for (QPushButton* b : {MarkNotified, AddFolder, Delete, RemoveGone})
        b->setEnabled(writable);
    if (!writable)
        Say(journal_.Problem());
    connect(Search, &QLineEdit::textChanged, this, &TGuestsDialog::Filter);
    connect(Table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The arrival and notified dates are edited by a double-click; every other cell
        // opens the file.
        if ((index.column() != TGuestsModel::Notified && index.column() != TGuestsModel::Arrival) || !Writable())
            Choose(Choice::Open);
    });
    connect(Model, &TGuestsModel::WriteFailed, this, [this](const QString& message) {
        Say(tr("The guest journal could not be written: %1").arg(message));
    });
    Search->installEventFilter(this);
    Table->installEventFilter(this);
    // Ctrl+A wherever the focus is, a filter button's too; the search field's own Ctrl+A
    // comes first (eventFilter).
    connect(new QShortcut(QKeySequence::SelectAll, this), &QShortcut::activated, Table, &QTableView::selectAll);

    FillLists(batch);
    if (!batch.isEmpty() && Lists->currentData().toString() == batch) {
        Shown->SetBatch(batch);
        ShowFromList->setChecked(true);
    }
    Filter();
    // The columns fit the first rows once; sizing them at each letter typed would cost more
    // than the search. Widths and the sort the user left are taken back instead.
    QHeaderView* header = Table->horizontalHeader();
    header->setResizeContentsPrecision(kRowsMeasured);
    if (const QByteArray kept = AppSettings().value(kHeaderSetting).toByteArray(); kept.isEmpty() || !header->restoreState(kept)) {
        Table->resizeColumnsToContents();
        // The file's path takes what the other columns leave, never more: the last section
        // stretches to the table's edge, and its tooltip holds the whole path.
        header->resizeSection(TGuestsModel::File, header->sectionSizeHint(TGuestsModel::File));
    }
    // A path cut short keeps its end, the file's name.
    Table->setTextElideMode(Qt::ElideLeft);
    // Wide enough for the columns on a small laptop's screen, never wider than the screen.
    const QSize screen = parent && parent->screen() ? parent->screen()->availableSize() : QSize(1366, 768);
    resize(std::min(1600, screen.width() - 40), std::min(640, screen.height() - 80));
    Search->setFocus();
}

void TGuestsDialog::done(int result) {
    AppSettings().setValue(kHeaderSetting, Table->horizontalHeader()->saveState());
    QDialog::done(result);
}

void TGuestsDialog::FillLists(const QString& chosen) {
    QList<JournalBatch> batches;
    try {
        batches = journal_.Batches();
    } catch (const EJournal& e) {
        Say(e.Message());
    }
    const QSignalBlocker quiet(Lists);
    Lists->clear();
    for (const JournalBatch& b : batches)
        Lists->addItem(tr("%1, %2, rows: %n", nullptr, b.rows)
                           .arg(b.list.isEmpty() ? tr("(no name)") : b.list, QLocale().toString(b.when, QLocale::ShortFormat)),
                       b.batch);
    const int at = Lists->findData(chosen);
    Lists->setCurrentIndex(at >= 0 ? at : 0);
    ShowFromList->setEnabled(!batches.isEmpty());
    Lists->setEnabled(!batches.isEmpty());
}

void TGuestsDialog::ShowList() {
    Shown->SetBatch(Lists->currentData().toString());
    SelectFirst();
}

bool TGuestsDialog::Writable() const { return journal_.GetState() == Journal::State::Ready; }

void TGuestsDialog::Filter() {
    try {
        Model->Search(Search->text());
        SelectFirst();
    } catch (const EJournal& e) {
        Say(e.Message());
    }
}

void TGuestsDialog::Say(const QString& text, bool problem) {
    Note->setStyleSheet(problem ? QStringLiteral("QLabel { color: #a00000; }") : QString());
    Note->setText(text);
    Note->show();
}

void TGuestsDialog::SelectFirst() {
    if (Shown->rowCount() > 0)
        Table->selectionModel()->setCurrentIndex(Shown->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
}

QStringList TGuestsDialog::SelectedFiles() const {
    // In the order the table shows them, whatever order they were picked in.
    QModelIndexList rows = Table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList files;
    for (const QModelIndex& index : rows)
        files << Model->FileAt(Shown->mapToSource(index).row());
    return files;
}

void TGuestsDialog::SetOutput(ManyOutputFn output) {
    Output = std::move(output);
    for (QPushButton* b : {SavePdf, Print})
        b->setEnabled(bool(Output));
}

void TGuestsDialog::OutputClick(ManyOutput what) {
    // Nothing the table shows changes: the rows stay picked for the next output.
    RunManyOutput(Output, what, SelectedFiles(), Note);
}

void TGuestsDialog::Choose(Choice choice) {
    const QModelIndex current = Table->currentIndex();
    if (!current.isValid())
        return;
    const int row = Shown->mapToSource(current).row();
    chosenFile_ = Model->FileAt(row);
    if (Model->IsGone(row)) {
        Say(tr("%1 is gone; the row can be deleted from the journal.").arg(ShownPath(chosenFile_)));
        return;
    }
    chosen_ = choice;
    accept();
}

bool TGuestsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The search field takes some Ctrl keys for itself before a shortcut sees them.
    if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_M)) {
        MarkNotifiedClick();
        return true;
    }
    // Ctrl+A picks every row shown, for Mark as notified or Delete. In the search field it
    // does so once there is no text of its own left to pick: when the field is empty or all
    // its text is picked already (so a first Ctrl+A still picks the typed text).
    if (key->matches(QKeySequence::SelectAll)) {
        if (watched == Search && !Search->text().isEmpty() && Search->selectedText() != Search->text())
            return QDialog::eventFilter(watched, event);
        Table->selectAll();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An Enter that ends the editing of a date commits it (the editor's delegate sees
        // to that) and opens nothing.
        if (QWidget* focused = QApplication::focusWidget(); focused != Table && Table->isAncestorOf(focused))
            break;
        Choose(key->modifiers() & Qt::ShiftModifier ? Choice::NewForGuest : Choice::Open);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The search field keeps the focus while these move in the table.
        if (watched == Search) {
            QApplication::sendEvent(Table, event);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TGuestsDialog::ApplyChange(const std::function<void()>& change) {
    try {
        change();
        Note->hide();
    } catch (const EJournal& e) {
        Say(tr("The guest journal could not be written: %1").arg(e.Message()));
    }
    const int row = Table->currentIndex().row();
    // A list whose rows all went leaves the chooser.
    FillLists(Lists->currentData().toString());
    Shown->SetBatch(Lists->currentData().toString());
    Filter();
    if (row > 0 && row < Shown->rowCount())
        Table->selectRow(row);
}

void TGuestsDialog::MarkNotifiedClick() {
    const QStringList files = SelectedFiles();
    if (!files.isEmpty() && Writable())
        ApplyChange([&] { journal_.SetNotified(files, QDate::currentDate()); });
}

void TGuestsDialog::DeleteClick() {
    const QStringList files = SelectedFiles();
    if (files.isEmpty() || !Writable() || !ui_.AskDeleteRows(this, int(files.size())))
        return;
    ApplyChange([&] { journal_.Remove(files); });
}

// Every row of the journal, not only those a search shows: files moved or deleted elsewhere
// leave rows that can never be opened again.
void TGuestsDialog::RemoveGoneClick() {
    if (!Writable())
        return;
    QStringList gone;
    try {
        QSqlQuery rows = journal_.Find(QString());
        while (rows.next()) {
            const QString file = rows.value(int(JournalColumn::File)).toString();
            if (!QFileInfo(file).isFile())
                gone << file;
        }
    } catch (const EJournal& e) {
        Say(e.Message());
        return;
    }
    if (gone.isEmpty()) {
        Say(tr("Every row's file is there; nothing was removed."), false);
        return;
    }
    if (!ui_.AskDeleteRows(this, int(gone.size())))
        return;
    ApplyChange([&] { journal_.Remove(gone); });
    Say(tr("Rows removed whose file was gone: %n.", nullptr, int(gone.size())), false);
}

void TGuestsDialog::AddFolderClick() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add a folder"));
    if (folder.isEmpty())
        return;
    Journal::FolderResult result;
    ApplyChange([&] { result = journal_.AddFolder(folder); });
    QString text = tr("Declarations added: %n.", nullptr, result.added);
    if (!result.refused.isEmpty()) {
        text += u'\n' + tr("Skipped, as they cannot be read:");
        constexpr int kListed = 20;
        for (int i = 0; i < std::min<int>(kListed, int(result.refused.size())); ++i)
            text += QStringLiteral("\n%1: %2").arg(ShownPath(result.refused[i].first), result.refused[i].second);
        if (result.refused.size() > kListed)
            text += u'\n' + tr("…and %n more.", nullptr, int(result.refused.size()) - kListed);
    }
    ui_.ShowMessage(this, tr("Add a folder"), text,
                    result.refused.isEmpty() ? MsgIcon::Information : MsgIcon::Error);
}

void TGuestsDialog::ExportClick() {
    FileRequest request;
    request.save = true;
    request.filter = tr("CSV files (*.csv)") + QStringLiteral("|*.CSV");
    request.fileName = tr("guests") + QStringLiteral(".csv");
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = true;
    const std::optional<QString> path = ui_.ChooseFile(this, request);
    if (!path)
        return;
    // The rows as they are shown: those the filter keeps, in the table's order.
    const QList<QStringList> all = Model->AllRows();
    QList<QStringList> rows{Model->Titles()};
    for (int row = 0; row < Shown->rowCount(); ++row)
        rows += all.at(Shown->SourceRow(row));
    try {
        SaveTextFile(*path, SemicolonCsv(rows));
        Say(tr("The export was written to %1 (rows: %n).", nullptr, int(rows.size()) - 1).arg(ShownPath(*path)), false);
    } catch (const Exception& e) {
        ui_.ShowMessage(this, tr("Export"), ShownPath(*path) + QStringLiteral(": ") + e.Message(), MsgIcon::Error);
    }
}
