/*
 * Previews a guest list already read into import_, lets the person adjust it and writes the ticked
 * guests as declaration files. A changed column reads the kept bytes again and replaces import_
 * whole, while a value for all guests goes into import_.group; either way Fill then rebuilds the
 * rows. A row carries the index of its guest, or -1, and the same index finds the guest's written
 * path in written_, so that vector is reset with every new reading. Opening a guest, recording
 * what was written and making PDFs or prints are left to the callbacks open_, wrote_ and output_.
 */
#include "import/ImportGuestsDialog.h"

#include "Errors.h"
#include "declfile/BrgFormat.h"
#include "files/SafeSave.h"
#include "platform/Ui.h"
#include "platform/Settings.h"
#include "platform/WrappingRows.h"
#include "cells/Fields.h"
#include "check/Check.h"
#include "import/ColumnTitles.h"
#include "import/GuestChecks.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QTableWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSettings>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

constexpr int kGuestRole = Qt::UserRole; // index into the guests, or -1 for a row left out

} // namespace

// written_ takes its size from the member import_, since the parameter has been moved from by
// then. Members are initialised in the order the class declares them, so import_ must stay
// declared before written_.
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

    // What the list leaves out for the whole group (the purpose, the date of entry) is given
    // once here rather than typed into each form.
    auto* group = new QHBoxLayout;
    auto* groupLabel = new QLabel(tr("For all &guests:"), this);
    groupField_ = new QComboBox(this);
    // The key goes in as the item's data, so SetForAll and Fill find a field by its key and not by
    // its translated title.
    for (const Field& field : Fields())
        if (!SourceField(field))
            groupField_->addItem(ColumnTitle(field), field.Key());
    groupLabel->setBuddy(groupField_);
    groupValue_ = new QLineEdit(this);
    groupValue_->setPlaceholderText(tr("value, as the list would have it"));
    auto* setButton = new QPushButton(tr("&Set"), this);
    // Enter in the value's line already runs set through returnPressed; as an auto-default button
    // this one could be pressed by the same key and run it again.
    setButton->setAutoDefault(false);
    group->addWidget(groupLabel);
    group->addWidget(groupField_, 1);
    group->addWidget(groupValue_, 1);
    group->addWidget(setButton);
    layout->addLayout(group);
    groupStatus_ = new QLabel(this);
    groupStatus_->setWordWrap(true);
    layout->addWidget(groupStatus_);
    // A refused value stays in the line to be corrected. The line still holds its text while
    // SetForAll refills the rows, so Fill leaves the chosen field alone.
    const auto set = [this] {
        const QString error = SetForAll(groupField_->currentData().toString(), groupValue_->text());
        if (error.isEmpty())
            groupValue_->clear();
    };
    connect(setButton, &QPushButton::clicked, this, set);
    connect(groupValue_, &QLineEdit::returnPressed, this, set);

    // What each column gives, shown once the list can be read again (AllowColumnChoices).
    columns_ = new QTableWidget(0, 2, this);
    columns_->setHorizontalHeaderLabels({tr("Column"), tr("Gives")});
    columns_->horizontalHeader()->setStretchLastSection(true);
    columns_->verticalHeader()->hide();
    columns_->setMaximumHeight(150);
    columns_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columns_->hide();
    layout->addWidget(columns_);
    columnStatus_ = new QLabel(this);
    columnStatus_->setWordWrap(true);
    columnStatus_->hide();
    layout->addWidget(columnStatus_);

    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("Row"), tr("Guest"), tr("Problems")});
    list_->setRootIsDecorated(false);
    // A row's problems are long sentences; cut with "…" they would lose what to mend.
    WrapRows(list_);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* write = writeButton_ = buttons->addButton(tr("Write chosen…"), QDialogButtonBox::AcceptRole);
    openButton_ = buttons->addButton(tr("Open in the form"), QDialogButtonBox::ActionRole);
    // From the guests just written, their PDFs or their print in one step.
    outputButtons_ = MakeManyOutputButtons(
        this, tr("Both sides of each guest written, in one job, in the list's order"),
        [this](ManyOutput what) { RunManyOutput(output_, what, WrittenFiles(), outputStatus_); });
    // A row of their own: the dialog's buttons stay narrow enough for a small screen.
    auto* outputRow = new QHBoxLayout;
    outputRow->addWidget(new QLabel(tr("The guests written:"), this));
    outputRow->addWidget(outputButtons_.savePdf);
    outputRow->addWidget(outputButtons_.print);
    outputRow->addStretch(1);
    layout->addLayout(outputRow);
    outputStatus_ = new QLabel(this);
    outputStatus_->setWordWrap(true);
    outputStatus_->hide();
    layout->addWidget(outputStatus_);
    // AboutList goes first: the summary that Fill builds ends with the lines gathered there.
    AboutList();
    Fill();
    openButton_->setEnabled(false);
    layout->addWidget(buttons);
    // Accepting would close the dialog before the folder is chosen.
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(write, &QPushButton::clicked, this, &ImportGuestsDialog::WriteClicked);
    connect(openButton_, &QPushButton::clicked, this, &ImportGuestsDialog::OpenClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A row left out can be the current item too, but Current gives null for it, so the button
    // stays disabled.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { openButton_->setEnabled(Current() != nullptr); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OpenClicked(); });
    // The preview is where a list is checked guest by guest: on a laptop's screen it takes most
    // of it, or the rows shrink to a line under the columns' choices.
    const QRect screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // An available area of 1366 by 728 gives 1229 by 655. A screen 800 wide gives 720, raised to
    // 760; one 2560 wide gives 2304, held to 1500.
    resize(std::clamp(screen.width() * 9 / 10, 760, 1500), std::clamp(screen.height() * 9 / 10, 460, 1000));
}

void ImportGuestsDialog::AboutList() {
    // What concerns the file or its header (title rows passed over, a column left out) is
    // no guest's row: it is said above the rows.
    aboutList_.clear();
    if (!import_.note.isEmpty())
        aboutList_ << import_.note;
    // Row 0 marks a problem that belongs to no row. Fill skips exactly these, so a problem is said
    // either above the rows or in one of them.
    for (const CsvProblem& p : import_.problems)
        if (p.row == 0)
            aboutList_ << p.Detail();
}

namespace {

// Lists with an equal HeaderKey share one setting. The digest is 40 hex characters whatever the
// header's length, and holds no slash, which QSettings would take for a group.
QString SettingsKey(const std::vector<ListColumn>& columns) {
    return QStringLiteral("import/columns/") +
           QString::fromLatin1(QCryptographicHash::hash(HeaderKey(columns).toUtf8(), QCryptographicHash::Sha1).toHex());
}

// What a column may be chosen to give: nothing, the uses that split or join, every field
// that does not copy another.
std::vector<std::pair<QString, QString>> Meanings() {
    // The first text of a pair is the word that MeaningOfWord reads back and the settings keep, so
    // renaming one would lose choices kept earlier. The second is only shown.
    std::vector<std::pair<QString, QString>> out{
        {QStringLiteral("none"), ImportGuestsDialog::tr("leave out")},
        {QStringLiteral("fullname"), ImportGuestsDialog::tr("Full name: surname, then given names")},
        {QStringLiteral("patronymic"), ImportGuestsDialog::tr("Patronymic, after the given names")},
        {QStringLiteral("series-number"), ImportGuestsDialog::tr("Identity document: series and number")},
        {QStringLiteral("mrz"), ImportGuestsDialog::tr("Passport's machine-readable zone")},
        {QStringLiteral("arrival"), ImportGuestsDialog::tr("Arrival at the place of stay (the journal's)")},
    };
    for (const Field& field : Fields())
        if (!SourceField(field))
            out.emplace_back(QStringLiteral("field:") + field.Key(), ColumnTitle(field));
    return out;
}

} // namespace

// Runs after the constructor, which has already filled the dialog from the first reading. Until
// the bytes are handed over here, ChooseColumn refuses every choice.
void ImportGuestsDialog::AllowColumnChoices(QByteArray list, Declaration host) {
    bytes_ = std::move(list);
    host_ = std::move(host);
    if (import_.columns.empty())
        return;
    // The choices made for this header last time, when they still make a usable list.
    const QStringList kept = AppSettings().value(SettingsKey(import_.columns)).toStringList();
    ColumnChoices remembered;
    // "2=mrz" is split at the sign into column 2 and the word "mrz". An item with nothing before
    // the sign, or with a word that MeaningOfWord does not know, is passed over and the others
    // still count.
    for (const QString& item : kept)
        if (const qsizetype equals = item.indexOf(u'='); equals > 0)
            if (const std::optional<ColumnMeaning> meaning = MeaningOfWord(item.mid(equals + 1)))
                remembered[item.left(equals).toInt()] = *meaning;
    if (!remembered.empty()) {
        // If the remembered choices make the list unusable, they are dropped without a message and
        // the first reading stays on show.
        GuestsImport again = ReadGuests(bytes_, host_, import_.today, remembered);
        if (!again.unusable) {
            again.group = import_.group;
            import_ = std::move(again);
            written_.assign(import_.guests.size(), {});
            choices_ = remembered;
            AboutList();
            // AboutList clears its lines, so this one can only be added after it, and before Fill
            // puts the lines into the summary.
            aboutList_.prepend(tr("the columns are read as chosen for this header before"));
            Fill();
        }
    }
    FillColumns();
}

// Runs again after every choice, taken or refused, so the boxes show what import_ was really read
// as. The table owns the items and boxes and deletes those that are replaced.
void ImportGuestsDialog::FillColumns() {
    const std::vector<std::pair<QString, QString>> meanings = Meanings();
    columns_->setRowCount(int(import_.columns.size()));
    for (std::size_t i = 0; i < import_.columns.size(); ++i) {
        const ListColumn& column = import_.columns[i];
        auto* name = new QTableWidgetItem(column.title.isEmpty()
                                              ? tr("%1 (no title)").arg(ColumnLetters(column.column))
                                              : QStringLiteral("%1 «%2»").arg(ColumnLetters(column.column), column.title));
        columns_->setItem(int(i), 0, name);
        auto* box = new QComboBox(columns_);
        for (const auto& [word, shown] : meanings)
            box->addItem(shown, word);
        // A meaning that is not among those offered is not found, and index -1 leaves the box
        // blank.
        box->setCurrentIndex(box->findData(MeaningWord(column.meaning)));
        // Choices are keyed by the column's own number, which need not be the row i of this table.
        const int number = column.column;
        // activated is sent for a choice the person makes, not for an index set by code, so
        // filling the boxes starts no new reading.
        connect(box, &QComboBox::activated, this, [this, box, number] {
            if (!ChooseColumn(number, box->currentData().toString()).isEmpty())
                FillColumns(); // back to what the list is read as
        });
        columns_->setCellWidget(int(i), 1, box);
    }
    columns_->resizeColumnToContents(0);
    columns_->show();
}

// Tries the change on a copy of the choices and keeps it only if the list can still be used; until
// then import_, choices_ and the settings stay as they were. Returns an empty text on success,
// otherwise the reason.
QString ImportGuestsDialog::ChooseColumn(int column, const QString& meaning) {
    const std::optional<ColumnMeaning> chosen = MeaningOfWord(meaning);
    if (!chosen || bytes_.isEmpty())
        return tr("this list cannot be read again");
    ColumnChoices choices = choices_;
    choices[column] = *chosen;
    GuestsImport again = ReadGuests(bytes_, host_, import_.today, choices);
    if (again.unusable) {
        QStringList why;
        for (const CsvProblem& p : again.problems)
            if (!p.warning)
                why << p.Detail();
        const QString error = why.join(u'\n');
        columnStatus_->setText(error);
        columnStatus_->show();
        // Callers tell failure by a text that is not empty, so a refusal that came with warnings
        // alone still needs one.
        return error.isEmpty() ? tr("the list cannot be read so") : error;
    }
    columnStatus_->hide();
    // The values given for all guests come from the person and not from the list, so a new reading
    // would lose them if they were not carried over.
    again.group = import_.group;
    import_ = std::move(again);
    choices_ = std::move(choices);
    // The same index may now mean another guest, so the paths written before are forgotten. The
    // files themselves stay.
    written_.assign(import_.guests.size(), {});
    QStringList kept;
    // All choices made so far are kept, not just the last one, because the next list with this
    // header starts from this setting alone.
    for (const auto& [number, m] : choices_)
        kept << QStringLiteral("%1=%2").arg(number).arg(MeaningWord(m));
    AppSettings().setValue(SettingsKey(import_.columns), kept);
    AboutList();
    Fill();
    FillColumns();
    return {};
}

// Must run after any change to import_. Ticks set by hand are not carried over: each guest is
// ticked afresh by whether its form has errors, so SetChecked has to come after this.
void ImportGuestsDialog::Fill() {
    // Each row once, in the list's order: a guest with its warnings and what its form still
    // lacks, a row left out with every problem it has. Rows are told apart by their number,
    // not their line: a damaged sheet can give two rows one line.
    struct Row {
        int line = 0;
        QStringList said;
        int guest = -1; // index into the guests
        QString who;    // a refused row's guest, as the row names them
        bool errors = false; // the guest's form has errors
    };
    // The map is ordered by row number, which gives the list's order, and a guest meets its own
    // warnings under the same number.
    std::map<int, Row> rows;
    for (const CsvProblem& p : import_.problems) {
        if (p.row == 0)
            continue;
        Row& row = rows[p.row];
        row.line = row.said.isEmpty() ? p.line : std::min(row.line, p.line);
        if (!p.guest.isEmpty())
            row.who = p.guest;
        row.said << p.Detail();
    }
    ListReadiness readiness;
    // The reading's own day is preferred, so that filling again judges the forms by the same day
    // as before.
    const QDate today = import_.today.isValid() ? import_.today : QDate::currentDate();
    for (std::size_t g = 0; g < import_.guests.size(); ++g) {
        Row& row = rows[import_.guests[g].number];
        row.line = import_.guests[g].line;
        row.guest = int(g);
        const Declaration texts = import_.Texts(import_.guests[g]);
        const std::vector<Problem> problems = CheckDeclaration(texts, today);
        Tally(readiness, texts, problems);
        row.errors = ErrorCount(problems) > 0;
        for (const Problem& p : problems)
            row.said << GuestProblemText(p);
    }
    list_->clear();
    for (const auto& [number, row] : rows) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::number(row.line));
        const QString said = row.said.join(QStringLiteral("\n"));
        item->setText(2, said);
        item->setToolTip(2, said);
        if (row.guest >= 0) {
            item->setText(1, import_.guests[std::size_t(row.guest)].name);
            item->setData(0, kGuestRole, row.guest);
            // A form the office would refuse is not written unless the person chooses it.
            item->setCheckState(0, row.errors ? Qt::Unchecked : Qt::Checked);
        } else {
            item->setText(1, row.who.isEmpty() ? tr("not imported") : tr("%1: not imported").arg(row.who));
            // The -1 has to be set: an item without data reads as 0, which would be the first
            // guest.
            item->setData(0, kGuestRole, -1);
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    QString summary = tr("%1: %2 guests read, %3 rows with problems. Rows with problems are not imported; "
                         "correct them in the list and import it again.")
                          .arg(listName_)
                          .arg(import_.guests.size())
                          .arg(import_.rowsWithErrors);
    if (readiness.forms > 0)
        summary += u'\n' + ReadinessText(readiness, false,
                                         tr("give them below, a field and a value for all guests; "
                                            "forms with errors are not ticked"));
    if (!aboutList_.isEmpty())
        summary += u'\n' + aboutList_.join(u'\n');
    summary_->setText(summary);
    writeButton_->setEnabled(!import_.guests.empty());
    EnableOutput(); // the list read again has written nothing yet
    // The field most forms lack is the one to give first.
    if (!readiness.empty.empty() && groupValue_->text().isEmpty()) {
        // The highest count wins, and of equal counts the entry whose first compares smaller: with
        // 4, 7 and 7 it is one of the two sevens, and the same one on every pass over this map.
        const auto most = std::max_element(readiness.empty.begin(), readiness.empty.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first > b.first;
        });
        // Reached only while the value's line is empty; otherwise a value half typed would end up
        // given to another field.
        groupField_->setCurrentIndex(groupField_->findData(most->first->Key()));
    }
}

// Returns an empty text when the value is taken. On an error from GroupValue the group, the rows
// and their ticks stay untouched.
QString ImportGuestsDialog::SetForAll(const QString& key, const QString& value) {
    GivenValue given;
    if (QString error = GroupValue(key, value, given, import_.today); !error.isEmpty()) {
        groupStatus_->setText(error);
        return error;
    }
    // A field has one value at most. The old one is removed before the new is added, so giving A,
    // B and then A again lists B, A.
    std::erase_if(import_.group, [&](const GivenValue& v) { return v.field == given.field; });
    import_.group.push_back(given);
    QStringList set;
    for (const GivenValue& v : import_.group)
        set << QStringLiteral("«%1»: %2").arg(ColumnTitle(*v.field), v.text.trimmed());
    groupStatus_->setText(tr("For every guest whose row leaves it empty: %1").arg(set.join(QStringLiteral("; "))));
    Fill();
    return {};
}

// Null when no row is current or the current one was left out. The pointer leads into
// import_.guests and must not be kept across a new reading, which replaces that vector.
const Guest* ImportGuestsDialog::Current() const {
    const QTreeWidgetItem* item = list_->currentItem();
    const int g = item ? item->data(0, kGuestRole).toInt() : -1;
    return g >= 0 ? &import_.guests[std::size_t(g)] : nullptr;
}

// Takes the guest's number, by which Fill also tells rows apart, not the index into the guests. A
// number that belongs to no guest changes nothing.
void ImportGuestsDialog::SetChecked(int number, bool checked) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        const int g = item->data(0, kGuestRole).toInt();
        if (g >= 0 && import_.guests[std::size_t(g)].number == number)
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Returns how many files were written. A declined overwrite is passed over silently, while a
// failed write is noted and the remaining guests still get their turn; the failures are shown
// together at the end.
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
        // Set only once SaveTextFile has returned, so a failed write leaves any earlier path in
        // place. Writing the guest again elsewhere replaces the path.
        written_[std::size_t(g)] = path;
        ++written;
        GuestEntry entry = EntryOf(texts);
        // The entry is made from the declaration's texts; the arrival is taken from the guest as
        // the list gave it.
        entry.arrival = guest.arrival;
        files.append({path, entry});
    }
    // One call for the whole run, not one for each file: the import command records every call as
    // one import in the journal.
    if (wrote_ && !files.isEmpty())
        wrote_(files);
    EnableOutput();
    if (!failed.isEmpty())
        ui_.ShowMessage(this, AppDisplayName(), failed.join(u'\n'), MsgIcon::Error);
    return written;
}

void ImportGuestsDialog::WriteClicked() {
    // Where the last import went: the guests of one house go to one folder.
    QSettings settings = AppSettings();
    const QString last = settings.value(QStringLiteral("import/lastFolder")).toString();
    // The last folder is offered only while it still exists, otherwise the list's own folder.
    const std::optional<QString> folder = ui_.ChooseFolder(this, tr("Write the chosen guests into"),
                                                           !last.isEmpty() && QFileInfo(last).isDir() ? last : listFolder_);
    if (!folder)
        return;
    // Kept as soon as it is chosen, so it is offered next time even if nothing gets written.
    settings.setValue(QStringLiteral("import/lastFolder"), *folder);
    const int written = WriteChecked(*folder);
    ui_.ShowMessage(this, AppDisplayName(),
                    tr("%1 declarations written to %2.").arg(written).arg(QDir::toNativeSeparators(*folder)),
                    MsgIcon::Information);
}

// Given after construction because the import command's function needs the dialog itself. Without
// one the two output buttons stay disabled.
void ImportGuestsDialog::SetOutput(ManyOutputFn output) {
    output_ = std::move(output);
    EnableOutput();
}

// Follows the order of the rows, not the order of writing. Guests written in several goes are all
// included, whether or not they are still ticked.
QStringList ImportGuestsDialog::WrittenFiles() const {
    QStringList files;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const int g = list_->topLevelItem(i)->data(0, kGuestRole).toInt();
        if (g >= 0 && !written_[std::size_t(g)].isEmpty())
            files << written_[std::size_t(g)];
    }
    return files;
}

// Has to run whenever output_ or written_ changes, which SetOutput, WriteChecked and Fill see to.
void ImportGuestsDialog::EnableOutput() {
    const bool any = output_ && !WrittenFiles().isEmpty();
    for (QPushButton* b : {outputButtons_.savePdf, outputButtons_.print})
        b->setEnabled(any);
}

void ImportGuestsDialog::OpenClicked() {
    // A double click on a row left out also comes here, past the disabled button, and ends at the
    // null test.
    const Guest* guest = Current();
    if (!guest)
        return;
    // The guest lies in the vector, so its distance from the start is its index: the third guest
    // gives 2, and written_[2] is its file.
    const QString file = written_[std::size_t(guest - import_.guests.data())];
    // A guest already written is opened from its file, so the texts are left empty; otherwise the
    // file is empty and the texts count.
    const Declaration texts = file.isEmpty() ? import_.Texts(*guest) : Declaration();
    // The dialog closes first: the import command shows it with open, which makes it window modal,
    // and it would block the form the guest is opened in.
    accept();
    open_(texts, file);
}
