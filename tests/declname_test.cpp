// The declaration on show has a name: what the outputs offer, File > Save in place, Recent
// declarations, Exit, and the status line's file part.
#include "FileBytes.h"
#include "TestSupport.h"

#include "cells/Fields.h"
#include "declfile/BrgFormat.h"
#include "declfile/OfferedName.h"
#include "files/RecentFiles.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Checks which file the form on show belongs to and what follows from that: the name offered by
// each save dialog, whether Save writes in place or asks, the recent list and the status text.
// Opening or saving a file sets Document's path; Next guest, or an open that breaks off after
// changing cells, clears it. While there is a path the offered names come from it, and without one
// they are built from the surname, given names and entry date in the boxes. The DeclName fixture
// answers the dialogs from a queue that must be filled before each command.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// `text` into a field's boxes from its first, one character a box; a space leaves a box empty.
void PutField(Declaration& texts, std::string_view key, const QString& text) {
    // The key has to name an existing field, as the result is used at once.
    const Field* field = FindField(key);
    const auto boxes = field->Boxes();
    // Stops at the shorter of text and field, so letters beyond the last box are dropped. "ХАНС
    // ПЕТЕР" fills ten boxes, of which the fifth is empty.
    for (qsizetype i = 0; i < text.size() && std::size_t(i) < boxes.size(); ++i)
        texts.SetText(field->sheet, boxes[std::size_t(i)], text[i] == u' ' ? QString() : QString(text[i]));
}

// The entry date is given as bare digits, day, month and year, one to a box: "16122026" is read
// back as 16.12.2026. Arguments left out leave their fields blank.
Declaration Guest(const char* surname, const char* given = "", const char* entryDigits = "") {
    Declaration texts;
    PutField(texts, "surname", U(surname));
    PutField(texts, "given_names", U(given));
    PutField(texts, "entry_date", U(entryDigits));
    return texts;
}

TEST(OfferedName, SurnameGivenNamesAndEntryDateAsFarAsFilled) {
    // Characters that cannot stand in a file name become underscores, and dots and spaces at the
    // ends are cut off, so ".." leaves nothing and no name is offered. The half-typed date has 6
    // of its 8 digits.
    const struct {
        Declaration texts;
        const char* name;
    } cases[] = {
        {Guest("ВАН", "ЛИ", "16122026"), "ВАН ЛИ 16.12.2026"},
        {Guest("МЮЛЛЕР", "ХАНС ПЕТЕР"), "МЮЛЛЕР ХАНС ПЕТЕР"},
        {Guest("ИВАНОВ", "", "15012027"), "ИВАНОВ 15.01.2027"},
        {Guest("ИВАНОВ", "ИВАН", "150120"), "ИВАНОВ ИВАН"}, // a date half typed is left out
        {Guest("", "ЛИ", "16122026"), ""},                  // no surname, no name
        {Guest("A/B", "C:D*"), "A_B C_D_"},
        {Guest(".."), ""},
        {Guest(" .X. "), "X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFromForm(c.texts), U(c.name)) << c.name;
    // \177 is the delete character, written in octal because such an escape ends after three
    // digits; a hexadecimal one would swallow the c that follows. Tab, delete and the bar each
    // become one underscore.
    EXPECT_EQ(SafeFileName(U("a\tb\177c|d")), "a_b_c_d");
}

TEST(RecentFiles, NewestFirstOnceAndAtMostNine) {
    QStringList recent;
    // Twelve go in and nine stay, 12 down to 4. None of these files exists, so adding to the list
    // does not look at the disk; ExistingRecent does that.
    for (int i = 1; i <= 12; ++i)
        recent = WithRecent(recent, QStringLiteral("/f/%1.brg").arg(i));
    ASSERT_EQ(recent.size(), kRecentFiles);
    EXPECT_EQ(recent.front(), "/f/12.brg");
    EXPECT_EQ(recent.back(), "/f/4.brg");
    // The path is cleaned before it is compared, so this is the 7.brg already in the list. It
    // moves to the front and the size stays the same.
    recent = WithRecent(recent, QStringLiteral("/f/../f/7.brg"));
    EXPECT_EQ(recent.front(), "/f/7.brg") << "one file under two spellings is one entry";
    EXPECT_EQ(recent.count("/f/7.brg"), 1);
    EXPECT_EQ(recent.size(), kRecentFiles);

    QTemporaryDir dir;
    WriteBytes(dir.filePath("here.brg"), "");
    EXPECT_EQ(ExistingRecent({dir.filePath("gone.brg"), dir.filePath("here.brg"), dir.path()}),
              QStringList{dir.filePath("here.brg")})
        << "neither a missing file nor a folder is offered";
}

struct DeclName : ::testing::Test {
    void SetUp() override {
        // The recent list is kept in the settings and outlives a form, so it is emptied before the
        // form is made; otherwise one test would see the files of another.
        AppSettings().remove(QStringLiteral("recent"));
        form = ShownForm(ui);
    }
    // Writes a declaration file of `texts` in the test's folder and opens it.
    QString OpenGuest(const QString& name, const Declaration& texts) {
        const QString path = dir.filePath(name);
        WriteBytes(path, EncodeDeclaration(texts));
        // The question comes only for unsaved cells, so an answer is queued only then; one left
        // over would be taken by a later question.
        if (form->Unsaved())
            ui.QueueAnswer(SaveAnswer::Discard);
        ui.QueueFile(path);
        Action(*form, "Opentextfile1")->trigger();
        // Sets the count back, so that a test counts only the questions it causes itself.
        ui.TakeSaveQuestions();
        EXPECT_EQ(form->Document.Path(), path);
        return path;
    }
    // What the next save dialog is offered, answered Cancel.
    QString Offered(QAction* command) {
        // Cancelling means that nothing is written and the form keeps its name, so the commands
        // can be asked one after another. Requests add up during a test, and the last one belongs
        // to this command.
        ui.QueueFile(std::nullopt);
        command->trigger();
        return ui.FileRequests().empty() ? QStringLiteral("<no dialog>") : ui.FileRequests().back().fileName;
    }
    QString Status() const { return form->findChild<QLabel*>(QStringLiteral("StatusFile"))->text(); }
    // Runs the events that are waiting. Tests call it between typing and reading the status text.
    void Settle() { QApplication::processEvents(); }
    QStringList RecentCaptions() {
        // The menu is not really opened here, so the signal that goes with opening it is sent by
        // hand before the entries are read.
        emit Menu(*form, "Recentdeclarations1")->aboutToShow();
        QStringList out;
        for (QAction* a : Menu(*form, "Recentdeclarations1")->actions())
            out << a->text();
        return out;
    }
    ScriptedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

// Opening Ван Ли's file after saving Мюллер's offers Ван Ли's name everywhere, not the
// last name chosen in a dialog.
TEST_F(DeclName, EveryOutputOffersTheDeclarationOnShow) {
    form->StartDir = SCAN_DIR;
    // The name typed into the dialog has nothing to do with the boxes, which are empty; it becomes
    // the file's name and would be the stale one to offer later.
    ui.QueueFile(dir.filePath(U("Мюллер Ханс 15.01.2027")));
    Action(*form, "Saveastext1")->trigger();
    ASSERT_TRUE(QFile::exists(dir.filePath(U("Мюллер Ханс 15.01.2027.brg"))));
    OpenGuest(U("Ван Ли 16.12.2026.brg"), Guest("ВАН", "ЛИ", "16122026"));
    // The file is named in mixed case, whereas the boxes would give "ВАН ЛИ 16.12.2026", so a
    // match proves that the name comes from the file. It also lies in the folder of that file and
    // not in StartDir. Only the PDF command adds its ending to the offer.
    const QString stem = dir.filePath(U("Ван Ли 16.12.2026"));
    EXPECT_EQ(Offered(Action(*form, "Saveastext1")), stem);
    EXPECT_EQ(Offered(Action(*form, "Saveasbitmap1")), stem);
    EXPECT_EQ(Offered(Action(*form, "SaveasPDF1")), stem + ".pdf");
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(DeclName, WithoutAFileTheFormNamesItselfInTheFolderUsedLast) {
    form->StartDir = SCAN_DIR;
    EXPECT_EQ(Offered(Action(*form, "Saveastext1")), QString()) << "a new, empty form offers no name";
    OpenGuest(QStringLiteral("first.brg"), Guest("ПЕРВЫЙ"));
    // The next guest has no file: his own name is offered, beside the last one's.
    Action(*form, "Nextguest1")->trigger();
    EXPECT_EQ(form->Document.Path(), QString());
    EXPECT_EQ(Offered(Action(*form, "Saveastext1")), dir.path() + u'/') << "no surname yet: the folder alone";
    form->Box(1, 1).SetText(U("Ю"));
    // Box 36 is the first of the given names, so together with box 1 the name becomes "Ю Я".
    form->Box(1, 36).SetText(U("Я"));
    EXPECT_EQ(Offered(Action(*form, "Saveastext1")), dir.filePath(U("Ю Я")));
    EXPECT_EQ(Offered(Action(*form, "Saveasbitmap1")), dir.filePath(U("Ю Я")));
    EXPECT_EQ(Offered(Action(*form, "SaveasPDF1")), dir.filePath(U("Ю Я.pdf")));
}

TEST_F(DeclName, SaveWritesTheFileInPlaceOrAsksForANewForm) {
    const QString path = OpenGuest(QStringLiteral("guest.brg"), Guest("ПЕТРОВ"));
    form->Box(1, 36).SetText(U("П"));
    ASSERT_TRUE(form->Unsaved());
    Action(*form, "Save1")->trigger();
    // The one request is from opening the file, so Save itself asked nothing.
    EXPECT_EQ(ui.FileRequests().size(), 1u) << "no dialog for a form with a file";
    EXPECT_EQ(Bytes(path), EncodeDeclaration(form->GatherDeclaration()));
    EXPECT_FALSE(form->Unsaved());
    EXPECT_TRUE(ui.Shown().empty());
    EXPECT_EQ(Action(*form, "Save1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(Action(*form, "Saveastext1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    // A new guest has no file: Save asks for one, as Save as text does.
    Action(*form, "Nextguest1")->trigger();
    form->Box(1, 1).SetText(U("Н"));
    // Queued for the dialog that Save now has to show; the requests go from one to two.
    ui.QueueFile(dir.filePath("next"));
    Action(*form, "Save1")->trigger();
    EXPECT_EQ(ui.FileRequests().size(), 2u);
    EXPECT_EQ(Bytes(dir.filePath("next.brg")), EncodeDeclaration(form->GatherDeclaration()));
    EXPECT_EQ(form->Document.Path(), dir.filePath("next.brg"));
    EXPECT_NE(Bytes(path), Bytes(dir.filePath("next.brg"))) << "the last guest's file is left alone";
}

TEST_F(DeclName, AFailedSaveInPlaceKeepsTheChangesUnsaved) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    OpenGuest(QStringLiteral("sub/guest.brg"), Guest("ПЕТРОВ"));
    // With its folder gone the file cannot be written in place. The form still has its path, so no
    // dialog is offered, only the error, and the changes must not be marked as saved.
    ASSERT_TRUE(QDir(dir.filePath("sub")).removeRecursively());
    form->Box(1, 36).SetText(U("П"));
    Action(*form, "Save1")->trigger();
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(form->Unsaved());
}

// The unsaved-changes question's Save saves in place too.
TEST_F(DeclName, ClosingWithSaveWritesTheDeclarationsOwnFile) {
    const QString path = OpenGuest(QStringLiteral("guest.brg"), Guest("ПЕТРОВ"));
    form->Box(1, 36).SetText(U("П"));
    ui.QueueAnswer(SaveAnswer::Save);
    // close() returns true only if the window was allowed to close, so the save has succeeded by
    // then.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Bytes(path), EncodeDeclaration(form->GatherDeclaration()));
    EXPECT_EQ(ui.FileRequests().size(), 1u) << "only the open's dialog";
}

// A file that fails part way leaves some of its lines in the cells: that mix is no file's,
// and Save must not write it over the declaration opened before. A file refused before any
// line changes nothing, name included.
TEST_F(DeclName, AFailedOpenThatChangedCellsDropsTheName) {
    const QString first = OpenGuest(QStringLiteral("first.brg"), Guest("ПЕРВЫЙ"));
    // Six bytes, given by length because of the zero byte in the fourth place. The good first line
    // "X" must not be assigned either.
    WriteBytes(dir.filePath("nul.brg"), QByteArray("X\r\n\0\r\n", 6));
    // The form has just been opened and is unchanged, so no answer for a question is needed before
    // the file name.
    ui.QueueFile(dir.filePath("nul.brg"));
    Action(*form, "Opentextfile1")->trigger();
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(form->Document.Path(), first) << "nothing read, nothing changed";
    ui.ClearShown();

    QByteArray cut = "Z\r\nZ\r\n";
    cut += QByteArray(BrgLineReader::kMaxLineBytes + 10, 'x');
    WriteBytes(dir.filePath("cut.brg"), cut);
    ui.QueueFile(dir.filePath("cut.brg"));
    Action(*form, "Opentextfile1")->trigger();
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(form->Box(1, 1).Text(), "Z");
    // The boxes now mix both files. With the old path kept, the Save below would write that mix
    // over first.brg.
    EXPECT_EQ(form->Document.Path(), QString());
    ui.QueueFile(std::nullopt);
    Action(*form, "Save1")->trigger();
    // One request each for first.brg, nul.brg and cut.brg, and the fourth from Save.
    EXPECT_EQ(ui.FileRequests().size(), 4u) << "Save asks for a name";
    EXPECT_EQ(Bytes(first), EncodeDeclaration(Guest("ПЕРВЫЙ")));
}

// Follows one form through its states: a new form, typed in, saved under a name, changed again,
// saved in place, cleared for the next guest, and a file opened. Only the part after the dot tells
// whether there are unsaved cells.
TEST_F(DeclName, TheStatusLineNamesTheFileAndSaysWhenItIsUnsaved) {
    Settle();
    EXPECT_EQ(Status(), "new form");
    Type("a");
    Settle();
    EXPECT_EQ(Status(), U("new form · unsaved"));
    ui.QueueFile(dir.filePath("one"));
    Action(*form, "Saveastext1")->trigger();
    EXPECT_EQ(Status(), "one.brg");
    Type("b");
    Settle();
    EXPECT_EQ(Status(), U("one.brg · unsaved"));
    Action(*form, "Save1")->trigger();
    EXPECT_EQ(Status(), "one.brg");
    Action(*form, "Nextguest1")->trigger();
    EXPECT_EQ(Status(), "new form");
    OpenGuest(QStringLiteral("two.brg"), Guest("ДВА"));
    Settle();
    EXPECT_EQ(Status(), "two.brg");
    EXPECT_EQ(form->windowTitle(), "list_1") << "the title stays the sheet's";
}

TEST_F(DeclName, RecentDeclarationsAreTheLastNineThatExistKeptBetweenRuns) {
    EXPECT_EQ(RecentCaptions(), QStringList{"No recent declarations"});
    for (int i = 1; i <= 11; ++i) {
        // A different digit each time, to tell the files apart later: g11 gets 11 % 10 = 1.
        form->Box(1, 1).SetText(QString::number(i % 10));
        ui.QueueFile(dir.filePath(QStringLiteral("g%1").arg(i)));
        Action(*form, "Saveastext1")->trigger();
    }
    // After eleven saves the list holds g11 down to g3. Opening g5 moves it to the front, and
    // deleting g10 leaves the eight that are expected.
    OpenGuest(QStringLiteral("g5.brg"), Guest("ПЯТЬ"));
    ASSERT_TRUE(QFile::remove(dir.filePath("g10.brg")));
    const QString folder = QDir::toNativeSeparators(dir.path());
    QStringList expected;
    // The number is the entry's place in the menu, with & making it the access key. The folder is
    // put in last, so a percent sign in its path cannot be taken for a place marker.
    for (int i : {5, 11, 9, 8, 7, 6, 4, 3})
        expected << QStringLiteral("&%1 g%2.brg  (%3)").arg(expected.size() + 1).arg(i).arg(folder);
    EXPECT_EQ(RecentCaptions(), expected) << "newest first; a deleted file is not listed";

    // Another run lists them too; choosing one asks about unsaved cells first.
    ScriptedUi ui2;
    // A second window with its own queue of answers; it shares only the stored settings with the
    // first, so its list must come from there.
    auto next = ShownForm(ui2);
    emit Menu(*next, "Recentdeclarations1")->aboutToShow();
    const QList<QAction*> items = Menu(*next, "Recentdeclarations1")->actions();
    ASSERT_EQ(items.size(), expected.size());
    next->Box(1, 1).SetText(U("Ж"));
    items[1]->trigger(); // g11, answered Cancel
    EXPECT_EQ(ui2.TakeSaveQuestions(), 1);
    EXPECT_EQ(next->Document.Path(), QString());
    EXPECT_EQ(next->Box(1, 1).Text(), U("Ж"));
    // The same entry again, this time letting the typed Ж go. The "1" that then appears in box 1
    // was saved into g11 by the loop above.
    ui2.QueueAnswer(SaveAnswer::Discard);
    items[1]->trigger();
    EXPECT_EQ(next->Document.Path(), dir.filePath("g11.brg"));
    EXPECT_EQ(next->Box(1, 1).Text(), "1");
    EXPECT_TRUE(ui2.FileRequests().empty()) << "no dialog";
}

TEST_F(DeclName, ExitClosesAsTheCloseButtonDoesWithItsQuestion) {
    EXPECT_EQ(Action(*form, "Exit1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    form->Box(1, 1).SetText(U("Ж"));
    Action(*form, "Exit1")->trigger(); // Cancel
    EXPECT_EQ(ui.TakeSaveQuestions(), 1);
    EXPECT_TRUE(form->isVisible());
    // Cancel has left the cells unsaved, so Exit asks once more and needs an answer that lets the
    // window close.
    ui.QueueAnswer(SaveAnswer::Discard);
    Action(*form, "Exit1")->trigger();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
