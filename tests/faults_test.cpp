// Faults from outside the program: a disk that fills, a folder that turns read-only, names
// that are folders, FIFOs or devices, a scan that goes away, an absurdly long line. Each
// must end in a clear message, leave every earlier file as it was, and leave the window
// ready for the next command.
#include "FileBytes.h"
#include "Posix.h"
#include "TestSupport.h"
#include "declfile/BrgFormat.h"
#include "Errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <cstdio>

namespace {

// Files of a folder, hidden ones included, so a left-over temporary file shows.
QStringList Listing(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class Faults : public ::testing::Test {
protected:
    ScriptedUi ui;
    std::unique_ptr<TForm1> form = ShownForm(ui);
    QTemporaryDir start; // the start-up folder, with the scans
    QTemporaryDir out;

    void SetUp() override {
        for (const char* name : {"1.bmp", "2.bmp"})
            ASSERT_TRUE(QFile::copy(QDir(SCAN_DIR).filePath(name), start.filePath(name)));
        form->StartDir = start.path();
    }
    void SaveText(const QString& chosen) {
        ui.QueueFile(chosen);
        Action(*form, "Saveastext1")->trigger();
    }
    void SaveBitmap(const QString& chosen) {
        ui.QueueFile(chosen);
        Action(*form, "Saveasbitmap1")->trigger();
    }
    // Unsaved cells are asked about first (OpenWithUnsavedChangesAsksFirst); here they go.
    void Open(const QString& path) {
        const bool unsaved = !form->Document.Saved();
        if (unsaved)
            ui.QueueAnswer(SaveAnswer::Discard);
        ui.QueueFile(path);
        Action(*form, "Opentextfile1")->trigger();
        EXPECT_EQ(ui.TakeSaveQuestions(), unsaved ? 1 : 0);
    }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& m : ui.Shown())
            texts << m.text;
        return texts;
    }
    // A command that works: the window is still fit for use after whatever came before.
    void ExpectOpenWorks(const QByteArray& firstLine = "Q") {
        ui.ClearShown();
        const QString good = out.filePath("good.brg");
        WriteBytes(good, firstLine + "\r\n");
        Open(good);
        EXPECT_EQ(Messages(), QStringList());
        EXPECT_EQ(form->Box(1, 1).Text(), QString::fromLatin1(firstLine));
        EXPECT_EQ(form->windowTitle(), "list_1");
        EXPECT_EQ(form->FocusedBox(), (CellRef{1, 1}));
        QFile::remove(good);
    }
};

TEST_F(Faults, ADiskThatFillsWhileSavingKeepsTheEarlierFiles) {
    const struct {
        const char* command;
        QString chosen;
        QStringList files;
        long long room; // bytes that still fit: part of the new file, never all of it
        QString message;
    } cases[] = {
        {"Save as text", out.filePath("form"), {"form.brg"}, 3000, "I/O error 27."},
        {"Save as bitmap", out.filePath("form"), {"form_1.bmp", "form_2.bmp"}, 1 << 20, "Stream write error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const bool text = QString(c.command) == "Save as text";
        auto save = [&] { text ? SaveText(c.chosen) : SaveBitmap(c.chosen); };
        form->Box(1, 5).SetText("A");
        save();
        ASSERT_EQ(Messages(), QStringList());
        std::vector<QByteArray> earlier;
        for (const QString& f : c.files)
            earlier.push_back(Bytes(out.filePath(f)));
        const QStringList listing = Listing(out.path());

        // Enough text that the declaration outgrows the room left.
        for (int n = 1; n <= 731; ++n)
            form->Box(1, n).SetText("Ж");
        Action(*form, "list11")->trigger();
        {
            FileSizeLimit full(c.room);
            ASSERT_TRUE(full.Ok());
            save();
        }
        EXPECT_EQ(Messages(), QStringList{c.message});
        for (size_t i = 0; i < earlier.size(); ++i)
            EXPECT_EQ(Bytes(out.filePath(c.files[int(i)])), earlier[i]) << c.files[int(i)].toStdString();
        EXPECT_EQ(Listing(out.path()), listing) << "no partial or temporary file is left";

        // With room again the same command saves the new contents.
        ui.ClearShown();
        save();
        EXPECT_EQ(Messages(), QStringList());
        EXPECT_NE(Bytes(out.filePath(c.files[0])), earlier[0]);
        if (text)
            EXPECT_TRUE(Bytes(out.filePath("form.brg")).startsWith("\xc6\r\n\xc6\r\n"));
        ui.ClearShown();
    }
    ExpectOpenWorks();
}

// Permission bits stop nothing for root, so the saves run in a child as nobody; the child
// drives the whole window and reports the first step that went wrong as its exit status.
TEST_F(Faults, AFolderThatBecomesReadOnlyRefusesTheSaveAndKeepsTheFiles) {
    const QString docs = out.filePath("docs");
    ASSERT_TRUE(QDir().mkdir(docs));
    for (const QString& path : {out.path(), start.path()})
        SetMode(path, 0755);
    for (const char* scan : {"1.bmp", "2.bmp"})
        SetMode(start.filePath(scan), 0644);
    if (RunningAsRoot())
        ASSERT_TRUE(GiveToNobody(docs));

    const int failedStep = RunAsNobody([&] {
        const auto fail = [](int step, const QString& why) {
            std::fprintf(stderr, "step %d: %s\n", step, qPrintable(why));
            return step;
        };
        const QString chosen = QDir(docs).filePath("form");
        form->Box(1, 1).SetText("A");
        SaveText(chosen);
        SaveBitmap(chosen);
        if (!Messages().isEmpty())
            return fail(1, Messages().join('|'));
        const QStringList names{"form.brg", "form_1.bmp", "form_2.bmp"};
        std::vector<QByteArray> before;
        for (const QString& n : names)
            before.push_back(Bytes(QDir(docs).filePath(n)));

        SetMode(docs, 0555);
        form->Box(1, 1).SetText("B");
        SaveText(chosen);
        SaveBitmap(chosen);
        const QStringList shown = Messages();
        if (shown.size() != 2 || shown[0] != "File access denied." ||
            !shown[1].startsWith(QString("Cannot create file \"%1_1.bmp\". ").arg(chosen)))
            return fail(2, shown.join('|'));
        for (size_t i = 0; i < before.size(); ++i)
            if (Bytes(QDir(docs).filePath(names[int(i)])) != before[i])
                return fail(3, names[int(i)] + " changed");
        if (Listing(docs) != names)
            return fail(4, Listing(docs).join(' '));

        SetMode(docs, 0755);
        ui.ClearShown();
        SaveText(chosen);
        if (!Messages().isEmpty() || !Bytes(chosen + ".brg").startsWith("B\r\n"))
            return fail(5, Messages().join('|'));
        return 0;
    });
    EXPECT_EQ(failedStep, 0) << "the step that failed (-1: crashed or hung); its reason is on stderr";
}

TEST_F(Faults, ATargetThatIsAFolderIsRefusedAndStays) {
    const struct {
        const char* name;
        bool text;
        QString folder;         // the name the save would write, made a folder beforehand
        QStringList written;    // what the command still writes beside it
        QString messageStart;
    } cases[] = {
        {"declaration", true, "a.brg", {}, "File access denied."},
        {"sheet 1 picture", false, "b_1.bmp", {}, QString("Cannot create file \"%1\". ").arg(out.filePath("b_1.bmp"))},
        {"sheet 2 picture", false, "c_2.bmp", {"c_1.bmp"}, QString("Cannot create file \"%1\". ").arg(out.filePath("c_2.bmp"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearShown();
        const QString folder = out.filePath(c.folder);
        ASSERT_TRUE(QDir().mkdir(folder));
        WriteBytes(QDir(folder).filePath("inside"), "kept");
        const QString chosen = out.filePath(c.folder.left(1));
        c.text ? SaveText(chosen) : SaveBitmap(chosen);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].startsWith(c.messageStart)) << Messages()[0].toStdString();
        EXPECT_EQ(Bytes(QDir(folder).filePath("inside")), "kept");
        EXPECT_EQ(Listing(folder), QStringList{"inside"});
        for (const QString& w : c.written)
            EXPECT_EQ(Bytes(out.filePath(w)).left(2), "BM") << w.toStdString();
    }
    // Every other name still saves.
    ui.ClearShown();
    SaveText(out.filePath("d"));
    SaveBitmap(out.filePath("d"));
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(Listing(out.path()), (QStringList{"a.brg", "b_1.bmp", "c_1.bmp", "c_2.bmp", "d.brg", "d_1.bmp", "d_2.bmp"}));
}

// Sheet 1's scan is read before the dialog, sheet 2's after it: whatever sheet 2's scan has
// become by then is reported, and the first picture, already written, stays.
TEST_F(Faults, ASecondScanThatVanishedAfterTheDialogIsReported) {
    const QString scan2 = start.filePath("2.bmp");
    const QByteArray good2 = Bytes(scan2);
    const struct {
        const char* name;
        std::function<void()> spoil;
        QString message; // the start of it
    } cases[] = {
        // Deleted, it would be drawn by the program; a link that loops is there but unusable.
        {"replaced by a link that loops", [&] { QFile::remove(scan2); QFile::link(scan2, scan2); },
         QString("Cannot open file \"%1\". ").arg(scan2)},
        {"cut short by a copy in progress", [&] { QFile::remove(scan2); WriteBytes(scan2, good2.left(good2.size() / 2)); },
         "Bitmap image is not valid."},
        {"replaced by a folder", [&] { QFile::remove(scan2); QDir().mkdir(scan2); },
         QString("Cannot open file \"%1\". ").arg(scan2)},
    };
    SaveBitmap(out.filePath("ref"));
    const QByteArray ref1 = Bytes(out.filePath("ref_1.bmp"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ClearShown();
        c.spoil();
        SaveBitmap(out.filePath("form"));
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].startsWith(c.message)) << Messages()[0].toStdString();
        EXPECT_EQ(Bytes(out.filePath("form_1.bmp")), ref1);
        EXPECT_FALSE(QFile::exists(out.filePath("form_2.bmp")));

        // The scan back in place, the same command works.
        QDir(scan2).removeRecursively();
        QFile::remove(scan2);
        WriteBytes(scan2, good2);
        ui.ClearShown();
        SaveBitmap(out.filePath("again"));
        EXPECT_EQ(Messages(), QStringList());
        EXPECT_EQ(Bytes(out.filePath("again_2.bmp")), good2);
        QFile::remove(out.filePath("form_1.bmp"));
    }
}

// A FIFO would wait for a writer for ever and a device never ends: neither is a declaration.
TEST_F(Faults, AFifoOrADeviceIsRefusedAtOnce) {
    const QString fifo = out.filePath("pipe.brg");
    ASSERT_TRUE(MakeFifo(fifo));
    form->Box(1, 2).SetText("k");
    Action(*form, "list21")->trigger();
    for (const QString& path : {fifo, QString("/dev/zero"), QString("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        ui.ClearShown();
        {
            const Watchdog watchdog(60);
            Open(path);
        }
        EXPECT_EQ(Messages(), QStringList{"Invalid file!!!!"});
        EXPECT_EQ(form->Box(1, 2).Text(), "k");
        EXPECT_EQ(form->windowTitle(), "list_2") << "nothing happens before the file is known to be one";
    }
    ExpectOpenWorks();
    EXPECT_EQ(form->Box(1, 2).Text(), "k");
}

TEST_F(Faults, AFirstLineOf64MiBIsRefusedAndChangesNothing) {
    const QString path = out.filePath("long.brg");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray mebibyte(1 << 20, '\xc6');
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(f.write(mebibyte), mebibyte.size());
        f.write("\r\nB\r\n");
    }
    form->Box(1, 1).SetText("x");
    form->Box(1, 2).SetText("y");
    Open(path);
    EXPECT_EQ(Messages(), QStringList{"Invalid file!!!!"});
    EXPECT_EQ(form->Box(1, 1).Text(), "x");
    EXPECT_EQ(form->Box(1, 2).Text(), "y");
    ExpectOpenWorks();
}

} // namespace

namespace {

// The reader gives up on a line as soon as it is longer than any cell could take, however
// the line ends, and reads lines up to that length whole.
TEST(FaultsReader, LinesPastTheLimitAreRefusedWithoutReadingOn) {
    constexpr qsizetype limit = BrgLineReader::kMaxLineBytes;
    const struct {
        const char* name;
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"at the limit", QByteArray(limit, 'A') + "\r\nB\r\n", false},
        {"at the limit, CRs not counted", QByteArray(limit, 'A') + QByteArray(100, '\r') + "\nB\r\n", false},
        {"one byte over", QByteArray(limit + 1, 'A') + "\r\nB\r\n", true},
        {"over, last line without an end", QByteArray(limit + 1, 'A'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer device;
        device.setData(c.bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        BrgLineReader reader(device);
        ASSERT_FALSE(reader.AtEnd());
        if (c.refused) {
            EXPECT_THROW((void)reader.ReadLine(), EReadError);
            EXPECT_LE(device.pos(), limit + (1 << 16) + 1) << "stops within a buffer of the limit";
            continue;
        }
        EXPECT_EQ(reader.ReadLine().size(), limit);
        EXPECT_EQ(reader.ReadLine(), "B");
        EXPECT_TRUE(reader.AtEnd());
    }
}

} // namespace
