// The guest journal from the window: what the commands record, a save that a broken journal
// never fails, the Guests… dialog's keys, and a new form for a returning guest.
#include "FileBytes.h"
#include "PdfTools.h"
#include "TestSupport.h"

#include "cells/Fields.h"
#include "import/FieldValues.h"
#include "journal/GuestEntry.h"
#include "journal/GuestJournal.h"
#include "journal/GuestsDialog.h"
#include "journal/GuestsModel.h"
#include "journal/Journal.h"
#include "import/ImportGuestsDialog.h"
#include "platform/Settings.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QComboBox>
#include <QScrollBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Builds a declaration from key and text pairs through SetFieldValue, whose empty return means the
// value was taken. The result of FindField is dereferenced unchecked, so each key must name an
// existing field. What is stored can differ from what is passed: "Борис" given here shows up as
// "БОРИС" in the journal.
Declaration Filled(std::initializer_list<std::pair<const char*, const char*>> values) {
    Declaration texts;
    for (const auto& [key, value] : values)
        EXPECT_EQ(SetFieldValue(texts, *FindField(key), U(value)), QString()) << key;
    // Runs after the loop, so that fields copied from others see the final values whatever order
    // the pairs came in.
    CopyFromSources(texts);
    return texts;
}

// Gathers the form anew at each call, so it reads what the boxes hold now and not what a file
// holds.
QString CellsOf(const TForm1& form, std::string_view key) { return FieldText(form.GatherDeclaration(), key); }

// Runs a whole form against the journal at DefaultJournalPath, the file that Rows and the tests
// open again for themselves. Members are destroyed in reverse order, so the form goes before the
// ui it was built with.
struct JournalWindow : ::testing::Test {
    void SetUp() override {
        // Each test's journal starts empty, as in a new data folder.
        QFile::remove(DefaultJournalPath());
        // Shown only after the old journal file is removed, so the form cannot meet rows left by
        // the test before.
        form = ShownForm(ui);
    }
    // Reads the journal through a connection of its own, so it sees what reached the file and not
    // what the window keeps in memory. A row becomes "surname file mark", for example "Ж
    // zhanna.brg saved"; the mark is "-" when FirstSaved is empty, as for a file that was opened
    // but not saved. Rows come in the journal's order, the latest first.
    [[nodiscard]] QStringList Rows() const {
        Journal journal(DefaultJournalPath());
        QStringList out;
        QSqlQuery rows = journal.Find("");
        while (rows.next())
            out << rows.value(int(JournalColumn::Surname)).toString() + " " +
                       QFileInfo(rows.value(int(JournalColumn::File)).toString()).fileName() + " " +
                       (rows.value(int(JournalColumn::FirstSaved)).toString().isEmpty() ? "-" : "saved");
        return out;
    }
    ScriptedUi ui;
    std::unique_ptr<TForm1> form;
    QTemporaryDir dir;
};

// A short file opened over another guest's form leaves that guest's boxes: the journal must
// not take them for the short file's guest.
TEST_F(JournalWindow, AShortFileOverAnotherGuestIsNotRecorded) {
    // Leaves a surname in the boxes that the empty file will not replace. If the open were
    // recorded, a second row, "Ж short.brg -", would appear.
    form->Box(1, 1).SetText(U("Ж"));
    // Answers are queued before the command is triggered, because the command asks for the file
    // while it runs. The name has no extension; the save adds .brg, as the expected row shows.
    ui.QueueFile(dir.filePath("zhanna"));
    Action(*form, "Saveastext1")->trigger();
    QFile shortFile(dir.filePath("short.brg"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly)); // empty: a copy of the form before it
    shortFile.close();
    ui.QueueFile(shortFile.fileName());
    Action(*form, "Opentextfile1")->trigger();
    // One row, the earlier save's: opening short.brg added none and left the one for zhanna.brg as
    // it was.
    EXPECT_EQ(Rows(), QStringList{U("Ж zhanna.brg saved")});
}

// Two guests pass through one window, one by a save and one by an open, and each file gets a row
// of its own.
TEST_F(JournalWindow, SaveAndOpenAreRecordedByTheFilesPath) {
    form->Box(1, 1).SetText(U("Ж"));
    ui.QueueFile(dir.filePath("zhanna"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_EQ(Rows(), QStringList{U("Ж zhanna.brg saved")});

    // Written straight to disk, past the window, so the journal knows nothing of this file until
    // it is opened.
    WriteBytes(dir.filePath("boris.brg"), EncodeDeclaration(Filled({{"surname", "Борис"}})));
    ui.QueueFile(dir.filePath("boris.brg"));
    Action(*form, "Opentextfile1")->trigger();
    // The file just opened comes first, with "-" because the window has not saved it. The surname
    // comes from the file's contents, in capitals.
    EXPECT_EQ(Rows(), (QStringList{U("БОРИС boris.brg -"), U("Ж zhanna.brg saved")}));
    // Recording is silent: neither the save nor the open put up a message box.
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(JournalWindow, AJournalThatCannotBeWrittenNeverFailsASave) {
    // A folder where the journal's file would be: nothing can open it.
    ASSERT_TRUE(QDir().mkpath(DefaultJournalPath()));
    // From here on the journal's path is a folder, so recording this save must fail while the save
    // itself goes through.
    form->Box(1, 1).SetText(U("Ж"));
    ui.QueueFile(dir.filePath("zhanna.brg"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_TRUE(QFileInfo(dir.filePath("zhanna.brg")).isFile());
    // The document counts as saved too, so the journal's failure does not leave the form marked as
    // changed.
    EXPECT_TRUE(form->Document.Saved());
    EXPECT_TRUE(ui.Shown().empty()) << "no box, only the status line";
    EXPECT_TRUE(form->StatusBar1->currentMessage().contains("journal")) << form->StatusBar1->currentMessage().toStdString();

    // Once the journal can be opened again, the next save is entered, with nothing said.
    ASSERT_TRUE(QDir(DefaultJournalPath()).removeRecursively());
    // Cleared so that the empty message expected below shows the second save said nothing, and is
    // not confused with the text of the first.
    form->StatusBar1->clearMessage();
    ui.QueueFile(dir.filePath("zhanna.brg"));
    Action(*form, "Saveastext1")->trigger();
    // One row only: the save made while the journal was blocked is not entered afterwards. The
    // same path is saved again, and that is what creates the row.
    EXPECT_EQ(Rows(), QStringList{U("Ж zhanna.brg saved")});
    EXPECT_TRUE(form->StatusBar1->currentMessage().isEmpty());
}

// The first save meets a journal file that is no database, the second meets the journal that took
// its place.
TEST_F(JournalWindow, ADamagedJournalIsSetAsideAndSaidOnce) {
    // Makes the folder alone, not the file, since WriteBytes needs somewhere to put the damaged
    // journal.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(DefaultJournalPath()).absolutePath()));
    // 15 bytes 200 times over, 3000 bytes in all, which do not begin with the header an SQLite
    // file must have.
    WriteBytes(DefaultJournalPath(), QByteArray("not a database\n").repeated(200));
    form->Box(1, 1).SetText(U("Ж"));
    ui.QueueFile(dir.filePath("zhanna.brg"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_TRUE(form->StatusBar1->currentMessage().contains("damaged"));
    // The save that found the damage is itself entered, in the fresh journal, so the guest at hand
    // is not lost from it.
    EXPECT_EQ(Rows(), QStringList{U("Ж zhanna.brg saved")});
    // Without this the second check could not tell a repeated warning from the first one still
    // showing.
    form->StatusBar1->clearMessage();
    ui.QueueFile(dir.filePath("zhanna.brg"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_TRUE(form->StatusBar1->currentMessage().isEmpty()) << "said once";
}

TEST_F(JournalWindow, StartForgetsOldRowsAndCountsOverdueOnes) {
    // The form from SetUp goes first, so that the rows are already in the file when the form under
    // test is built.
    form.reset();
    {
        Journal journal(DefaultJournalPath());
        const QDateTime now = QDateTime::currentDateTime();
        // Ten and twenty days old are both past the period for notifying; the row of today is not,
        // and the one two years old is there to be forgotten. That gives three rows left and two
        // overdue.
        journal.Record("/late-1.brg", {}, JournalEvent::Saved, now.addDays(-10));
        journal.Record("/late-2.brg", {}, JournalEvent::Saved, now.addDays(-20));
        journal.Record("/old.brg", {}, JournalEvent::Saved, now.addYears(-2));
        journal.Record("/today.brg", {}, JournalEvent::Saved, now);
    }
    // Stored before StartJournal runs, since the start is what applies it. With one year kept, the
    // row two years old goes.
    TGuestJournal::StoreKeepYears(1);
    form = ShownForm(ui);
    StartJournal(*form);
    // Lets queued work run before the rows and the status line are looked at.
    QApplication::processEvents();
    // Settings outlive the test, so the value goes back to 0 before the checks.
    TGuestJournal::StoreKeepYears(0);
    EXPECT_EQ(Rows().size(), 3) << "the row older than a year is gone";
    bool counted = false;
    // The label is looked for by its exact text and must be visible, so a hidden one that still
    // holds the right words does not count.
    for (const QLabel* label : form->StatusBar1->findChildren<QLabel*>())
        counted |= label->isVisible() && label->text() == "Notifications overdue: 2";
    EXPECT_TRUE(counted);

    // What a command writes as whole files (an import) joins the journal as saves.
    WriteBytes(dir.filePath("imported.brg"), "x\r\n");
    // The surname comes from the entry handed over and not from the file, whose content here is no
    // declaration at all.
    RecordWrittenInJournal(*form, {{dir.filePath("imported.brg"), EntryOf(Filled({{"surname", "Ли"}}))}});
    // Checked with contains, because the rows from the start of the test are still in the journal
    // beside this one.
    EXPECT_TRUE(Rows().contains(U("ЛИ imported.brg saved")));
}

// The due day is shown beside the notified one, and the host's period in Options moves it and
// the count on the status line at once.
TEST_F(JournalWindow, TheDueDayFollowsTheHostsPeriod) {
    // A day a hotel's guest is overdue from and another host's is not, whatever today is.
    const QDate today = QDate::currentDate();
    // Steps back a day at a time, keeping the time of day, to the first day that is overdue for
    // one period and not for the other. The search ends only because the periods differ: with two
    // equal ones no day would satisfy both halves of the condition.
    QDateTime savedOn = QDateTime::currentDateTime();
    do
        savedOn = savedOn.addDays(-1);
    while (!(IsOverdue(savedOn.date(), kHotelDays, today) && !IsOverdue(savedOn.date(), kOtherHostDays, today)));
    {
        Journal journal(DefaultJournalPath());
        // The entry is empty, so there is no entry date and the due day counts from the day of
        // this save.
        journal.Record("/late.brg", {}, JournalEvent::Saved, savedOn);
    }
    StartJournal(*form);
    QApplication::processEvents();
    // True if a visible label on the status line has exactly this text. It searches afresh at each
    // call, so it can be asked again after the period changes.
    const auto overdueShown = [&](const char* text) {
        for (const QLabel* label : form->StatusBar1->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    };
    // The day was picked to be overdue for a hotel only, so this holds only if the hotel's period
    // is in force when the test starts. That is why the test puts it back at its end.
    EXPECT_TRUE(overdueShown("Notifications overdue: 1"));
    Journal journal(DefaultJournalPath());
    // The hotel comes first and keeps the count, the other host second and clears it, so the same
    // row goes from overdue to not overdue without being touched.
    for (const auto& [days, overdue] : {std::pair{kHotelDays, true}, std::pair{kOtherHostDays, false}}) {
        QAction* period = nullptr;
        // The menu entry is found by the number of days it carries, so the test does not depend on
        // its wording.
        for (QAction* a : Menu(*form, "Notifywithin1")->actions())
            if (a->data().toInt() == days)
                period = a;
        ASSERT_TRUE(period);
        period->trigger();
        EXPECT_EQ(TGuestJournal::DeadlineSetting().days, days);
        // Checked straight after the trigger, with no events processed in between: the command
        // itself must update the count.
        EXPECT_EQ(overdueShown("Notifications overdue: 1"), overdue) << days;
        // A new dialog for each period, so the due day and the colour are worked out under the
        // setting just chosen.
        TGuestsDialog dialog(journal, ui, nullptr);
        const QModelIndex due = dialog.Model->index(0, TGuestsModel::Due);
        EXPECT_EQ(dialog.Model->data(due).toString(),
                  DueDate(savedOn.date(), days).toString("dd.MM.yyyy"));
        // An invalid variant means the model gives the cell no background of its own, so validity
        // alone tells whether the row is coloured.
        EXPECT_EQ(dialog.Model->data(due, Qt::BackgroundRole).isValid(), overdue) << "the colour of an overdue row";
        EXPECT_EQ(dialog.Model->headerData(TGuestsModel::Due, Qt::Horizontal).toString(), "Due");
    }
    // The period is a stored setting, so leaving the other host's would change what counts as
    // overdue in later tests.
    TGuestJournal::StoreNotifyWithin(kHotelDays);
}

// The file holds both the person and the stay. Only the person may reach the new form.
TEST_F(JournalWindow, NewDeclarationForTheGuestKeepsThePersonAndEmptiesTheStay) {
    const QString file = dir.filePath("ivanov.brg");
    WriteBytes(file, EncodeDeclaration(Filled({{"surname", "Иванов"},
                                               {"id_number", "123"},
                                               {"entry_date", "01.03.2026"},
                                               {"stay_until", "10.03.2026"},
                                               {"purpose", "tourism"},
                                               {"stay_city", "Старый"}})));
    form->NewDeclarationForGuest1(file, nullptr);
    EXPECT_EQ(CellsOf(*form, "surname"), U("ИВАНОВ"));
    // A field filled by copying must follow the surname, not just the surname's own field.
    EXPECT_EQ(CellsOf(*form, "tear1_surname"), U("ИВАНОВ"));
    EXPECT_EQ(CellsOf(*form, "id_number"), "123");
    // Four of these have a value in the file and must lose it; departure_date has none there and
    // must not gain one.
    for (const char* emptied : {"entry_date", "stay_until", "purpose", "departure_date", "stay_city"})
        EXPECT_EQ(CellsOf(*form, emptied), "") << emptied << " (no host details kept)";
    // The new form has no path and does not count as saved, so it is not tied to the returning
    // guest's old file.
    EXPECT_TRUE(form->Document.Path().isEmpty());
    EXPECT_FALSE(form->Document.Saved());
    EXPECT_EQ(form->SheetOnShow(), 1);
}

// Drives the Guests dialog without a form. Each test opens its journal inside the temporary
// folder, so the default journal is not involved.
struct GuestsDialogKeys : ::testing::Test {
    // A sort or widths another test left would be taken back by each dialog.
    GuestsDialogKeys() { AppSettings().remove(TGuestsDialog::kHeaderSetting); }
    QTemporaryDir dir;
    ScriptedUi ui;
};

// Rows of files moved or deleted elsewhere go in one action, after a question, whatever the
// search shows; the files that are there keep their rows.
TEST_F(GuestsDialogKeys, RowsWhoseFileIsGoneGoAtOnce) {
    Journal journal(dir.filePath("journal.sqlite"));
    WriteBytes(dir.filePath("here.brg"), "x\r\n");
    // Three rows but one file on disk, so two rows are gone.
    for (const char* name : {"here.brg", "gone-1.brg", "gone-2.brg"})
        journal.Record(dir.filePath(name), {}, JournalEvent::Saved);
    TGuestsDialog dialog(journal, ui, nullptr);
    // The search hides both gone rows. The questions below must still name two, which shows that
    // the action works on the journal and not on the rows shown.
    QTest::keyClicks(dialog.Search, "here");
    // The answer has to be waiting before the click, because the question is asked and answered
    // inside it.
    ui.QueueDeleteRows(false);
    dialog.RemoveGone->click();
    EXPECT_EQ(journal.Count(), 3) << "No keeps every row";
    ui.QueueDeleteRows(true);
    dialog.RemoveGone->click();
    EXPECT_EQ(journal.Count(), 1);
    EXPECT_EQ(ui.DeleteQuestions(), (std::vector<int>{2, 2})) << "each question names the rows";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("here.brg")));
    EXPECT_EQ(dialog.Note->text(), "Rows removed whose file was gone: 2.");
    // No answer is queued this time: with no row to remove there is nothing to ask, only something
    // to say.
    dialog.RemoveGone->click();
    EXPECT_EQ(dialog.Note->text(), "Every row's file is there; nothing was removed.");
}

TEST_F(GuestsDialogKeys, SearchMovesEnterOpensShiftEnterStartsAndCtrlMMarks) {
    Journal journal(dir.filePath("journal.sqlite"));
    // Recorded in turn, so Borisov is the latest of the three. The choice made for "bor" below
    // depends on that order.
    for (const char* name : {"Anna", "Boris", "Borisov"}) {
        WriteBytes(dir.filePath(QString(name) + ".brg"), "x\r\n");
        GuestEntry e;
        e.surname = QString(name).toUpper();
        journal.Record(dir.filePath(QString(name) + ".brg"), e, JournalEvent::Saved,
                       QDateTime::currentDateTime().addDays(-30)); // overdue whatever the holidays
    }
    // Opened, never saved, and no such file exists. Being recorded last it comes first in an
    // unfiltered list, which the end of the test uses.
    journal.Record(dir.filePath("gone.brg"), {}, JournalEvent::Opened);
    // Opens a fresh dialog, types a search, presses the given keys and then Enter with the given
    // modifier. Every key goes to the search field, so the tests also show that the field passes
    // Down and Enter on to the table. The dialog is returned so that its choice can be read after
    // Enter.
    const auto run = [&](const char* typed, std::initializer_list<int> keys, Qt::KeyboardModifiers last) {
        auto dialog = std::make_unique<TGuestsDialog>(journal, ui, nullptr);
        dialog->show();
        dialog->activateWindow();
        // Focus belongs to the active window, so the focus check would be meaningless before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(QApplication::focusWidget(), dialog->Search) << "the search field has the focus";
        QTest::keyClicks(dialog->Search, typed);
        for (int key : keys)
            QTest::keyClick(dialog->Search, Qt::Key(key));
        QTest::keyClick(dialog->Search, Qt::Key_Return, last);
        return dialog;
    };
    auto opened = run("bor", {Qt::Key_Down}, Qt::NoModifier);
    // "bor" finds BORIS and BORISOV regardless of case. Borisov is on top, so one Down reaches
    // Boris.
    EXPECT_EQ(opened->Model->rowCount(), 2);
    EXPECT_EQ(opened->Chosen(), TGuestsDialog::Choice::Open);
    EXPECT_EQ(QFileInfo(opened->ChosenFile()).fileName(), "Boris.brg") << "most recent first, then Down";

    // Typed in capitals while the file is Anna.brg, and it leaves one row, so Enter needs no arrow
    // key first.
    auto started = run("ANN", {}, Qt::ShiftModifier);
    EXPECT_EQ(started->Chosen(), TGuestsDialog::Choice::NewForGuest);
    EXPECT_EQ(QFileInfo(started->ChosenFile()).fileName(), "Anna.brg");

    // Overdue rows say so in words; Ctrl+M marks the selected row today.
    auto marking = std::make_unique<TGuestsDialog>(journal, ui, nullptr);
    marking->show();
    QTest::keyClicks(marking->Search, "anna");
    // Row 0 is Anna's, because the search has left no other.
    const QModelIndex notified = marking->Model->index(0, TGuestsModel::Notified);
    EXPECT_EQ(marking->Model->data(notified).toString(), "overdue");
    marking->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(marking.get()));
    // Sent to the search field, though the shortcut belongs to a button: it must work without
    // leaving the search. Shortcuts need the active window, hence the wait above.
    QTest::keyClick(marking->Search, Qt::Key_M, Qt::ControlModifier);
    // A button's shortcut clicks it as a click shows, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return journal.CountOverdue(QDate::currentDate()) == 2; }));
    // The index is asked for again, since one taken before the change need not be valid after the
    // model has reloaded.
    EXPECT_EQ(marking->Model->data(marking->Model->index(0, TGuestsModel::Notified)).toString(),
              QDate::currentDate().toString("dd.MM.yyyy"));
    // Three saved rows were overdue and one is now marked. The rows hidden by the search, Boris
    // and Borisov, keep their state.
    EXPECT_EQ(journal.CountOverdue(QDate::currentDate()), 2);

    // A row whose file is gone says so, and Enter on it opens nothing.
    auto gone = run("", {}, Qt::NoModifier);
    // With an empty search row 0 is gone.brg, the latest recorded, so Enter was pressed on that
    // row.
    EXPECT_TRUE(gone->Model->data(gone->Model->index(0, TGuestsModel::File)).toString().contains("gone"));
    EXPECT_EQ(gone->Chosen(), TGuestsDialog::Choice::None);
    EXPECT_TRUE(gone->Note->text().contains("gone"));
}

// A date corrected in place ends with Enter, as every edit does: the journal stays open.
// Deleting rows names how many and keeps them unless told otherwise; files never go.
TEST_F(GuestsDialogKeys, EnterEndsADateEditAndDeleteAsksFirst) {
    Journal journal(dir.filePath("journal.sqlite"));
    for (const char* name : {"Anna", "Boris"}) {
        WriteBytes(dir.filePath(QString(name) + ".brg"), "x\r\n");
        GuestEntry e;
        e.surname = QString(name).toUpper();
        journal.Record(dir.filePath(QString(name) + ".brg"), e, JournalEvent::Saved);
    }
    TGuestsDialog dialog(journal, ui, nullptr);
    dialog.show();
    dialog.activateWindow();
    // The cell's editor can take the focus only in an active window, and the test finds the editor
    // by its focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The table works on Shown, so indexes given to it must come from there. Model holds the rows
    // behind it and is used below to read the result.
    const QModelIndex date = dialog.Shown->index(0, TGuestsModel::Notified);
    dialog.Table->setCurrentIndex(date);
    dialog.Table->edit(date);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Had the edit not started, the focus could still be in the search field, which is a line edit
    // too. The second condition rules that out.
    ASSERT_TRUE(editor && editor != dialog.Search) << "the date's editor has the focus";
    // Selected first, so that the typed date replaces the cell's text instead of joining it.
    editor->selectAll();
    QTest::keyClicks(editor, "05.01.2027");
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter must stop at the editor. Passed on to the dialog it would choose Open and close it.
    EXPECT_EQ(dialog.Chosen(), TGuestsDialog::Choice::None);
    EXPECT_TRUE(dialog.isVisible());
    // Waits, because the edited value may reach the model only when events are processed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return dialog.Model->data(dialog.Model->index(0, TGuestsModel::Notified)).toString() == "05.01.2027";
    }));

    dialog.Table->selectAll();
    ui.QueueDeleteRows(false);
    dialog.Delete->click();
    // The question names two, the number of rows selected, and the answer No leaves both in the
    // journal.
    EXPECT_EQ(ui.DeleteQuestions(), std::vector<int>{2});
    EXPECT_EQ(journal.Count(), 2);
    ui.QueueDeleteRows(true);
    dialog.Delete->click();
    EXPECT_EQ(journal.Count(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("Anna.brg")));
}

// Four guests: one notified, two overdue, one who arrives later. Their birth dates are a
// late one, an earlier one that sorts after it as text, an incomplete one and none.
struct GuestsDialogRows : GuestsDialogKeys {
    // Makes the four rows differ in what the filters look at. adams was saved 30 days ago but is
    // marked as notified; BAKER and DAVIS, 31 and 32 days ago, are not, so they are overdue; CLARK
    // is saved today and not marked. The lower case of adams serves the sort by surname.
    void SetUp() override {
        // Read once, so the distances between the rows are exact and do not depend on how long the
        // loop takes.
        const QDateTime now = QDateTime::currentDateTime();
        // Sixty days ahead, so that CLARK counts as not notified and yet is not overdue.
        const QString later = QDate::currentDate().addDays(60).toString("dd.MM.yyyy");
        struct Row {
            const char* surname;
            const char* birth;
            QString entry;
            int savedDaysAgo;
        };
        // Saved in this order, so the journal shows CLARK, adams, BAKER, DAVIS.
        for (const Row& r : {Row{"adams", "02.01.2026", "", 30}, Row{"BAKER", "15.12.2025", "", 31},
                             Row{"DAVIS", "..1990", "", 32}, Row{"CLARK", "", later, 0}}) {
            const QString file = dir.filePath(QString(r.surname) + ".brg");
            WriteBytes(file, "x\r\n");
            GuestEntry e;
            e.surname = r.surname;
            e.birthDate = r.birth;
            e.entryDate = r.entry;
            journal.Record(file, e, JournalEvent::Saved, now.addDays(-r.savedDaysAgo));
        }
        // Done after the loop, since the row must exist to be marked; rows are named by their
        // file's path.
        journal.SetNotified({dir.filePath("adams.brg")}, notifiedBefore);
    }
    // Returns the dialog shown and active, which the tests that send keys and clicks need.
    [[nodiscard]] std::unique_ptr<TGuestsDialog> Opened() {
        auto dialog = std::make_unique<TGuestsDialog>(journal, ui, nullptr);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    // One column as the user sees it, top to bottom. It reads Shown and not Model, so filters and
    // sorts are included.
    [[nodiscard]] static QStringList Column(const TGuestsDialog& dialog, int column) {
        QStringList out;
        for (int row = 0; row < dialog.Shown->rowCount(); ++row)
            out << dialog.Shown->data(dialog.Shown->index(row, column)).toString();
        return out;
    }
    // Reads the stored date from the journal, past the dialog. An empty text means the row is
    // there but not marked, "no row" that the search found nothing. Only the first match is read,
    // so the surname must fit a single row.
    [[nodiscard]] QString NotifiedOf(const char* surname) {
        QSqlQuery rows = journal.Find(surname);
        return rows.next() ? rows.value(int(JournalColumn::Notified)).toString() : "no row";
    }
    // The base fixture's folder is built before this member and destroyed after it, so the journal
    // is closed before its folder is deleted.
    Journal journal{dir.filePath("journal.sqlite")};
    const QDate notifiedBefore = QDate::currentDate().addDays(-20);
};

TEST_F(GuestsDialogRows, FiltersKeepTheirRowsAndCombineWithTheSearch) {
    auto dialog = Opened();
    EXPECT_TRUE(dialog->ShowAll->isChecked()) << "all rows at first";
    struct Case {
        // A pointer to a member, so that the table of cases can name a button of whichever dialog
        // is open.
        QPushButton* TGuestsDialog::*filter;
        const char* typed;
        QStringList shown;
    };
    // The cases share one dialog and run in this order, so each also checks that a filter replaces
    // the one before it. "clark" under the overdue filter finds nothing, because the filter and
    // the search must both let a row through.
    for (const Case& c : {Case{&TGuestsDialog::ShowAll, "", {"CLARK", "adams", "BAKER", "DAVIS"}},
                          Case{&TGuestsDialog::ShowNotNotified, "", {"CLARK", "BAKER", "DAVIS"}},
                          Case{&TGuestsDialog::ShowOverdue, "", {"BAKER", "DAVIS"}},
                          Case{&TGuestsDialog::ShowOverdue, "bak", {"BAKER"}},
                          Case{&TGuestsDialog::ShowOverdue, "clark", {}},
                          Case{&TGuestsDialog::ShowNotNotified, "c", {"CLARK"}},
                          Case{&TGuestsDialog::ShowAll, "ada", {"adams"}}}) {
        (dialog.get()->*c.filter)->click();
        // Set whole and not typed, so the text of the previous case does not stay in front of it.
        dialog->Search->setText(c.typed);
        EXPECT_EQ(Column(*dialog, TGuestsModel::Surname), c.shown) << c.typed;
        // Enter and the buttons act on the current row, so it must follow each change of the list;
        // -1 means there is none.
        EXPECT_EQ(dialog->Table->currentIndex().row(), c.shown.isEmpty() ? -1 : 0) << "the first row shown is current";
    }
    // Ctrl+A from a filter button picks the rows shown too.
    dialog->ShowNotNotified->click();
    dialog->Search->clear();
    dialog->ShowNotNotified->setFocus();
    // Three rows, CLARK, BAKER and DAVIS. The notified adams is hidden and must not be picked.
    QTest::keyClick(dialog->ShowNotNotified, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialog->Table->selectionModel()->selectedRows().size(), 3);
}

// Dates sort as dates, an unknown part as the earliest; a sort outlives a new search, and
// Enter opens the row where it is shown.
TEST_F(GuestsDialogRows, AHeaderClickSortsAndEnterOpensTheRowShown) {
    auto dialog = Opened();
    QHeaderView* header = dialog->Table->horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), -1) << "the journal's order until a click";
    // Clicks where the user would, four pixels inside the column's left edge and halfway down the
    // header. The position is taken at each click, so it holds if the columns have moved or been
    // resized.
    const auto click = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    };
    click(TGuestsModel::BirthDate);
    // As text "02.01.2026" would come before "15.12.2025"; as dates it comes after. "..1990" lacks
    // its day and month and sorts by its year, and the empty date goes before them all.
    EXPECT_EQ(Column(*dialog, TGuestsModel::BirthDate), QStringList({"", "..1990", "15.12.2025", "02.01.2026"}));
    click(TGuestsModel::BirthDate);
    EXPECT_EQ(Column(*dialog, TGuestsModel::Surname), QStringList({"adams", "BAKER", "DAVIS", "CLARK"}))
        << "descending";
    click(TGuestsModel::BirthDate);
    EXPECT_EQ(Column(*dialog, TGuestsModel::Surname), QStringList({"CLARK", "adams", "BAKER", "DAVIS"}))
        << "a third click: the journal's order again";
    // A click on another column starts at ascending again. Compared by character codes the
    // lower-case adams would come last.
    click(TGuestsModel::Surname);
    EXPECT_EQ(Column(*dialog, TGuestsModel::Surname), QStringList({"adams", "BAKER", "CLARK", "DAVIS"}))
        << "text regardless of case";
    click(TGuestsModel::Entry);
    EXPECT_EQ(Column(*dialog, TGuestsModel::Surname).last(), "CLARK") << "the one entry date after none";

    // Coming from another column, this one starts ascending again, which the order expected after
    // the search relies on.
    click(TGuestsModel::BirthDate);
    ASSERT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // All four surnames contain an "a", so the search removes no row and the order can change only
    // if the sort were lost.
    QTest::keyClicks(dialog->Search, "a");
    EXPECT_EQ(Column(*dialog, TGuestsModel::Surname), QStringList({"CLARK", "DAVIS", "BAKER", "adams"}))
        << "still by birth date after the search";
    // CLARK is on top by birth date, so one Down leads to DAVIS. In the journal's own order the
    // second row would be adams.
    QTest::keyClick(dialog->Search, Qt::Key_Down);
    QTest::keyClick(dialog->Search, Qt::Key_Return);
    EXPECT_EQ(dialog->Chosen(), TGuestsDialog::Choice::Open);
    EXPECT_EQ(QFileInfo(dialog->ChosenFile()).fileName(), "DAVIS.brg");
}

// Ctrl+A in the search field picks its own text first, then every row shown; Mark as notified
// then marks those and no row the filter hides.
TEST_F(GuestsDialogRows, CtrlAPicksTheRowsShownForMarking) {
    auto dialog = Opened();
    // Leaves BAKER and DAVIS, and the "a" typed next fits both, so two is the full count of rows
    // shown.
    dialog->ShowOverdue->click();
    dialog->Search->setFocus();
    QTest::keyClicks(dialog->Search, "a");
    QTest::keyClick(dialog->Search, Qt::Key_A, Qt::ControlModifier);
    // The first Ctrl+A stays inside the field; the table still has its single selected row.
    EXPECT_EQ(dialog->Search->selectedText(), "a");
    EXPECT_EQ(dialog->Table->selectionModel()->selectedRows().size(), 1);
    QTest::keyClick(dialog->Search, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialog->Table->selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(dialog->Search->text(), "a") << "the text is kept";
    QTest::keyClick(dialog->Search, Qt::Key_M, Qt::ControlModifier);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The shortcut clicks its button a moment later, so the mark is waited for. Once one row has
    // it, the other is checked without waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return NotifiedOf("baker") == today; }));
    EXPECT_EQ(NotifiedOf("davis"), today);
    EXPECT_EQ(NotifiedOf("clark"), "") << "hidden by the filter";
    // adams is notified, so the overdue filter hides it, and its earlier date must not be
    // overwritten by today's.
    EXPECT_EQ(NotifiedOf("adams"), notifiedBefore.toString(Qt::ISODate));
    // Marking takes both rows out of the overdue filter, and the table must follow without a new
    // search.
    EXPECT_EQ(dialog->Shown->rowCount(), 0) << "no row overdue now";

    // After a sort, Delete takes the rows picked where they are shown.
    dialog->ShowAll->click();
    dialog->Search->clear();
    // Descending by birth date puts adams on top, while the journal's own first row is CLARK. If
    // Delete took the row number without following the sort, it would remove the wrong guest.
    dialog->Table->sortByColumn(TGuestsModel::BirthDate, Qt::DescendingOrder);
    dialog->Table->selectionModel()->setCurrentIndex(dialog->Shown->index(0, 0), // adams
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui.QueueDeleteRows(true);
    dialog->Delete->click();
    EXPECT_EQ(ui.DeleteQuestions(), std::vector<int>{1});
    // The right row went, and the count below shows that no other went with it.
    EXPECT_EQ(NotifiedOf("adams"), "no row");
    EXPECT_EQ(journal.Count(), 3);
}

// Export writes the rows shown, in their order, and says where.
TEST_F(GuestsDialogRows, ExportWritesTheRowsShownAndSaysWhere) {
    auto dialog = Opened();
    dialog->ShowNotNotified->click();
    // The filter takes adams out and the sort turns the rest round, so the file's content and its
    // order both differ from the journal's.
    dialog->Table->sortByColumn(TGuestsModel::Surname, Qt::DescendingOrder);
    const QString path = dir.filePath("out.csv");
    ui.QueueFile(path);
    dialog->Export->click();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QStringList surnames;
    // The first line holds the titles and is skipped, as is the empty piece after the last line
    // break. The surname is the first field up to the semicolon, stripped of its quotes.
    for (const QByteArray& line : written.readAll().split('\n').mid(1))
        if (!line.trimmed().isEmpty())
            surnames << QString::fromUtf8(line.split(';').first()).remove(u'"').remove(u'\xfeff');
    EXPECT_EQ(surnames, QStringList({"DAVIS", "CLARK", "BAKER"}));
    EXPECT_TRUE(dialog->Note->isVisible());
    EXPECT_TRUE(dialog->Note->text().contains(QDir::toNativeSeparators(path))) << dialog->Note->text().toStdString();
}

// A list's «Заезд» goes with each guest the window's import writes, the rows are marked as
// that import's, and Guests… opened next shows them first.
TEST_F(JournalWindow, AnImportRecordsEachGuestsArrivalAndIsOneList) {
    const QString list = dir.filePath(U("декабрь.csv"));
    // Both guests have an entry date, but only the first has a «Заезд», so the two rows show a
    // given arrival and a default one.
    WriteBytes(list, U("Фамилия;Имя;Дата въезда;Заезд\r\nКаримов;Рустам;01.12.2026;14.12.2026\r\n"
                       "Ли;Мин;01.12.2026;\r\n").toUtf8());
    {
        Journal journal(DefaultJournalPath());
        // Saved on its own, so it belongs to no list. It must stay out of the import's batch and
        // count only when all rows are shown.
        journal.Record(dir.filePath("earlier.brg"), {}, JournalEvent::Saved);
    }
    ui.QueueFile(list);
    Action(*form, "Importguests1")->trigger();
    // The command returns with the import dialog still open, and the dialog is reached as a child
    // of the form.
    auto* import = form->findChild<ImportGuestsDialog*>();
    ASSERT_NE(import, nullptr);
    const QString out = dir.filePath("forms");
    QDir().mkpath(out);
    // Forms the check finds errors in (no host here) start unticked.
    import->SetChecked(1, true);
    import->SetChecked(2, true);
    ASSERT_EQ(import->WriteChecked(out), 2);
    import->close();

    Journal journal(DefaultJournalPath());
    const QList<JournalBatch> batches = journal.Batches();
    // One import makes one batch, however many guests it wrote, and the separate save makes none.
    ASSERT_EQ(batches.size(), 1);
    // The list is known by its file name, without the folder it came from.
    EXPECT_EQ(batches[0].list, U("декабрь.csv"));
    EXPECT_EQ(batches[0].rows, 2);
    QSqlQuery rows = journal.Find(U("каримов"));
    ASSERT_TRUE(rows.next());
    // The 14th comes from «Заезд»; the entry date, the 1st, must not take its place. The journal
    // stores dates in ISO form, year first.
    EXPECT_EQ(rows.value(int(JournalColumn::Arrival)).toString(), "2026-12-14");
    // Tells an arrival that was given from one worked out by default.
    EXPECT_EQ(rows.value(int(JournalColumn::ArrivalGiven)).toInt(), 1);
    // Found by the given name, so the search looks beyond the surname.
    rows = journal.Find(U("мин"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(int(JournalColumn::Arrival)).toString(), QDate::currentDate().toString(Qt::ISODate))
        << "no day in the list: the later of the entry and the first save";

    // Taking the batch also forgets it, so a later opening of Guests… starts with all rows again.
    const QString last = form->Journal1->TakeLastBatch();
    EXPECT_EQ(last, batches[0].batch);
    EXPECT_EQ(form->Journal1->TakeLastBatch(), "") << "shown first once";
    TGuestsDialog dialog(journal, ui, nullptr, last);
    EXPECT_TRUE(dialog.ShowFromList->isChecked());
    // The two imported rows. All rows are three, with the one saved before the import.
    EXPECT_EQ(dialog.Shown->rowCount(), 2);
    dialog.ShowAll->click();
    EXPECT_EQ(dialog.Shown->rowCount(), 3);
}

// Two imports and a save of the window's: From one list shows one import's rows, and Delete
// (which asks) removes that list and nothing else; the chooser then drops it.
TEST_F(GuestsDialogKeys, FromOneListShowsAndRemovesOneImport) {
    Journal journal(dir.filePath("journal.sqlite"));
    // Each call stands for one import, and the rows recorded with the same source form one list.
    const JournalSource trial = JournalSource::NewBatch("trial.csv");
    const JournalSource december = JournalSource::NewBatch(U("декабрь.xlsx"));
    const auto entry = [](const char* surname) {
        GuestEntry e;
        e.surname = surname;
        return e;
    };
    journal.RecordMany({{"/t1.brg", entry("T1")}, {"/t2.brg", entry("T2")}}, JournalEvent::Saved,
                       QDateTime::currentDateTime(), trial);
    journal.RecordMany({{"/d1.brg", entry("D1")}}, JournalEvent::Saved, QDateTime::currentDateTime(), december);
    // No source is given, as for a save from the window, so the row appears in no list.
    journal.Record("/own.brg", entry("OWN"), JournalEvent::Saved);

    TGuestsDialog dialog(journal, ui, nullptr);
    EXPECT_TRUE(dialog.ShowAll->isChecked()) << "no import just made";
    ASSERT_EQ(dialog.Lists->count(), 2);
    EXPECT_TRUE(dialog.Lists->itemText(0).startsWith(U("декабрь.xlsx, "))) << "the latest first";
    EXPECT_TRUE(dialog.Lists->itemText(1).endsWith(", rows: 2")) << dialog.Lists->itemText(1).toStdString();
    // Setting the index in code does not send activated, which Qt sends for a user's choice alone.
    // The signal is therefore sent by hand.
    dialog.Lists->setCurrentIndex(1);
    emit dialog.Lists->activated(1);
    EXPECT_TRUE(dialog.ShowFromList->isChecked());
    // Sorted, because these checks are about which rows are shown and not about their order.
    const auto shown = [&] {
        QStringList out;
        for (int row = 0; row < dialog.Shown->rowCount(); ++row)
            out << dialog.Shown->data(dialog.Shown->index(row, TGuestsModel::Surname)).toString();
        out.sort();
        return out;
    };
    EXPECT_EQ(shown(), (QStringList{"T1", "T2"}));
    QTest::keyClicks(dialog.Search, "2");
    EXPECT_EQ(shown(), QStringList{"T2"}) << "with the search";
    // Cleared before selecting, otherwise only T2 would be picked and half the list would stay.
    dialog.Search->clear();

    dialog.Table->selectAll();
    ui.QueueDeleteRows(true);
    dialog.Delete->click();
    EXPECT_EQ(ui.DeleteQuestions(), std::vector<int>{2});
    // Four rows less the list's two: D1 and OWN remain, though neither was shown when Delete was
    // pressed.
    EXPECT_EQ(journal.Count(), 2);
    ASSERT_EQ(dialog.Lists->count(), 1);
    // The entry carries the batch's own identifier, which tells lists apart better than their
    // text.
    EXPECT_EQ(dialog.Lists->currentData().toString(), december.batch);
    // With its list gone the dialog moves on to the one that is left, instead of showing an empty
    // table.
    EXPECT_EQ(shown(), QStringList{"D1"});
}

// The arrival is corrected in place as «Подано» is; a date is taken as people type it, one
// that is no date keeps its editor and says why; emptied, the default comes back.
TEST_F(GuestsDialogKeys, AnArrivalIsTypedAsPeopleTypeDatesAndANonDateIsRefusedInPlace) {
    Journal journal(dir.filePath("journal.sqlite"));
    WriteBytes(dir.filePath("anna.brg"), "x\r\n");
    GuestEntry anna;
    anna.surname = "ANNA";
    journal.Record(dir.filePath("anna.brg"), anna, JournalEvent::Saved);
    TGuestsDialog dialog(journal, ui, nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Makes a new index each time, so it stays usable after the table has been reloaded by an
    // edit.
    const auto arrivalShown = [&] { return dialog.Model->data(dialog.Model->index(0, TGuestsModel::Arrival)).toString(); };
    EXPECT_EQ(arrivalShown(), QDate::currentDate().toString("dd.MM.yyyy")) << "saved today, no entry date";
    // Edits a cell of the first row as a user would and ends with Enter. It returns the editor, or
    // null if none opened. After an accepted date the editor is closing, so the pointer is of use
    // only when the date was refused.
    const auto type = [&](int column, const char* text) {
        const QModelIndex cell = dialog.Shown->index(0, column);
        dialog.Table->setCurrentIndex(cell);
        dialog.Table->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_TRUE(editor && editor != dialog.Search) << "the date's editor has the focus";
        if (!editor)
            return static_cast<QLineEdit*>(nullptr);
        editor->selectAll();
        // Needed for the empty text: typing nothing sends no keys, so without this the old date
        // would be left in the editor.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, U(text));
        QTest::keyClick(editor, Qt::Key_Return);
        return editor;
    };
    // Reads the stored value past the dialog. The journal has one row here, so the first one found
    // is the right one.
    const auto stored = [&](JournalColumn column) {
        QSqlQuery rows = journal.Find("");
        return rows.next() ? rows.value(int(column)).toString() : QString("no row");
    };

    // One-digit day and month and a two-digit year: stored as 2027-01-05 and shown as 05.01.2027.
    type(TGuestsModel::Arrival, "5.1.27");
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(JournalColumn::Arrival) == "2027-01-05"; }));
    EXPECT_EQ(dialog.Chosen(), TGuestsDialog::Choice::None);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrivalShown() == "05.01.2027"; }));
    EXPECT_EQ(dialog.Model->data(dialog.Model->index(0, TGuestsModel::Due)).toString(), "11.01.2027")
        << "due from the arrival typed, after the New Year holidays";

    // Well formed, but February has no 31st day, so checking the pattern alone would let it
    // through.
    QLineEdit* refused = type(TGuestsModel::Arrival, "31.02.2027");
    ASSERT_TRUE(refused);
    EXPECT_EQ(QApplication::focusWidget(), refused) << "the editor stays";
    EXPECT_TRUE(dialog.Note->isVisible());
    EXPECT_TRUE(dialog.Note->text().contains(U("«31.02.2027» is no date"))) << dialog.Note->text().toStdString();
    // The refused text did not reach the journal; the date accepted before it is still there.
    EXPECT_EQ(stored(JournalColumn::Arrival), "2027-01-05");
    // Sent to the editor that stayed open. It must also be closed before the next cell can be
    // edited.
    QTest::keyClick(refused, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Esc leaves the cell, not the journal";

    // Each edit is read back into the table before the next one starts.
    const auto shown = [&](int column) { return dialog.Model->data(dialog.Model->index(0, column)).toString(); };
    type(TGuestsModel::Notified, "05.01.2027");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(TGuestsModel::Notified) == "05.01.2027"; }));
    // The second edit of the same cell, written differently and over an existing mark, must
    // replace the date as the first one set it.
    type(TGuestsModel::Notified, "6.1.2027");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(TGuestsModel::Notified) == "06.01.2027"; }));
    EXPECT_EQ(stored(JournalColumn::Notified), "2027-01-06");

    type(TGuestsModel::Arrival, "");
    // Emptying does not leave the arrival blank: the flag goes back to 0 and the arrival to its
    // default, here the day of the save.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(JournalColumn::ArrivalGiven) == "0"; }));
    EXPECT_EQ(stored(JournalColumn::Arrival), QDate::currentDate().toString(Qt::ISODate)) << "the default again";
}

// The widths and the sort the user left are there when Guests… opens again.
TEST_F(GuestsDialogKeys, ColumnWidthsAndTheSortAreKept) {
    Journal journal(dir.filePath("journal.sqlite"));
    for (const char* name : {"B", "A", "C"}) {
        GuestEntry e;
        e.surname = name;
        journal.Record(QString("/%1.brg").arg(name), e, JournalEvent::Saved);
    }
    {
        TGuestsDialog dialog(journal, ui, nullptr);
        dialog.Table->sortByColumn(TGuestsModel::Surname, Qt::DescendingOrder);
        dialog.Table->horizontalHeader()->resizeSection(TGuestsModel::Citizenship, 177);
        // Closed without choosing a guest, and the layout must be kept all the same.
        dialog.reject();
    }
    TGuestsDialog again(journal, ui, nullptr);
    EXPECT_EQ(again.Table->horizontalHeader()->sectionSize(TGuestsModel::Citizenship), 177);
    EXPECT_EQ(again.Table->horizontalHeader()->sortIndicatorSection(), TGuestsModel::Surname);
    EXPECT_EQ(again.Shown->data(again.Shown->index(0, TGuestsModel::Surname)).toString(), "C");
}

// On a 1366x768 laptop every column but File shows its title and its longest value whole,
// and File takes what is left.
TEST_F(GuestsDialogKeys, ColumnsFitTheirContentAt1366) {
    Journal journal(dir.filePath("journal.sqlite"));
    GuestEntry e;
    e.surname = U("АБДУРАХМОНОВА-ХОЛМАТОВА");
    e.givenNames = U("ШАХНОЗА ЖУРАБОЕВНА");
    e.citizenship = U("КЫРГЫЗСТАН");
    e.birthDate = "28.11.1988";
    e.idSeries = "AC";
    e.idNumber = "12345678901";
    e.entryDate = "14.12.2026";
    e.stayUntil = "14.03.2027";
    e.departureDate = "14.03.2027";
    // A path as long as offices make them.
    journal.Record(dir.filePath(U("Документы/Миграционный учёт/Списки гостей для уведомлений о прибытии/"
                                  "Декабрь 2026 года, заезд второй недели/001-АБДУРАХМОНОВА-ХОЛМАТОВА.brg")),
                   e, JournalEvent::Saved);
    TGuestsDialog dialog(journal, ui, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50); // the scroll bars' ranges follow the layout
    EXPECT_LE(dialog.width(), 1366);
    QHeaderView* header = dialog.Table->horizontalHeader();
    // Adds up the columns except File, to be compared with the width of the table below.
    int used = 0;
    for (int column = 0; column < TGuestsModel::Count; ++column) {
        if (column == TGuestsModel::File)
            continue;
        // QTableView makes its own sizeHintForColumn protected, while the base class has it
        // public, hence the cast. The hint covers the values; the check on the next line covers
        // the title.
        EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(dialog.Table)->sizeHintForColumn(column)) << column;
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "the title of " << column;
        used += header->sectionSize(column);
    }
    // Strictly less, so that File, which is left out of the sum, has some width of its own.
    EXPECT_LT(used, dialog.Table->viewport()->width()) << "room is left for the file";
    EXPECT_EQ(dialog.Table->horizontalScrollBar()->maximum(), 0) << "nothing beyond the table's right edge";
}

// Many guests at once go through the form's own output: each guest's PDF is the one Save as
// PDF makes of that declaration, named as it offers it; one PDF of them all has two pages a
// guest in the list's order; a print is one job of both sides; a file gone is named.
TEST_F(JournalWindow, ManyGuestsAtOnceGoThroughTheFormsOwnOutput) {
    const QString ivanov = dir.filePath(U("001-ИВАНОВ.brg"));
    const QString smith = dir.filePath("002-SMITH.brg");
    // Never written to disk, only recorded, so each kind of output has to deal with a missing
    // file.
    const QString gone = dir.filePath("003-GONE.brg");
    WriteBytes(ivanov, EncodeDeclaration(Filled({{"surname", "Иванов"}, {"given_names", "Иван"}})));
    WriteBytes(smith, EncodeDeclaration(Filled({{"surname", "Smith"}, {"given_names", "John"}})));
    {
        Journal journal(DefaultJournalPath());
        // Recorded beforehand with empty entries, so the rows exist when the outputs are made and
        // the last check can look for the mark they leave.
        for (const QString& file : {ivanov, smith, gone})
            journal.Record(file, {}, JournalEvent::Saved);
    }

    // The single form's own PDF of the first guest, for comparison.
    ui.QueueFile(ivanov);
    Action(*form, "Opentextfile1")->trigger();
    ui.QueueFile(dir.filePath("single.pdf"));
    Action(*form, "SaveasPDF1")->trigger();

    const QString each = dir.filePath("each");
    QDir().mkpath(each);
    // For one PDF a guest the answer is a folder, not a file name.
    ui.QueueFile(each);
    // The missing file stands between the two good ones, so the test shows that it does not stop
    // those after it.
    const QString said = form->OutputGuests(ManyOutput::PdfEach, {ivanov, gone, smith}, form.get());
    // Each PDF takes its declaration's file name with the extension changed, and the missing guest
    // leaves no empty file behind.
    EXPECT_EQ(QDir(each).entryList(QDir::Files), (QStringList{U("001-ИВАНОВ.pdf"), "002-SMITH.pdf"}));
    EXPECT_TRUE(said.contains("PDFs written: 2")) << said.toStdString();
    EXPECT_TRUE(said.contains("003-GONE.brg")) << "the file gone is named: " << said.toStdString();
    EXPECT_EQ(form->StatusBar1->currentMessage(), said);
    const QString mine = QDir(each).filePath(U("001-ИВАНОВ.pdf"));
    // An assertion, because the loop below reads pages 1 and 2 and needs both to exist.
    ASSERT_EQ(PageCount(mine), 2);
    for (int page : {1, 2})
        EXPECT_EQ(TextOfPage(mine, page), TextOfPage(dir.filePath("single.pdf"), page)) << "page " << page;
    EXPECT_TRUE(TextOfPage(mine, 1).contains(U("ИВАНОВ")));

    const QString all = dir.filePath("all.pdf");
    ui.QueueFile(all);
    // Smith first, the reverse of the order by file name, so the pages show whose order was
    // followed.
    EXPECT_TRUE(form->OutputGuests(ManyOutput::PdfOne, {smith, ivanov}, form.get()).contains("all.pdf"));
    // Offered the day's name, so that another day's group does not replace it; a list's name
    // when they came from one.
    EXPECT_EQ(QFileInfo(ui.FileRequests().back().fileName).fileName(),
              "guests " + QDate::currentDate().toString("dd.MM.yyyy") + ".pdf");
    // No file is chosen, which cancels the output and gives an empty answer. The request is
    // recorded even so, and its suggested name can be checked.
    ui.QueueFile(std::nullopt);
    EXPECT_EQ(form->OutputGuests(ManyOutput::PdfOne, {smith, ivanov}, form.get(), "tour 12"), "");
    EXPECT_EQ(QFileInfo(ui.FileRequests().back().fileName).fileName(), "tour 12.pdf");
    ASSERT_EQ(PageCount(all), 4) << "two pages a guest";
    EXPECT_TRUE(TextOfPage(all, 1).contains("SMITH"));
    // Two pages a guest, so page 3 is the second guest's first side and page 4, compared below,
    // the second side.
    EXPECT_TRUE(TextOfPage(all, 3).contains(U("ИВАНОВ"))) << "in the list's order";
    EXPECT_EQ(TextOfPage(all, 4), TextOfPage(dir.filePath("single.pdf"), 2));

    QPrinter& printer = form->PD1.Printer();
    // The form's own printer is turned into one that writes a PDF, so a print leaves a file whose
    // pages can be counted.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    ui.QueuePrint(true);
    const QString printed = form->OutputGuests(ManyOutput::Print, {ivanov, smith, gone}, form.get());
    // Three files were asked for and one is missing, so two guests with two sides each make four
    // pages.
    EXPECT_EQ(PageCount(dir.filePath("printed.pdf")), 4) << "one job, both sides of each";
    // The job's name counts the guests printed, not the three asked for.
    EXPECT_EQ(printer.docName(), "Guests: 2");
    EXPECT_TRUE(printed.contains("003-GONE.brg")) << printed.toStdString();
    ui.QueuePrint(false);
    EXPECT_EQ(form->OutputGuests(ManyOutput::Print, {ivanov}, form.get()), "") << "cancelled: nothing said";
    EXPECT_EQ(QFileInfo(ui.OfferedPrintFiles().back()).fileName(), U("001-ИВАНОВ.pdf")) << "one guest: its own name";

    Journal journal(DefaultJournalPath());
    // Found by its file's name, since the surname alone has no number before it.
    QSqlQuery rows = journal.Find("002-SMITH");
    ASSERT_TRUE(rows.next());
    EXPECT_FALSE(rows.value(int(JournalColumn::LastOutput)).toString().isEmpty()) << "an output, as the form's";
}

// The buttons hand the selected rows over in the table's order, and say what was done.
TEST_F(GuestsDialogKeys, SaveAsPdfAndPrintTakeTheSelectedRowsInTheTablesOrder) {
    Journal journal(dir.filePath("journal.sqlite"));
    for (const char* name : {"B", "A", "C"}) {
        GuestEntry e;
        e.surname = name;
        journal.Record(QString("/%1.brg").arg(name), e, JournalEvent::Saved);
    }
    TGuestsDialog dialog(journal, ui, nullptr);
    EXPECT_FALSE(dialog.Print->isEnabled()) << "nothing to do it with";
    std::vector<std::pair<ManyOutput, QStringList>> asked;
    // Stands in for the form's output: it notes what each button asks for and returns a text the
    // dialog is to show.
    dialog.SetOutput([&](ManyOutput what, const QStringList& files) {
        asked.emplace_back(what, files);
        return QString("done");
    });
    dialog.Table->sortByColumn(TGuestsModel::Surname, Qt::AscendingOrder);
    // The dialog may start with a row already selected, which would join the two picked below.
    dialog.Table->selectionModel()->clearSelection();
    // Picked from the bottom up. The table shows A, B, C, so the expected A then C proves that the
    // order is the table's and not that of the picking.
    for (int row : {2, 0})
        dialog.Table->selectionModel()->select(dialog.Shown->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dialog.Print->click();
    dialog.PdfOne->trigger();
    dialog.PdfEach->trigger();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].first, ManyOutput::Print);
    EXPECT_EQ(asked[1].first, ManyOutput::PdfOne);
    EXPECT_EQ(asked[2].first, ManyOutput::PdfEach);
    // All three requests carry the same files, so neither an output nor the note it leaves
    // disturbs the selection.
    for (const auto& [what, files] : asked)
        EXPECT_EQ(files, (QStringList{"/A.brg", "/C.brg"})) << "the rows stay picked";
    EXPECT_EQ(dialog.Note->text(), "done");
}

} // namespace
