#include "journal/GuestsDialog.h"

#include "files/FileErrors.h"
#include "files/SafeSave.h"
#include "journal/GuestJournal.h"
#include "journal/GuestsModel.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kRowsMeasured = 50;
} // namespace

TGuestsDialog::TGuestsDialog(Journal& journal, Ui& ui, QWidget* parent)
    : QDialog(parent), journal_(journal), ui_(ui) {
    setWindowTitle(tr("Guests"));
    Search = new QLineEdit(this);
    Search->setPlaceholderText(tr("Surname, given names, document number or citizenship"));
    Search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(Search);

    Model = new TGuestsModel(journal_, QDate::currentDate(), TGuestJournal::DeadlineSetting(), this);
    Table = new QTableView(this);
    Table->setModel(Model);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setAlternatingRowColors(true);
    Table->setWordWrap(false);

    Note = new QLabel(this);
    Note->setWordWrap(true);
    Note->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    Note->hide();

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
    auto* close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(Search, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {NewForGuest, MarkNotified, AddFolder, Export, Delete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(Table, 1);
    layout->addWidget(Note);
    layout->addLayout(buttons);

    const bool writable = journal_.GetState() == Journal::State::Ready;
    for (QPushButton* b : {MarkNotified, AddFolder, Delete})
        b->setEnabled(writable);
    if (!writable) {
        Note->setText(journal_.Problem());
        Note->show();
    }
    connect(Search, &QLineEdit::textChanged, this, &TGuestsDialog::Filter);
    connect(Table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The notified date is edited by a double-click; every other cell opens the file.
        if (index.column() != TGuestsModel::Notified || !Writable())
            Choose(Choice::Open);
    });
    connect(Model, &TGuestsModel::WriteFailed, this, [this](const QString& message) {
        Note->setText(tr("The guest journal could not be written: %1").arg(message));
        Note->show();
    });
    Search->installEventFilter(this);
    Table->installEventFilter(this);

    Filter();
    // The columns fit the first rows once; sizing them at each letter typed would cost more
    // than the search.
    Table->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    Table->resizeColumnsToContents();
    // Wide enough for the columns on a small laptop's screen, never wider than the screen.
    const QSize screen = parent && parent->screen() ? parent->screen()->availableSize() : QSize(1366, 768);
    resize(std::min(1200, screen.width() - 40), std::min(640, screen.height() - 80));
    Search->setFocus();
}

bool TGuestsDialog::Writable() const { return journal_.GetState() == Journal::State::Ready; }

void TGuestsDialog::Filter() {
    try {
        Model->Search(Search->text());
        SelectFirst();
    } catch (const EJournal& e) {
        Note->setText(e.Message());
        Note->show();
    }
}

void TGuestsDialog::SelectFirst() {
    if (Model->rowCount() > 0)
        Table->selectionModel()->setCurrentIndex(Model->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
}

QStringList TGuestsDialog::SelectedFiles() const {
    QStringList files;
    for (const QModelIndex& index : Table->selectionModel()->selectedRows())
        files << Model->FileAt(index.row());
    return files;
}

void TGuestsDialog::Choose(Choice choice) {
    const QModelIndex current = Table->currentIndex();
    if (!current.isValid())
        return;
    chosenFile_ = Model->FileAt(current.row());
    if (Model->IsGone(current.row())) {
        Note->setText(tr("%1 is gone; the row can be deleted from the journal.").arg(ShownPath(chosenFile_)));
        Note->show();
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
        Note->setText(tr("The guest journal could not be written: %1").arg(e.Message()));
        Note->show();
    }
    const int row = Table->currentIndex().row();
    Filter();
    if (row > 0 && row < Model->rowCount())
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
    QList<QStringList> rows{Model->Titles()};
    rows += Model->AllRows();
    try {
        SaveTextFile(*path, SemicolonCsv(rows));
    } catch (const Exception& e) {
        ui_.ShowMessage(this, tr("Export"), ShownPath(*path) + QStringLiteral(": ") + e.Message(), MsgIcon::Error);
    }
}
