#include "import/ImportGuestsDialog.h"

#include "Errors.h"
#include "declfile/BrgFormat.h"
#include "files/SafeSave.h"
#include "platform/Ui.h"
#include "platform/WrappingRows.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

namespace {

constexpr int kGuestRole = Qt::UserRole; // index into the guests, or -1 for a row left out

} // namespace

ImportGuestsDialog::ImportGuestsDialog(QWidget* parent, Ui& ui, const QString& list, GuestsImport import,
                                       std::function<void(const Declaration&, const QString&)> open,
                                       std::function<void(const Written&)> wrote)
    : QDialog(parent), ui_(ui), listName_(QFileInfo(list).fileName()), listFolder_(QFileInfo(list).absolutePath()),
      import_(std::move(import)),
      open_(std::move(open)), wrote_(std::move(wrote)), written_(import_.guests.size()) {
    setWindowTitle(tr("Import guests: %1").arg(listName_));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("Row"), tr("Guest"), tr("Problems")});
    list_->setRootIsDecorated(false);
    // A row's problems are long sentences; cut with "…" they would lose what to mend.
    WrapRows(list_);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    // Each row once, in the list's order: a guest with its warnings, a row left out with
    // every problem it has. Rows are told apart by their number, not their line: a damaged
    // sheet can give two rows one line.
    struct Row {
        int line = 0;
        QStringList said;
        int guest = -1; // index into the guests
        QString who;    // a refused row's guest, as the row names them
    };
    std::map<int, Row> rows;
    // What concerns the file or its header (title rows passed over, a column left out) is
    // no guest's row: it is said above the rows.
    QStringList aboutList;
    if (!import_.note.isEmpty())
        aboutList << import_.note;
    for (const CsvProblem& p : import_.problems) {
        if (p.row == 0) {
            aboutList << p.Detail();
            continue;
        }
        Row& row = rows[p.row];
        row.line = row.said.isEmpty() ? p.line : std::min(row.line, p.line);
        if (!p.guest.isEmpty())
            row.who = p.guest;
        row.said << p.Detail();
    }
    for (std::size_t g = 0; g < import_.guests.size(); ++g) {
        Row& row = rows[import_.guests[g].number];
        row.line = import_.guests[g].line;
        row.guest = int(g);
    }
    for (const auto& [number, row] : rows) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::number(row.line));
        const QString said = row.said.join(QStringLiteral("\n"));
        item->setText(2, said);
        item->setToolTip(2, said);
        if (row.guest >= 0) {
            item->setText(1, import_.guests[std::size_t(row.guest)].name);
            item->setData(0, kGuestRole, row.guest);
            item->setCheckState(0, Qt::Checked);
        } else {
            item->setText(1, row.who.isEmpty() ? tr("not imported") : tr("%1: not imported").arg(row.who));
            item->setData(0, kGuestRole, -1);
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    summary_->setText(tr("%1: %2 guests ready, %3 rows with problems. Rows with problems are not imported; "
                         "correct them in the list and import it again.")
                          .arg(listName_)
                          .arg(import_.guests.size())
                          .arg(import_.rowsWithErrors) +
                      (aboutList.isEmpty() ? QString() : u'\n' + aboutList.join(u'\n')));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* write = buttons->addButton(tr("Write chosen…"), QDialogButtonBox::AcceptRole);
    openButton_ = buttons->addButton(tr("Open in the form"), QDialogButtonBox::ActionRole);
    write->setEnabled(!import_.guests.empty());
    openButton_->setEnabled(false);
    layout->addWidget(buttons);
    // Accepting would close the dialog before the folder is chosen.
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(write, &QPushButton::clicked, this, &ImportGuestsDialog::WriteClicked);
    connect(openButton_, &QPushButton::clicked, this, &ImportGuestsDialog::OpenClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { openButton_->setEnabled(Current() != nullptr); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OpenClicked(); });
    resize(760, 420);
}

const Guest* ImportGuestsDialog::Current() const {
    const QTreeWidgetItem* item = list_->currentItem();
    const int g = item ? item->data(0, kGuestRole).toInt() : -1;
    return g >= 0 ? &import_.guests[std::size_t(g)] : nullptr;
}

void ImportGuestsDialog::SetChecked(int number, bool checked) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        const int g = item->data(0, kGuestRole).toInt();
        if (g >= 0 && import_.guests[std::size_t(g)].number == number)
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

int ImportGuestsDialog::WriteChecked(const QString& folder) {
    int written = 0;
    Written files;
    QStringList failed;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        const int g = item->data(0, kGuestRole).toInt();
        if (g < 0 || item->checkState(0) != Qt::Checked)
            continue;
        const Guest& guest = import_.guests[std::size_t(g)];
        const QString path = QDir(folder).filePath(guest.name + QStringLiteral(".brg"));
        if (QFileInfo::exists(path) && !ui_.AskOverwrite(this, path))
            continue;
        // One declaration at a time: a long list is never held whole.
        const Declaration texts = import_.Texts(guest);
        try {
            SaveTextFile(path, EncodeDeclaration(texts));
        } catch (const Exception& e) {
            failed << QDir::toNativeSeparators(path) + QStringLiteral(": ") + e.Message();
            continue;
        }
        written_[std::size_t(g)] = path;
        ++written;
        GuestEntry entry = EntryOf(texts);
        entry.arrival = guest.arrival;
        files.append({path, entry});
    }
    if (wrote_ && !files.isEmpty())
        wrote_(files);
    if (!failed.isEmpty())
        ui_.ShowMessage(this, AppDisplayName(), failed.join(u'\n'), MsgIcon::Error);
    return written;
}

void ImportGuestsDialog::WriteClicked() {
    const std::optional<QString> folder = ui_.ChooseFolder(this, tr("Write the chosen guests into"), listFolder_);
    if (!folder)
        return;
    const int written = WriteChecked(*folder);
    ui_.ShowMessage(this, AppDisplayName(),
                    tr("%1 declarations written to %2.").arg(written).arg(QDir::toNativeSeparators(*folder)),
                    MsgIcon::Information);
}

void ImportGuestsDialog::OpenClicked() {
    const Guest* guest = Current();
    if (!guest)
        return;
    const QString file = written_[std::size_t(guest - import_.guests.data())];
    const Declaration texts = file.isEmpty() ? import_.Texts(*guest) : Declaration();
    accept();
    open_(texts, file);
}
