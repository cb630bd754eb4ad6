// brg-form's command line: what it asks for, the file it opens at start through the window,
// --help and --version of the program itself, and where the window places itself.
#include "CommandLine.h"
#include "TestSupport.h"
#include "platform/WindowManager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Checks how the program starts, from the argument list to the window. ParseStartArguments sorts
// the arguments into a StartRequest, whose files need not exist at that point; OpenStartFiles then
// carries the request out on a form and reports through the scripted ui. The StartFile tests
// therefore read the outcome from the boxes, the messages shown and the number of questions asked.
// The built program is also run as a process for its exit codes and output, and the choice of
// window placement is checked as a table.
TEST(StartArguments, TheFirstFileIsOpenedAndTheRestNamed) {
    // After "--" each argument is a file name, so -odd.brg is the file to open and --version
    // merely a second file. Asking for help does not drop the file named beside it, while an
    // unknown option leaves the file empty.
    const struct {
        QStringList args;
        QString file;
        QStringList notOpened;
        bool help, version, error;
    } cases[] = {
        {{}, "", {}, false, false, false},
        {{"anna.brg"}, "anna.brg", {}, false, false, false},
        {{"anna.brg", "b/boris.brg", "c.brg"}, "anna.brg", {"b/boris.brg", "c.brg"}, false, false, false},
        {{"--", "-odd.brg", "--version"}, "-odd.brg", {"--version"}, false, false, false},
        {{"--version"}, "", {}, false, true, false},
        {{"-h", "anna.brg"}, "anna.brg", {}, true, false, false},
        {{"--help"}, "", {}, true, false, false},
        {{"--print", "anna.brg"}, "", {}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StartRequest r = ParseStartArguments(c.args);
        EXPECT_EQ(r.file, c.file);
        EXPECT_EQ(r.notOpened, c.notOpened);
        EXPECT_EQ(r.help, c.help);
        EXPECT_EQ(r.version, c.version);
        // The table says only whether there is an error; the wording is checked once, after the
        // loop.
        EXPECT_EQ(!r.error.isEmpty(), c.error) << r.error.toStdString();
    }
    EXPECT_EQ(ParseStartArguments({"--print"}).error, "Unknown option 'print'.");
}

// The members are built in this order and destroyed in reverse: ui has to exist before ShownForm
// takes it, and it outlives the form.
class StartFile : public ::testing::Test {
protected:
    ScriptedUi ui;
    std::unique_ptr<TForm1> form = ShownForm(ui);
    QTemporaryDir dir;

    // A declaration with a text in the first and last cell of each sheet.
    QString Declaration(const QString& name) {
        QByteArray bytes;
        for (int line = 1; line <= kSheet1Cells + kSheet2Cells; ++line)
            bytes += QByteArray(line == 1 || line == kSheet1Cells + 1 ? "\xc6" : line == kSheet1Cells || line == 1309 ? "7" : "") +
                     "\r\n";
        QFile file(dir.filePath(name));
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
        // QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The four boxes at the ends of the sheets: one line lost or added on the way would shift at
    // least one of them.
    QStringList Texts() const {
        return {form->Box(1, 1).Text(), form->Box(1, kSheet1Cells).Text(), form->Box(2, 1).Text(),
                form->Box(2, kSheet2Cells).Text()};
    }
};

TEST_F(StartFile, TheFileNamedIsOpenedAsOpenTextFileOpensIt) {
    OpenStartFiles(*form, ui, ParseStartArguments({Declaration("anna.brg")}));
    EXPECT_EQ(Texts(), (QStringList{QString::fromUtf8("Ж"), "7", QString::fromUtf8("Ж"), "7"}));
    EXPECT_TRUE(ui.Shown().empty());
    // The last lines read belong to the back, yet the front is on show once the file is open.
    EXPECT_EQ(form->SheetOnShow(), 1);
    EXPECT_TRUE(form->Document.Saved());
    EXPECT_TRUE(ui.FileRequests().empty()) << "no dialog was shown";
}

TEST_F(StartFile, MoreFilesOpenTheFirstAndNameTheOthers) {
    const QString first = Declaration("anna.brg");
    // Neither boris.brg nor vera.brg exists. Trying to open them would bring error boxes, so the
    // single notice below also shows that they were left untouched.
    OpenStartFiles(*form, ui, ParseStartArguments({first, "boris.brg", dir.filePath("vera.brg")}));
    EXPECT_EQ(Texts()[0], QString::fromUtf8("Ж"));
    ASSERT_EQ(ui.Shown().size(), 1u);
    const ShownMessage& notice = ui.Shown()[0];
    EXPECT_EQ(notice.icon, MsgIcon::Information);
    EXPECT_EQ(notice.caption, QCoreApplication::applicationName());
    EXPECT_TRUE(notice.text.contains("\nboris.brg\n" + dir.filePath("vera.brg"))) << notice.text.toStdString();
    // The notice does contain the folder, as part of vera.brg's path, so only the bare file name
    // can show that the opened file is not listed.
    EXPECT_FALSE(notice.text.contains("anna.brg"));
}

// A double-click on a file after a crash: the restored (or typed) cells are not replaced
// unasked, and with Cancel the window says which file it left.
TEST_F(StartFile, UnsavedCellsAreAskedAboutFirst) {
    const QString file = Declaration("anna.brg");
    const struct {
        const char* what;
        SaveAnswer answer;
        bool opened;
    } cases[] = {
        {"cancel keeps the cells", SaveAnswer::Cancel, false},
        {"discard opens the file", SaveAnswer::Discard, true},
        {"save, then open", SaveAnswer::Save, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The new form is made before the old one is destroyed by the assignment, so messages are
        // cleared only after this line.
        form = ShownForm(ui);
        ui.ClearShown();
        Type("ab");
        ui.QueueAnswer(c.answer);
        // The typed form has no file yet, so saving it asks for a name as well. The other two
        // answers lead to no file dialog and must not leave a name queued for the next round.
        if (c.answer == SaveAnswer::Save)
            ui.QueueFile(dir.filePath("kept"));
        OpenStartFiles(*form, ui, ParseStartArguments({file}));
        // The count starts afresh with each call, which is why it is 1 in every round and not 1,
        // 2, 3.
        EXPECT_EQ(ui.TakeSaveQuestions(), 1);
        EXPECT_EQ(Texts()[0], c.opened ? QString::fromUtf8("Ж") : QString("A"));
        // An opened file counts as saved straight away; after Cancel the typed cells are still
        // there and still unsaved.
        EXPECT_EQ(form->Document.Saved(), c.opened);
        if (c.opened) {
            EXPECT_TRUE(ui.Shown().empty());
        } else {
            ASSERT_EQ(ui.Shown().size(), 1u);
            EXPECT_EQ(ui.Shown()[0].text, KeptCellsNotice(file));
            EXPECT_TRUE(ui.Shown()[0].text.contains(file)) << ui.Shown()[0].text.toStdString();
        }
    }
}

// A file that cannot be opened gets Open text file's box; the empty form stays as it was.
TEST_F(StartFile, AnUnusableFileGetsTheInvalidFileBox) {
    QDir(dir.path()).mkdir("folder.brg");
    // Three ways to be unusable: no such file, a folder, and a device that opens but delivers zero
    // bytes without end. Reading the last one to its end would never finish, so it has to be
    // refused before that.
    for (const QString& path : {dir.filePath("missing.brg"), dir.filePath("folder.brg"), QString("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        ui.ClearShown();
        OpenStartFiles(*form, ui, ParseStartArguments({path}));
        ASSERT_EQ(ui.Shown().size(), 1u);
        EXPECT_EQ(ui.Shown()[0].caption, "Error");
        EXPECT_EQ(ui.Shown()[0].text, "Invalid file!!!!");
        EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Error);
        EXPECT_EQ(Texts(), QStringList(4, QString()));
    }
}

// The program itself, in an environment of its own and without a display.
QProcess& RunForm(QProcess& process, const QStringList& args, const QTemporaryDir& home) {
    // A default QProcessEnvironment is empty, so DISPLAY, WAYLAND_DISPLAY and Qt's own variables
    // do not reach the program unless inserted here.
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", home.path());
    // With these under the temporary home, settings or cache files written by the program would
    // turn up there, where the caller can look for them.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.insert(name, home.filePath(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BRG_FORM_EXE), args);
    // The limit is in milliseconds. A program that could not be started fails here too, since
    // waitForFinished then returns false.
    EXPECT_TRUE(process.waitForFinished(60000));
    return process;
}

TEST(FormProgram, HelpAndVersionNeedNoDisplay) {
    QTemporaryDir home;
    QProcess version;
    RunForm(version, {"--version"}, home);
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_EQ(version.readAllStandardOutput(), QByteArray("brg-form " BRG_VERSION "\n"));
    QProcess help;
    RunForm(help, {"--help"}, home);
    EXPECT_EQ(help.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith("Usage: ") && text.contains("[FILE.brg...]") && text.contains("--version"))
        << text.toStdString();
    QProcess wrong;
    // The unknown option wins over --help: exit code 2 and a message on standard error instead of
    // the usage text and 0.
    RunForm(wrong, {"--bitmaps", "--help"}, home);
    EXPECT_EQ(wrong.exitCode(), 2);
    EXPECT_EQ(wrong.readAllStandardError(), "brg-form: Unknown option 'bitmaps'.\n");
    // Checked after all three runs, so it covers the failing one as well.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "nothing written to the home folder";
}

TEST(WindowPlacement, AWindowManagerMaximisesAndNoneLeavesItToTheWindow) {
    // The window manager flag makes the difference for xcb, which appears with both values; the
    // Wayland and Windows rows maximise although it is false.
    const struct {
        const char* platform;
        bool x11WindowManager;
        Placement placement;
    } cases[] = {
        {"xcb", true, Placement::Maximise},         {"xcb", false, Placement::CoverWorkArea},
        {"wayland", false, Placement::Maximise},    {"wayland-egl", false, Placement::Maximise},
        {"offscreen", false, Placement::CoverWorkArea}, {"minimal", false, Placement::CoverWorkArea},
        {"windows", false, Placement::Maximise},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePlacement(c.platform, c.x11WindowManager), c.placement) << c.platform;
    // The table passes names in by hand; this asks about the platform the tests are really running
    // on.
    EXPECT_EQ(PlacementHere(), Placement::CoverWorkArea) << "the tests' offscreen screen";
    EXPECT_FALSE(X11WindowManagerRuns());
}

} // namespace
