// Save as text and Open text file, through the menu, with answered dialogs.
#include "FileBytes.h"
#include "PieceDevice.h"
#include "Posix.h"
#include "TestSupport.h"

#include "declfile/BrgFormat.h"
#include "declfile/DeclCommands.h"
#include "Errors.h"
#include "files/FileErrors.h"
#include "files/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Drives the menu's save and open commands against real files in a temporary folder, with each
// dialog answered from a queue. Answers must be queued before the action is triggered, because the
// command runs to its end inside trigger(). A declaration is 1309 lines, one for each box, the
// front's 731 before the back's 578, and the tests compare the file's bytes with the boxes in both
// directions. After each open they also look at Document, whose path and saved state decide
// whether a later Save may write over that file.
QByteArray Lines(std::initializer_list<QByteArray> lines) {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// The form is made in SetUp, after ui and dir exist, and as the last member it is destroyed before
// them.
struct DeclFile : ::testing::Test {
    void SetUp() override { form = ShownForm(ui); }
    // The path goes to the dialog as given, and the command adds .brg where it is lacking: "blank"
    // is written as blank.brg, while "again.brg" keeps its name.
    void Save(const QString& path) {
        ui.QueueFile(path);
        Action(*form, "Saveastext1")->trigger();
    }
    // Unsaved cells are asked about first (OpenWithUnsavedChangesAsksFirst); here they go.
    void Open(const QString& path) {
        // Read before the action runs, since opening a file changes the saved state that the check
        // at the end depends on.
        const bool unsaved = !form->Document.Saved();
        if (unsaved)
            ui.QueueAnswer(SaveAnswer::Discard);
        ui.QueueFile(path);
        Action(*form, "Opentextfile1")->trigger();
        // Holds both ways: unsaved cells bring exactly one question, and a saved form brings none.
        EXPECT_EQ(ui.TakeSaveQuestions(), unsaved ? 1 : 0);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Caption and text in one string, so one comparison covers both. Messages add up until
    // ui.ClearShown().
    std::vector<QString> Errors() const {
        std::vector<QString> out;
        for (const auto& m : ui.Shown())
            out.push_back(m.caption + ": " + m.text);
        return out;
    }
    ScriptedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

TEST_F(DeclFile, BlankAndFullFormsRoundTrip) {
    Save(Path("blank"));
    // An empty box still takes a line, so a blank form is 1309 bare line ends and not an empty
    // file.
    QByteArray blank;
    for (int i = 0; i < 1309; ++i)
        blank += "\r\n";
    EXPECT_EQ(Bytes(Path("blank.brg")), blank);

    QByteArray full;
    const QString alphabet = QString::fromUtf8("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ0123456789ABCXYZ");
    // The alphabet has 49 characters, so line i gets character i % 49. The last line is i = 1308,
    // and 1308 % 49 = 34, which is the digit 1 after 33 letters and the 0.
    for (int i = 0; i < 1309; ++i)
        full += EncodeCellText(alphabet.mid(i % alphabet.size(), 1)) + "\r\n";
    WriteBytes(Path("full.brg"), full);
    Open(Path("full.brg"));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front().toStdString();
    EXPECT_EQ(form->Box(1, 1).Text(), QString::fromUtf8("А"));
    EXPECT_EQ(form->Box(2, 578).Text(), alphabet.mid(1308 % alphabet.size(), 1));
    EXPECT_EQ(form->windowTitle(), "list_1");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    EXPECT_EQ(form->CurrentCell, 1);
    Save(Path("again.brg"));
    EXPECT_EQ(Bytes(Path("again.brg")), full) << "a picked .brg name is overwritten, not doubled";
    // One byte for each character plus the two of the line end, Cyrillic letters included; 1309 *
    // 3 = 3927.
    EXPECT_EQ(full.size(), 1309 * 3);
}

// The lines go to the front's boxes although the back is showing, and the front is brought up
// afterwards.
TEST_F(DeclFile, OpenWorksWithTheBackOnShow) {
    Action(*form, "list21")->trigger();
    WriteBytes(Path("a.brg"), Lines({"A", "B", "C"}));
    Open(Path("a.brg"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(form->Box(1, 3).Text(), "C");
    EXPECT_EQ(form->windowTitle(), "list_1");
}

TEST_F(DeclFile, ShortFilesLeaveTheRestAndLongFilesStopAt1309) {
    for (int i = 1; i <= kSheet1Cells; ++i)
        form->Box(1, i).SetText("");
    Action(*form, "list11")->trigger();
    form->Box(1, 2).SetText("old");
    form->Box(1, 5).SetText("keep");
    form->Box(2, 1).SetText("");
    Action(*form, "list11")->trigger();
    // line 1 multi-character, line 2 empty over text, line 3 equal to the cell's text
    form->Box(1, 3).SetText("same");
    // Three lines for boxes 1 to 3. The empty second line is a value too and clears "old", whereas
    // box 5 has no line at all and keeps its text.
    WriteBytes(Path("short.brg"), Lines({"multi", "", "same"}));
    Open(Path("short.brg"));
    EXPECT_EQ(form->Box(1, 1).Text(), "multi");
    EXPECT_EQ(form->Box(1, 2).Text(), "");
    EXPECT_EQ(form->Box(1, 3).Text(), "same");
    EXPECT_EQ(form->Box(1, 5).Text(), "keep");
    // The kept "keep" is not short.brg's: the form is neither that file nor saved.
    EXPECT_EQ(form->Document.Path(), QString());
    EXPECT_FALSE(form->Document.Saved());
    EXPECT_TRUE(form->StatusBar1->currentMessage().startsWith("short.brg is short: 3 of the form's 1309 lines"))
        << form->StatusBar1->currentMessage().toStdString();

    QByteArray longer;
    for (int i = 0; i < 1309; ++i)
        longer += "x\r\n";
    longer += "extra\r\n";
    WriteBytes(Path("long.brg"), longer);
    Open(Path("long.brg"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(form->Box(2, 578).Text(), "x");
    // Each box got a line this time, so "keep" is gone. That is why the path and the saved state
    // are set here, unlike after the short file.
    EXPECT_EQ(form->Box(1, 5).Text(), "x");
    EXPECT_EQ(form->Document.Path(), Path("long.brg"));
    EXPECT_TRUE(form->Document.Saved());
}

// Start with one guest, open another's short file: Save must not write the first guest's
// boxes into the second's file under its name.
TEST_F(DeclFile, AShortFileOverAnotherFormIsNeitherNamedNorSavedAsThatFile) {
    form->Box(1, 1).SetText(QString::fromUtf8("И"));
    form->Box(1, 4).SetText(QString::fromUtf8("Н"));
    // Written through Edits straight to a box of the back, with the front still on show.
    form->Edits.Write({2, 7}, "7", EditKind::Assigned);
    // Saves the form as a.brg, so opening b.brg next asks no question; the form still has to end
    // up unsaved and without a name.
    Save(Path("a"));
    const QByteArray shortFile = Lines({EncodeCellText(QString::fromUtf8("П")), EncodeCellText(QString::fromUtf8("Е")),
                                        EncodeCellText(QString::fromUtf8("Т"))});
    WriteBytes(Path("b.brg"), shortFile);
    Open(Path("b.brg"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(form->Box(1, 4).Text(), QString::fromUtf8("Н")) << "the boxes are kept, as ever";
    EXPECT_EQ(form->Document.Path(), QString());
    EXPECT_FALSE(form->Document.Saved());
    EXPECT_TRUE(form->StatusFile->text().startsWith("new form")) << form->StatusFile->text().toStdString();

    // If Save wrote to b.brg directly, this name would stay unused and c.brg would not exist.
    ui.QueueFile(Path("c"));
    Action(*form, "Save1")->trigger();
    EXPECT_EQ(Bytes(Path("b.brg")), shortFile) << "Save asks for a name instead of writing b.brg";
    EXPECT_TRUE(QFile::exists(Path("c.brg")));

    // Nothing kept from before, the same short file is that file, saved.
    form->ShowUnnamed(Declaration(), nullptr, true);
    // Same three lines, but no box holds text from elsewhere now, so a file shorter than the form
    // may give the form its name.
    Open(Path("b.brg"));
    EXPECT_EQ(form->Document.Path(), Path("b.brg"));
    EXPECT_TRUE(form->Document.Saved());
}

// With no lines there is nothing to assign, yet the open still goes through its last steps: the
// front comes up with the focus on box 1, and the form loses its claim to be saved.
TEST_F(DeclFile, EmptyFileChangesNothingAndShowsNothing) {
    form->Box(1, 4).SetText("q");
    Action(*form, "list21")->trigger();
    WriteBytes(Path("empty.brg"), "");
    Open(Path("empty.brg"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(form->Box(1, 4).Text(), "q");
    EXPECT_EQ(form->windowTitle(), "list_1");
    EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
    // An empty file is no copy of the form before it.
    EXPECT_EQ(form->Document.Path(), QString());
    EXPECT_FALSE(form->Document.Saved());
}

// The line holds the byte values 1 to 255 without the two line-end bytes and 26, so 252 of them
// have to survive decoding and encoding unchanged. The three bytes EF BB BF in front, a UTF-8 mark
// elsewhere, are kept as ordinary text.
TEST_F(DeclFile, BytesAndMegabyteLinesRoundTrip) {
    QByteArray line1;
    for (int b = 1; b <= 255; ++b)
        if (b != '\r' && b != '\n' && b != 26)
            line1 += static_cast<char>(b);
    // 1 << 20 is 1048576 bytes in a single box, which is still within what the reader accepts for
    // a line.
    const QByteArray huge(1 << 20, '\xc6');
    WriteBytes(Path("bytes.brg"), "\xef\xbb\xbf" + line1 + "\r\n" + huge + "\r\n");
    Open(Path("bytes.brg"));
    EXPECT_TRUE(Errors().empty());
    Save(Path("bytes-out"));
    QByteArray expected = "\xef\xbb\xbf" + line1 + "\r\n" + huge + "\r\n";
    // The first two lines are already there, so the count starts at 2 and adds the 1307 empty
    // boxes.
    for (int i = 2; i < 1309; ++i)
        expected += "\r\n";
    EXPECT_EQ(Bytes(Path("bytes-out.brg")), expected);
}

TEST_F(DeclFile, OpenFailuresShowInvalidFile) {
    form->Box(1, 1).SetText("k");
    Action(*form, "list21")->trigger();
    const QString folder = Path("folder.brg");
    QDir().mkdir(folder);
    // /proc/self/mem opens but fails on the first read, even for root.
    for (const QString& path : {Path("missing.brg"), folder, QString("/proc/self/mem")}) {
        ui.ClearShown();
        // The form stays unsaved after each failure, so Open's own check expects the question
        // again in every round.
        Open(path);
        ASSERT_EQ(Errors(), std::vector<QString>{"Error: Invalid file!!!!"}) << path.toStdString();
        EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
        EXPECT_EQ(form->Box(1, 1).Text(), "k");
        // The memory file is left out because it does open; its failure comes only with the first
        // read.
        if (path != "/proc/self/mem")
            EXPECT_EQ(form->windowTitle(), "list_2") << "a file that cannot be opened leaves the sheet on show";
    }
}

// A picture picked by mistake: its bytes reach no box, and the form stays unsaved, so the
// next Open still asks before replacing it.
TEST_F(DeclFile, FileWithANulByteIsRefusedAndNothingChanges) {
    Type("ab");
    const Declaration before = form->GatherDeclaration();
    const QString picture = Path("photo.png");
    // The length is given because the data holds zero bytes, at which a plain C string would end:
    // 8 bytes of PNG signature, 4 of length, 4 of "IHDR".
    WriteBytes(picture, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString late = Path("late.brg");
    // Here the zero byte comes after two good lines. X and Y must not reach the boxes either, so
    // the file has to be refused before the first line is assigned.
    WriteBytes(late, Lines({"X", "Y"}) + QByteArray("\x1a\0", 2));
    for (const QString& path : {picture, late}) {
        ui.ClearShown();
        Open(path);
        EXPECT_EQ(Errors(), std::vector<QString>{"Error: Invalid file!!!!"}) << path.toStdString();
        EXPECT_TRUE(form->GatherDeclaration() == before) << path.toStdString();
        EXPECT_FALSE(form->Document.Saved()) << path.toStdString();
    }
}

// The writer's last guard: a box holding a line end (only the program can put one there)
// makes Save as text fail with the box named, and the old file stays.
TEST_F(DeclFile, SaveRefusesCellsThatWouldNotReadBack) {
    const QString target = Path("kept.brg");
    WriteBytes(target, "old contents\r\n");
    // Written out, "3\n1" would read back as two lines and push each later box one place on.
    form->Edits.Write({2, 501}, "3\n1", EditKind::Assigned);
    Save(target);
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_TRUE(ui.Shown()[0].text.contains("Box 501 of list_2")) << ui.Shown()[0].text.toStdString();
    EXPECT_EQ(Bytes(target), "old contents\r\n");
    // A refused save leaves no half-written or temporary file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.brg"});
}

TEST_F(DeclFile, ReadErrorPartWayKeepsWhatWasAssigned) {
    QByteArray data;
    for (int i = 0; i < 100000; ++i)
        data += "ab\r\n";
    // Each line is 4 bytes, so the device fails after 4000 bytes, or 1000 lines: 731 fill the
    // front and the other 269 reach the back. Box 269 is thus the last one filled and 270 stays
    // empty.
    PieceDevice device(data, 1 << 16, 1000 * 4); // a thousand lines, then the device fails
    // Called directly, as the device is no file a dialog could name; the error reaches the test as
    // an exception instead of a message box.
    EXPECT_ANY_THROW(OpenDeclaration(*form, device, "part.brg", nullptr));
    EXPECT_EQ(form->Box(1, 1).Text(), "ab");
    EXPECT_EQ(form->Box(1, 731).Text(), "ab");
    EXPECT_EQ(form->Box(2, 269).Text(), "ab");
    EXPECT_EQ(form->Box(2, 270).Text(), "") << "lines past the failure never arrive";
    EXPECT_EQ(form->windowTitle(), "list_2") << "it failed among the back's lines";
    EXPECT_EQ(form->Document.Path(), QString());
    EXPECT_FALSE(form->Document.Saved());
}

TEST_F(DeclFile, SaveFailuresShowTheFileErrorAndKeepTheOldFile) {
    // The folder carries the name the command arrives at after adding .brg, so the save meets a
    // folder where its file should go.
    const QString folderTarget = Path("taken");
    QDir().mkdir(folderTarget + ".brg");
    const struct {
        QString chosen, box;
    } cases[] = {
        {Path("no/such/folder/form"), "Invalid filename."},
        {folderTarget, "File access denied."},
    };
    for (const auto& c : cases) {
        ui.ClearShown();
        Save(c.chosen);
        ASSERT_EQ(ui.Shown().size(), 1u) << c.chosen.toStdString();
        EXPECT_EQ(ui.Shown()[0].text, c.box);
        EXPECT_EQ(ui.Shown()[0].caption, QCoreApplication::applicationName());
        EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
    }
    EXPECT_TRUE(QFileInfo(folderTarget + ".brg").isDir());
}

// Permission bits stop nothing for root, so the read-only case runs as nobody.
TEST_F(DeclFile, ReadOnlyTargetIsRefusedAndStaysIntact) {
    const QString target = Path("ro.brg");
    WriteBytes(target, "old contents\r\n");
    // The folder is opened to everyone, so a refusal can come only from the file's own mode.
    // Replacing a file by renaming needs no right to the file itself, only to its folder, so a
    // save made that way would get past mode 0444.
    SetMode(dir.path(), 0777);
    SetMode(target, 0444);
    // The outcome comes back as a number: 0 for the expected refusal, 1 if the save went through,
    // 2 for an error with another message.
    EXPECT_EQ(RunAsNobody([&] {
                  try {
                      SaveTextFile(target, "new\r\n");
                  } catch (const EInOutError& e) {
                      return e.Message() == "File access denied" ? 0 : 2;
                  }
                  return 1;
              }),
              0);
    EXPECT_EQ(Bytes(target), "old contents\r\n");
}

TEST_F(DeclFile, CancelChangesNothing) {
    form->Box(1, 1).SetText("z");
    // A wrong filter set beforehand shows that the command puts in its own each time, even if the
    // dialog is then cancelled.
    form->SD1.Filter = "something else";
    ui.QueueFile(std::nullopt);
    Action(*form, "Saveastext1")->trigger();
    EXPECT_EQ(form->SD1.Filter, "Declarations files (*.brg)|*.BRG");
    // Discard alone clears nothing: the cells are replaced only once a file is chosen, so
    // cancelling the second dialog leaves "z" in place.
    ui.QueueAnswer(SaveAnswer::Discard);
    ui.QueueFile(std::nullopt);
    Action(*form, "Opentextfile1")->trigger();
    EXPECT_EQ(ui.TakeSaveQuestions(), 1);
    EXPECT_EQ(form->Box(1, 1).Text(), "z");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A cancelled step anywhere keeps the window, first at the question and then at the file dialog.
// The cells are still unsaved each time, so the same form can be closed three times and asks
// again.
TEST_F(DeclFile, ClosingWithUnsavedChangesAsksFirst) {
    form->close();
    EXPECT_FALSE(form->isVisible()) << "nothing changed, nothing asked";
    EXPECT_TRUE(ui.Shown().empty());

    form = ShownForm(ui);
    Type("abc");
    ui.QueueAnswer(SaveAnswer::Cancel);
    form->close();
    EXPECT_TRUE(form->isVisible());
    ui.QueueAnswer(SaveAnswer::Save);
    ui.QueueFile(std::nullopt);
    form->close();
    EXPECT_TRUE(form->isVisible()) << "a cancelled save keeps the window";
    ui.QueueAnswer(SaveAnswer::Save);
    ui.QueueFile(Path("closing"));
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Bytes(Path("closing.brg")).startsWith("A\r\nB\r\nC\r\n"));

    // A fresh form, because the last one has been saved and closed and would ask nothing.
    form = ShownForm(ui);
    Type("d");
    ui.QueueAnswer(SaveAnswer::Discard);
    form->close();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
