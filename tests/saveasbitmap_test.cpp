// File > Save as bitmap end to end: the dialog answered ahead, the scans of the build in
// a start-up folder of the test's own, the files written checked byte by byte.
#include "FileBytes.h"
#include "SheetChecks.h"
#include "TestSupport.h"
#include "output/Bmp.h"
#include "Errors.h"
#include "Posix.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// The bounding box of the pixels in which two pictures of one size differ.
QRect Difference(const bmp::Image& a, const bmp::Image& b) {
    QRect box;
    for (int y = 0; y < a.height; ++y) {
        if (std::equal(a.Row(y), a.Row(y) + a.Stride(), b.Row(y)))
            continue;
        for (int x = 0; x < a.width; ++x)
            if (a.Value(x, y) != b.Value(x, y))
                box = box.united(QRect(x, y, 1, 1));
    }
    return box;
}

QRect Doubled(const CellRect& r) { return {2 * r.Left, 2 * r.Top, 2 * (r.Right - r.Left), 2 * (r.Bottom - r.Top)}; }

// A letter put into a cell without the typing path's focus moves.
void Put(TForm1& form, int sheet, int index, const QString& text) {
    (void)form.Edits.Write(CellRef{sheet, index}, text, EditKind::Assigned);
}

class SaveAsBitmap : public ::testing::Test {
protected:
    ScriptedUi ui;
    std::unique_ptr<TForm1> form = ShownForm(ui);
    QTemporaryDir start;
    QTemporaryDir out;

    void SetUp() override {
        for (const char* name : {"1.bmp", "2.bmp"})
            ASSERT_TRUE(QFile::copy(QDir(SCAN_DIR).filePath(name), start.filePath(name)));
        form->StartDir = start.path();
    }
    void Save(std::optional<QString> answer) {
        ui.QueueFile(std::move(answer));
        form->RunCommand([&] { form->Saveasbitmap1Click(nullptr); });
    }
    QStringList Written() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden); }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& m : ui.Shown())
            texts << m.text;
        return texts;
    }
};

TEST_F(SaveAsBitmap, EmptyCellsWriteBothScansUnchanged) {
    Save(out.filePath("form"));
    EXPECT_EQ(form->SD1.Filter, "Two bitmaps files (*.bmp)|*.BMP");
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(Written(), (QStringList{"form_1.bmp", "form_2.bmp"}));
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "Pictures written: " + QDir::toNativeSeparators(out.filePath("form_1.bmp")) + ", form_2.bmp");
    EXPECT_EQ(Bytes(out.filePath("form_1.bmp")), Bytes(start.filePath("1.bmp")));
    EXPECT_EQ(Bytes(out.filePath("form_2.bmp")), Bytes(start.filePath("2.bmp")));
}

TEST_F(SaveAsBitmap, TheSuffixesGoAfterTheNameAsChosen) {
    const struct {
        const char* chosen;
        QStringList written;
    } cases[] = {
        {"form", {"form_1.bmp", "form_2.bmp"}},
        {"form.bmp", {"form.bmp_1.bmp", "form.bmp_2.bmp"}},
        {"form_1.bmp", {"form_1.bmp_1.bmp", "form_1.bmp_2.bmp"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        Save(dir.filePath(c.chosen));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), c.written) << c.chosen;
    }
    EXPECT_EQ(Messages(), QStringList());
}

// Both sheets are drawn from their own cells whichever is on show, and the command leaves
// the window as it found it.
TEST_F(SaveAsBitmap, LettersOfBothSheetsLandInTheirBoxes) {
    const bmp::Image scan1 = bmp::ReadFile(start.filePath("1.bmp"));
    const bmp::Image scan2 = bmp::ReadFile(start.filePath("2.bmp"));
    for (const int onShow : {1, 2}) {
        if (onShow == 2)
            form->list21Click(nullptr);
        Put(*form, 1, 1, "Ж");
        Put(*form, 2, kSheet2Cells, "9");
        const int currentBefore = form->CurrentCell;
        Save(out.filePath("form"));
        EXPECT_EQ(Messages(), QStringList());
        EXPECT_EQ(form->SheetOnShow(), onShow);
        EXPECT_EQ(form->CurrentCell, currentBefore);

        const QRect cell1 = Difference(scan1, bmp::ReadFile(out.filePath("form_1.bmp")));
        EXPECT_FALSE(cell1.isEmpty());
        EXPECT_TRUE(QRect(298, 538, 44, 56).contains(cell1)) << "sheet on show " << onShow;
        const QRect last = Difference(scan2, bmp::ReadFile(out.filePath("form_2.bmp")));
        EXPECT_FALSE(last.isEmpty());
        EXPECT_TRUE(Doubled(form->Sheet2Rects[kSheet2Cells]).contains(last)) << "sheet on show " << onShow;
    }
}

// After Save as text of guest1.brg the pictures are offered as guest1_1.bmp and _2.bmp.
TEST_F(SaveAsBitmap, TheDeclarationsNameIsOfferedWithoutItsEnding) {
    Save(out.filePath("first"));
    ui.QueueFile(out.filePath("guest1"));
    form->RunCommand([&] { form->Saveastext1Click(nullptr); });
    ASSERT_TRUE(QFile::exists(out.filePath("guest1.brg")));
    Save(std::nullopt);
    ASSERT_FALSE(ui.FileRequests().empty());
    EXPECT_EQ(ui.FileRequests().back().fileName, out.filePath("guest1"));
    EXPECT_EQ(ui.FileRequests().front().fileName, QString()) << "nothing to offer before a file";
}

// Another guest's pictures are replaced only once the user says so; "No" goes back to the
// dialog.
TEST_F(SaveAsBitmap, ASecondSaveAsksBeforeReplacingEitherFile) {
    Put(*form, 1, 5, "A");
    Put(*form, 2, 5, "B");
    Save(out.filePath("form"));
    const QByteArray first = Bytes(out.filePath("form_1.bmp"));
    ASSERT_NE(first, Bytes(start.filePath("1.bmp")));
    EXPECT_TRUE(ui.OverwriteQuestions().empty());
    Put(*form, 1, 5, "");
    Put(*form, 2, 5, "");
    ui.QueueOverwrite(false);
    ui.QueueFile(out.filePath("form"));
    Save(std::nullopt); // No, then Cancel in the dialog
    EXPECT_EQ(ui.OverwriteQuestions(), std::vector<QString>{out.filePath("form_1.bmp")});
    EXPECT_EQ(Bytes(out.filePath("form_1.bmp")), first);
    ASSERT_TRUE(QFile::remove(out.filePath("form_1.bmp")));
    Save(out.filePath("form")); // Yes, the answer when none is queued
    EXPECT_EQ(ui.OverwriteQuestions().back(), out.filePath("form_2.bmp")) << "either file is asked about";
    EXPECT_EQ(Bytes(out.filePath("form_1.bmp")), Bytes(start.filePath("1.bmp")));
    EXPECT_EQ(Bytes(out.filePath("form_2.bmp")), Bytes(start.filePath("2.bmp")));
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_FALSE(ui.HasPending());
}

TEST_F(SaveAsBitmap, CancelWritesNothing) {
    form->SD1.Filter = "Declarations files|*.brg";
    Save(std::nullopt);
    EXPECT_EQ(Written(), QStringList());
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(form->SD1.Filter, "Two bitmaps files (*.bmp)|*.BMP");
}

// A missing scan is drawn by the program, so a scan that cannot be opened is a folder in
// its place here.
QString CannotOpen(const QString& path) {
    QFile file(path);
    EXPECT_FALSE(file.open(QIODevice::ReadOnly));
    return QString("Cannot open file \"%1\". %2.").arg(path, file.errorString());
}

TEST_F(SaveAsBitmap, AFirstScanThatCannotBeOpenedStopsBeforeTheDialog) {
    ASSERT_TRUE(QFile::remove(start.filePath("1.bmp")));
    ASSERT_TRUE(QDir(start.path()).mkdir("1.bmp"));
    Save(out.filePath("form"));
    EXPECT_EQ(Messages(), QStringList{CannotOpen(start.filePath("1.bmp"))});
    EXPECT_TRUE(ui.HasPending()) << "the dialog was never shown";
    EXPECT_EQ(Written(), QStringList());
    EXPECT_EQ(form->SD1.Filter, "Two bitmaps files (*.bmp)|*.BMP");
}

TEST_F(SaveAsBitmap, ASecondScanThatCannotBeOpenedKeepsTheFirstFile) {
    ASSERT_TRUE(QFile::remove(start.filePath("2.bmp")));
    ASSERT_TRUE(QDir(start.path()).mkdir("2.bmp"));
    Save(out.filePath("form"));
    EXPECT_EQ(Messages(), QStringList{CannotOpen(start.filePath("2.bmp"))});
    EXPECT_EQ(Written(), QStringList{"form_1.bmp"});
    EXPECT_EQ(Bytes(out.filePath("form_1.bmp")), Bytes(start.filePath("1.bmp")));
}

// Started from a menu, the start folder is the home, which has no scans: the program draws
// them, and the files are the ones the build's scans give, each the blank form with the
// two letters in their boxes.
TEST_F(SaveAsBitmap, AFolderWithoutScansGivesTheSameBytesAsTheBuildsScans) {
    // Boxes no other box copies.
    Put(*form, 1, 500, QString::fromUtf8("Ж"));
    Put(*form, 2, 578, "9");
    Save(out.filePath("with"));
    for (const QString& missing : {QString("1.bmp"), QString("2.bmp"), QString("1.bmp|2.bmp")}) {
        SCOPED_TRACE(missing.toStdString());
        for (const char* name : {"1.bmp", "2.bmp"}) {
            QFile::remove(start.filePath(name));
            if (!missing.split('|').contains(name))
                ASSERT_TRUE(QFile::copy(QDir(SCAN_DIR).filePath(name), start.filePath(name)));
        }
        Save(out.filePath("without"));
        EXPECT_EQ(Messages(), QStringList());
        for (const char* sheet : {"_1.bmp", "_2.bmp"})
            EXPECT_TRUE(Bytes(out.filePath(QString("without") + sheet)) == Bytes(out.filePath(QString("with") + sheet)))
                << sheet;
        EXPECT_EQ(sheetcheck::Report(Bytes(out.filePath("without_1.bmp")), {1, 2, [](int cell) { return cell == 500; }}), "");
        EXPECT_EQ(sheetcheck::Report(Bytes(out.filePath("without_2.bmp")), {2, 2, [](int cell) { return cell == 578; }}), "");
    }
    EXPECT_NE(Bytes(out.filePath("with_1.bmp")), Bytes(QDir(SCAN_DIR).filePath("1.bmp"))) << "letters were drawn";
}

// The user's own scan that cannot be read is reported, never replaced by the drawing.
// Permission bits stop nothing for root, so the save runs in a child as nobody.
TEST_F(SaveAsBitmap, AnUnreadableScanIsReportedAndNothingIsWritten) {
    for (const QString& path : {out.path(), start.path()})
        ASSERT_TRUE(SetMode(path, 0777));
    ASSERT_TRUE(SetMode(start.filePath("1.bmp"), 0));
    const int status = RunAsNobody([&] {
        Save(out.filePath("form"));
        const QString expected =
            QString("Cannot open file \"%1\". Permission denied.").arg(start.filePath("1.bmp"));
        if (Messages() != QStringList{expected})
            return 1;
        return Written().isEmpty() ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(SaveAsBitmap, ADamagedScanIsNotAPicture) {
    QFile damaged(start.filePath("1.bmp"));
    ASSERT_TRUE(damaged.resize(5000));
    Save(out.filePath("form"));
    EXPECT_EQ(Messages(), QStringList{"Bitmap image is not valid."});
    EXPECT_TRUE(ui.HasPending());
}

TEST_F(SaveAsBitmap, AFileThatCannotBeCreatedIsNamed) {
    const QString chosen = out.filePath("no-such-folder/form");
    Save(chosen);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(QString("Cannot create file \"%1_1.bmp\". ").arg(chosen))) << Messages()[0].toStdString();
    EXPECT_EQ(Written(), QStringList());
}

} // namespace
