// The window's autosave and recovery, and the questions that keep a file or the cells from
// being replaced unasked: Open over unsaved cells, Save as text over an existing file.
#include "FileBytes.h"
#include "Posix.h"
#include "TestSupport.h"

#include "CommandLine.h"
#include "declfile/Autosave.h"
#include "files/Recovery.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// The tests drive a shown window through typing and menu actions, with ScriptedUi giving queued
// answers in place of dialogs, and then compare the cells, the document's saved state and the
// files on disk. Answers and left recovery files have to be in place before the call that meets
// them: Start() builds the window first and its autosave second, and a left file is asked about on
// the way. SaveNow() stands in for the timer, so only one test waits out the real pause. Sample()
// and Cells() go through the same encoder as the files, which lets contents be compared byte for
// byte.
Declaration Sample() {
    Declaration texts;
    texts.SetText(1, 1, "R");
    texts.SetText(1, 2, "U");
    texts.SetText(1, 731, "S");
    texts.SetText(2, 578, QString::fromUtf8("Я"));
    return texts;
}

// Members are destroyed in reverse order, so the window goes before the folder it writes to and
// before the script it was built with.
struct Autosave : ::testing::Test {
    ScriptedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    TAutosave* autosave = nullptr;

    QString Folder() const { return dir.filePath("recovery"); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Can run twice in one test with form.reset() between, which plays a second run of the program
    // over the same folder. A failed assertion in here returns from Start() only; the test body
    // carries on.
    void Start() {
        form = ShownForm(ui);
        autosave = StartAutosave(*form, ui, Folder());
        ASSERT_EQ(form->Autosave1, autosave);
    }
    // What a run that was killed leaves: its file, its lock free.
    QString LeaveRecovery(const QByteArray& bytes) {
        // A local, because a recovery file still held counts as a live run's and would not be
        // offered. The path is returned by value before the object is destroyed.
        RecoveryFile left(Folder());
        left.Save(bytes);
        return left.Path();
    }
    // Texts only, in the order shown; a test that also needs the icon reads ui.Shown() itself.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& m : ui.Shown())
            texts << m.text;
        return texts;
    }
    QByteArray Cells() const { return EncodeDeclaration(form->GatherDeclaration()); }
};

TEST_F(Autosave, TypingIsWrittenAfterAPauseAndACleanCloseRemovesIt) {
    Start();
    EXPECT_EQ(autosave->DueIn(), -1) << "nothing typed, nothing due";
    // Each letter is stored as a capital and moves the focus on, so "ab" fills boxes 1 and 2 and
    // the file begins with the lines A and B.
    Type("ab");
    EXPECT_GT(autosave->DueIn(), 0);
    EXPECT_LE(autosave->DueIn(), AutosaveSchedule::kQuiet);
    EXPECT_FALSE(QFile::exists(autosave->Path())) << "no write holds up a keystroke";
    // The one real wait: the quiet time itself plus three seconds of slack for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(autosave->Path()), AutosaveSchedule::kQuiet + 3000);
    EXPECT_EQ(Bytes(autosave->Path()), Cells());
    EXPECT_TRUE(Bytes(autosave->Path()).startsWith("A\r\nB\r\n"));
    EXPECT_EQ(autosave->DueIn(), -1);

    // The two closes differ only in the answer. Cancel must leave the copy, since the cells are
    // still unsaved; Discard gives them up, so nothing may be offered at the next start.
    ui.QueueAnswer(SaveAnswer::Cancel);
    form->close();
    EXPECT_TRUE(QFile::exists(autosave->Path())) << "a cancelled close keeps the cells and their copy";
    ui.QueueAnswer(SaveAnswer::Discard);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(autosave->Path()));
    EXPECT_TRUE(FindLeftRecoveries(Folder()).empty());
}

// However many boxes a paste fills, and though the hand-off to the back runs the event
// loop in the middle of it, no write catches it half done, and it is one change after.
TEST_F(Autosave, APasteIsOneChange) {
    Start();
    // Four characters from box 730 cross the sheets: 1 and 2 go to boxes 730 and 731, 3 and 4 to
    // boxes 1 and 2 of the back. Box 731 is therefore the last one filled before the hand-off.
    form->Box(1, 730).SetFocus();
    std::vector<int> dueDuring;
    auto& middle = form->Box(1, 731);
    // Copied, not referenced: the wrapper below replaces OnChange yet still has to call the
    // window's own handler, and the same copy is put back afterwards.
    const auto handler = middle.OnChange;
    middle.OnChange = [&, handler](QObject* s) {
        dueDuring.push_back(autosave->DueIn());
        autosave->SaveNow(); // as if the timer fired now
        handler(s);
    };
    QApplication::clipboard()->setText("1234"); // the last year digits, then the back
    Press(Qt::Key_V, Qt::ControlModifier);
    // Put back before the first assertion that can leave the test: the wrapper refers to locals of
    // this body, while the window lives on in the fixture.
    middle.OnChange = handler;
    ASSERT_EQ(form->Box(2, 2).Text(), "4") << "the paste went on past the hand-off";
    // One entry shows that box 731 changed once; its -1 shows that no write was scheduled while
    // the paste was still running.
    EXPECT_EQ(dueDuring, std::vector<int>{-1});
    EXPECT_FALSE(QFile::exists(autosave->Path())) << "nothing written half way";
    EXPECT_GT(autosave->DueIn(), 0);
    EXPECT_LE(autosave->DueIn(), AutosaveSchedule::kQuiet);
}

TEST_F(Autosave, SavingOrOpeningLeavesNothingToRecover) {
    Start();
    Type("ab");
    autosave->SaveNow();
    ASSERT_TRUE(QFile::exists(autosave->Path()));
    // The name has no suffix and the file arrives as saved.brg, which is the name opened further
    // down.
    ui.QueueFile(Path("saved"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_FALSE(QFile::exists(autosave->Path())) << "saved: the copy goes at once";

    Type("c");
    autosave->SaveNow();
    ASSERT_TRUE(QFile::exists(autosave->Path()));
    // The typed "c" makes the cells unsaved again, so Open asks first; the discard lets it go on
    // to the file dialog.
    ui.QueueAnswer(SaveAnswer::Discard);
    ui.QueueFile(Path("saved.brg"));
    Action(*form, "Opentextfile1")->trigger();
    EXPECT_TRUE(form->Document.Saved());
    EXPECT_GE(autosave->DueIn(), 0) << "the open changed cells";
    // A write is due because cells changed, but they now match an opened file. The run therefore
    // removes the old copy instead of writing a new one.
    autosave->SaveNow();
    EXPECT_FALSE(QFile::exists(autosave->Path()));
    form->close();
    EXPECT_FALSE(form->isVisible()) << "nothing unsaved, nothing asked";
}

TEST_F(Autosave, RestoreFillsTheCellsAsUnsavedAndDiscardRemovesTheFile) {
    const QByteArray sample = EncodeDeclaration(Sample());
    const QString left = LeaveRecovery(sample);
    ui.QueueRestore(true);
    Start();
    ASSERT_EQ(ui.RestoreQuestions().size(), 1u);
    // Sample() fills four boxes, and the two sheets have 731 + 578 = 1309.
    EXPECT_TRUE(ui.RestoreQuestions()[0].contains("4 of the 1309 boxes")) << ui.RestoreQuestions()[0].toStdString();
    EXPECT_EQ(Cells(), sample);
    EXPECT_FALSE(form->Document.Saved());
    EXPECT_EQ(form->windowTitle(), "list_1");
    EXPECT_FALSE(QFile::exists(left));
    // Order matters here: were the left file removed before this run had its own copy, a crash
    // between the two would lose the cells.
    EXPECT_EQ(Bytes(autosave->Path()), sample) << "this run holds the cells before the left file goes";
    EXPECT_TRUE(Messages().empty());
    ui.QueueFile(Path("restored"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_EQ(Bytes(Path("restored.brg")), sample);
    // Ends the first run, so that the next Start() finds only the file left below.
    form.reset();

    const QString again = LeaveRecovery(sample);
    ui.QueueRestore(false);
    Start();
    // The script's list grows over the whole test: one question from the first start and one from
    // this.
    EXPECT_EQ(ui.RestoreQuestions().size(), 2u);
    EXPECT_FALSE(QFile::exists(again));
    EXPECT_TRUE(form->Document.Saved());
    EXPECT_EQ(form->Box(1, 1).Text(), "");
    // No copy of this run's own either, since an empty, saved form has nothing to recover.
    EXPECT_EQ(QDir(Folder()).entryList({"*.brg"}), QStringList());
}

// Restored cells and a file named at start: Cancel keeps the cells unsaved, and their
// recovery copy stays with them however often the autosave runs.
TEST_F(Autosave, AStartFileOverRestoredCellsAsksAndCancelKeepsTheCopy) {
    const QByteArray sample = EncodeDeclaration(Sample());
    LeaveRecovery(sample);
    WriteBytes(Path("other.brg"), "O\r\n");
    ui.QueueRestore(true);
    Start();
    // Queued after Start(), because the question comes from OpenStartFiles finding restored,
    // unsaved cells in the window.
    ui.QueueAnswer(SaveAnswer::Cancel);
    OpenStartFiles(*form, ui, ParseStartArguments({Path("other.brg")}));
    EXPECT_EQ(ui.TakeSaveQuestions(), 1);
    EXPECT_EQ(Messages(), QStringList{KeptCellsNotice(Path("other.brg"))});
    EXPECT_EQ(Cells(), sample);
    EXPECT_FALSE(form->Document.Saved());
    // Run twice on purpose: the second run has no new change to write and must still not take the
    // copy for a leftover.
    autosave->SaveNow();
    autosave->SaveNow();
    EXPECT_EQ(Bytes(autosave->Path()), sample);
}

TEST_F(Autosave, OneRestoreAStartTheOthersWait) {
    // The two files differ in box 1 alone, "Z" against "R", which is how the test tells which one
    // was restored.
    Declaration other = Sample();
    other.SetText(1, 1, "Z");
    const QString older = LeaveRecovery(EncodeDeclaration(other));
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Both files are written within moments of each other; moving this one back a minute makes
        // the order by time certain.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    const QString newer = LeaveRecovery(EncodeDeclaration(Sample()));
    // No restore answer is queued, and the check for "R" relies on the script then agreeing to the
    // restore.
    Start();
    EXPECT_EQ(ui.RestoreQuestions().size(), 1u);
    EXPECT_EQ(form->Box(1, 1).Text(), "R") << "the newest first";
    EXPECT_FALSE(QFile::exists(newer));
    std::vector<LeftRecovery> waiting = FindLeftRecoveries(Folder());
    ASSERT_EQ(waiting.size(), 1u) << "the other is offered at the next start; this run's own is live";
    EXPECT_EQ(waiting[0].Path(), older);
}

TEST_F(Autosave, ADamagedFileIsToldAboutAndKeptAside) {
    // Cut far short of a whole declaration: "R" and "U" with their line ends take six bytes, and
    // each empty line only two more.
    const QByteArray damaged = EncodeDeclaration(Sample()).left(100);
    const QString left = LeaveRecovery(damaged);
    Start();
    EXPECT_TRUE(ui.RestoreQuestions().empty());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("cannot be restored")) << Messages()[0].toStdString();
    EXPECT_TRUE(Messages()[0].contains(left + ".damaged")) << Messages()[0].toStdString();
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
    // The bytes are kept exactly as found, under a name that the next start does not offer or
    // report again.
    EXPECT_EQ(Bytes(left + ".damaged"), damaged);
    EXPECT_TRUE(form->Document.Saved());
    form.reset();
    // Cleared so that the emptiness checked below speaks for the second start alone.
    ui.ClearShown();
    Start();
    EXPECT_TRUE(Messages().empty()) << "told once; the file set aside stays";
    EXPECT_TRUE(QFile::exists(left + ".damaged"));
}

// The autosave runs from a timer while the user types: a box would take the next keys, and
// Enter or Space would close it unread. The warning stays on the status line instead.
TEST_F(Autosave, AFullDiskWarnsOnTheStatusLineTypingGoesOnAndTheLastCopyStays) {
    Start();
    Type("a");
    autosave->SaveNow();
    const QByteArray earlier = Bytes(autosave->Path());
    ASSERT_TRUE(earlier.startsWith("A\r\n"));
    Action(*form, "list11")->trigger();
    EXPECT_TRUE(form->StatusWarning->isHidden());
    {
        // Room for the lock and part of a declaration, never all of one.
        FileSizeLimit full(1000);
        ASSERT_TRUE(full.Ok());
        Type("bc");
        autosave->SaveNow();
        EXPECT_TRUE(autosave->Failing());
        EXPECT_GT(autosave->DueIn(), 0) << "tried again later";
        Type("de");
        // Repeated failures must not add up to a message box or damage the earlier copy.
        autosave->SaveNow();
        autosave->SaveNow();
    }
    EXPECT_TRUE(Messages().empty()) << "no box: " << Messages().join('|').toStdString();
    const QString warning = form->StatusWarning->text();
    EXPECT_FALSE(form->StatusWarning->isHidden());
    // On Linux 27 is EFBIG, the error a write gets when it passes the file size limit.
    EXPECT_TRUE(warning.contains("I/O error 27")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(Folder()))) << warning.toStdString();
    // "a", "bc" and "de" fill boxes 1 to 5 in turn, so E is in box 5 and the focus waits in box 6.
    EXPECT_EQ(form->Box(1, 5).Text(), "E") << "typing went on";
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 6})) << "and the focus with it";
    EXPECT_EQ(Bytes(autosave->Path()), earlier) << "the last whole copy stays";
    // Hidden files are listed too, or a leftover temporary file could go unnoticed.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the copy and its lock, nothing half written";

    // The limit ended with the block above, so this write succeeds and has to take the warning
    // away by itself.
    autosave->SaveNow();
    EXPECT_FALSE(autosave->Failing());
    EXPECT_EQ(Bytes(autosave->Path()), Cells());
    EXPECT_TRUE(form->StatusWarning->isHidden()) << "gone once a write succeeds";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Autosave, OpenWithUnsavedChangesAsksFirst) {
    // A whole file: a short one would leave the typed letter's tear-off copies, a mixed form.
    QByteArray other = "O\r\n";
    for (int line = 2; line <= kDeclarationLines; ++line)
        other += "\r\n";
    WriteBytes(Path("other.brg"), other);
    const struct {
        const char* what;
        SaveAnswer answer;
        std::optional<QString> saveAs; // the save dialog's answer, when Save is chosen
        QString cell1;                 // after the command
        bool saved;
    } cases[] = {
        {"cancel keeps everything", SaveAnswer::Cancel, {}, "A", false},
        {"a cancelled save does not open", SaveAnswer::Save, std::nullopt, "A", false},
        {"save, then open", SaveAnswer::Save, Path("kept"), "O", true},
        {"discard, then open", SaveAnswer::Discard, {}, "O", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case; the previous one is destroyed only after the new one has
        // been shown and assigned.
        form = ShownForm(ui);
        Type("a");
        QFile::remove(Path("kept.brg"));
        const size_t dialogs = ui.FileRequests().size();
        ui.QueueAnswer(c.answer);
        if (c.answer == SaveAnswer::Save)
            ui.QueueFile(c.saveAs);
        const bool opens = c.cell1 == "O";
        // Queued only when the command should get as far as the open dialog; an answer left over
        // would fail the HasPending() check.
        if (opens)
            ui.QueueFile(Path("other.brg"));
        Action(*form, "Opentextfile1")->trigger();
        EXPECT_EQ(ui.TakeSaveQuestions(), 1);
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(ui.HasPending());
        // Dialogs shown by this case alone: none for cancel, one for a cancelled save, two for
        // save then open, one for discard.
        EXPECT_EQ(ui.FileRequests().size() - dialogs, size_t(c.answer == SaveAnswer::Save) + size_t(opens));
        EXPECT_EQ(form->Box(1, 1).Text(), c.cell1);
        EXPECT_EQ(form->Document.Saved(), opens);
        EXPECT_EQ(QFile::exists(Path("kept.brg")), c.saved);
        if (c.saved)
            EXPECT_TRUE(Bytes(Path("kept.brg")).startsWith("A\r\n\r\n"));
    }
}

TEST_F(Autosave, SaveAsTextAsksBeforeReplacingAFileHoweverItsNameWasReached) {
    const QByteArray old = "old\r\n";
    const struct {
        const char* what;
        QString chosen;   // what the dialog is given
        QString existing; // a file there before
        bool replace;     // the answer, when asked
        QString asked;    // the file asked about, or empty
    } cases[] = {
        {"a new name is not asked about", Path("new"), "", true, ""},
        {"picked, kept", Path("anna.brg"), Path("anna.brg"), false, Path("anna.brg")},
        {"picked, replaced", Path("anna.brg"), Path("anna.brg"), true, Path("anna.brg")},
        {"typed without .brg, kept", Path("anna"), Path("anna.brg"), false, Path("anna.brg")},
        {"a dotted name gets .brg too", Path("anna.v2"), Path("anna.v2.brg"), false, Path("anna.v2.brg")},
        {"a dotted name, replaced", Path("anna.v2"), Path("anna.v2.brg"), true, Path("anna.v2.brg")},
    };
    form = ShownForm(ui);
    Type("x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that a file written by an earlier one cannot bring up a
        // question here.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(Path(f));
        if (!c.existing.isEmpty())
            WriteBytes(c.existing, old);
        const size_t asked = ui.OverwriteQuestions().size();
        if (!c.asked.isEmpty())
            ui.QueueOverwrite(c.replace);
        ui.QueueFile(c.chosen);
        // After "no" the dialog stays open; the user then cancels it.
        if (!c.replace)
            ui.QueueFile(std::nullopt);
        Action(*form, "Saveastext1")->trigger();
        const FileRequest& request = ui.FileRequests().back();
        EXPECT_EQ(request.defaultSuffix, "brg");
        EXPECT_TRUE(request.confirmOverwrite);
        if (c.asked.isEmpty()) {
            EXPECT_EQ(ui.OverwriteQuestions().size(), asked);
        } else {
            ASSERT_EQ(ui.OverwriteQuestions().size(), asked + 1);
            // The question names the file that would really be written, suffix included, even when
            // the user typed the name without it.
            EXPECT_EQ(ui.OverwriteQuestions().back(), c.asked);
        }
        // A case with no existing file expects the chosen name plus .brg; the others expect the
        // file that was already there.
        const QString target = c.existing.isEmpty() ? c.chosen + ".brg" : c.existing;
        EXPECT_EQ(Bytes(target) == old, !c.replace);
        EXPECT_EQ(Bytes(target).startsWith("X\r\n"), c.replace);
        EXPECT_EQ(form->Document.Saved(), c.replace) << "a kept file leaves the cells unsaved";
        form->Edits.StartHistory(false); // unsaved again for the next case
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(ui.HasPending());
    }
    // Save as bitmap shares the dialog, whose question is about one name: it asks about its
    // two pictures itself.
    form->StartDir = SCAN_DIR;
    // Cancelled at once: only the request's settings are of interest, and no picture is written.
    ui.QueueFile(std::nullopt);
    Action(*form, "Saveasbitmap1")->trigger();
    EXPECT_EQ(ui.FileRequests().back().defaultSuffix, "");
    EXPECT_FALSE(ui.FileRequests().back().confirmOverwrite);
}

} // namespace
