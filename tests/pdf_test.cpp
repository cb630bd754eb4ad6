// Both sides of the form: Print both sides, Save as PDF with its searchable letters, and
// letters-only printing with an offset, checked in the files poppler's tools read back.
#include "FileBytes.h"
#include "PdfTools.h"
#include "TestSupport.h"
#include "output/Bmp.h"
#include "output/FormCanvas.h"
#include "output/Pages.h"
#include "declfile/Declaration.h"
#include "output/PdfText.h"
#include "platform/PrintOptionsPage.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTimer>

namespace {

// A page rendered in grey at `dpi`: its width and its pixels, row after row.
struct Grey {
    // Both stay 0 when the page could not be rendered, and the pixels stay empty.
    int width = 0, height = 0;
    // One byte a pixel, 0 black to 255 white, with no padding between rows.
    QByteArray pixels;
    // The cast matters where char is signed: white would otherwise read as -1 and count as dark.
    // The point must lie inside the page, as nothing here checks it.
    [[nodiscard]] uchar At(int x, int y) const { return uchar(pixels[qsizetype(y) * width + x]); }
    // The smallest rectangle around every pixel darker than mid-grey. With none it stays a null
    // QRect, so tests compare it with QRect() to say that a page shows nothing.
    [[nodiscard]] QRect DarkArea() const {
        // Starts null, and uniting a null rectangle with a pixel gives just that pixel, so the
        // first dark one needs no special case.
        QRect box;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) < 128)
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    }
};

// Has pdftoppm write one page to scratch.pgm and reads it back into memory. The result no longer
// depends on the file, so a test can use the same scratch name for every page.
Grey RenderPage(const QString& pdf, int page, int dpi, const QString& scratch) {
    // Without this, a failed run would leave the previous page in place and it would be read as
    // the new one.
    QFile::remove(scratch + ".pgm");
    Poppler("pdftoppm", {"-r", QString::number(dpi), "-gray", "-f", QString::number(page), "-l", QString::number(page),
                      "-singlefile", pdf, scratch});
    const QByteArray data = Bytes(scratch + ".pgm");
    // The header is P5, width, height and 255, then exactly one blank byte; a second one would
    // already be a pixel. Latin-1 gives one character a byte, so the matched length is also the
    // byte offset of the pixels.
    const auto header = QRegularExpression(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)").match(QString::fromLatin1(data.left(40)));
    if (!header.hasMatch())
        return {};
    return {header.captured(1).toInt(), header.captured(2).toInt(), data.mid(header.capturedLength(0))};
}

// The pictures as stored in the PDF, one file's bytes a page.
std::vector<QByteArray> StoredPictures(const QString& pdf, const QString& scratch) {
    Poppler("pdfimages", {pdf, scratch});
    std::vector<QByteArray> pictures;
    // pdfimages numbers its files from 000 without gaps, so the first missing name ends the list.
    for (int i = 0;; ++i) {
        // The number is padded to three digits: picture 0 is scratch-000.ppm.
        const QString name = scratch + QString("-%1.ppm").arg(i, 3, 10, QChar('0'));
        if (!QFile::exists(name))
            break;
        pictures.push_back(Bytes(name));
        // Removed once read, so a later call with the same scratch name cannot pick up pictures
        // left from this one.
        QFile::remove(name);
    }
    return pictures;
}

// Where a word lies on a page, in points, as pdftotext -bbox reports it.
QRectF WordBox(const QString& pdf, int page, const QString& word) {
    // The final "-" sends the page's HTML to standard output, where each word has its box measured
    // in points from the top left corner.
    const QString html = Poppler("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                                            "-enc", "UTF-8", pdf, "-"});
    // The raw string needs its own delimiter, because the pattern contains a bracket followed by a
    // quote, which would end a plain one. The word is escaped so that a dot in it matches only a
    // dot.
    const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re" +
        QRegularExpression::escape(word) + "</word>");
    const auto m = re.match(html);
    // A missing word fails the test but does not stop it. The caller gets a null rectangle, and
    // the page's text is printed to show what was there instead.
    if (!m.hasMatch()) {
        ADD_FAILURE() << word.toStdString() << " not on page " << page << ":\n" << html.toStdString();
        return {};
    }
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Writes one box straight through form.Edits, without focus or key presses. What Write returns is
// dropped, so a test sees the effect only in what is printed or saved.
void SetCell(TForm1& form, int sheet, int index, const QString& text) {
    (void)form.Edits.Write(CellRef{sheet, index}, text, EditKind::Assigned);
}

// Letters into a run's boxes from its first, one a box.
void TypeRun(TForm1& form, int sheet, const Run& run, const QString& letters) {
    // Letter i goes into box first + i. The text must fit the run, since longer text would go on
    // into the boxes after it.
    for (qsizetype i = 0; i < letters.size(); ++i)
        SetCell(form, sheet, run.first + int(i), letters.mid(i, 1));
}

// Sheets count from 1, and the sheet must have at least one run.
const Run& FirstRun(int sheet) { return SheetRuns(sheet)[0]; }

// A run's box on a page rendered at `dpi` from the page's corner offset by `origin` (inches).
QRect OnPage(const QRect& scanRect, int dpi, QPointF origin = {}) {
    // Run boxes are in dots of 300 to the inch. At 100 dpi the factor is a third, so a box
    // starting at dot 300 lands on pixel 100, plus the origin's inches times 100.
    const double k = dpi / 300.0;
    return QRect(qRound(origin.x() * dpi + scanRect.left() * k), qRound(origin.y() * dpi + scanRect.top() * k),
                 qRound(scanRect.width() * k), qRound(scanRect.height() * k));
}

// ---------------------------------------------------------------------------------------
// The text layer's strings.

TEST(RunTexts, EachRunIsItsBoxesJoinedWithoutTrailingBlanks) {
    // Written with :: because inside a test body the plain name finds the Run member of
    // testing::Test before the type.
    const ::Run& surname = FirstRun(1);
    const CellRect first = LayoutRect(1, surname.first);
    // The two ends are treated differently: blanks after the last letter are dropped from both
    // text and box, while blanks before it are kept so that later letters stay over their own
    // boxes. Offsets count from the run's first box.
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> cells; // offset in the run, text
        const char* text;                               // nullptr: the run is left out
        int lastTyped;                                  // offset of the box the run's text ends over
    } cases[] = {
        {"nothing typed", {}, nullptr, 0},
        {"only blanks", {{0, " "}, {3, " "}}, nullptr, 0},
        {"a word", {{0, "И"}, {1, "В"}, {2, "А"}, {3, "Н"}}, "ИВАН", 3},
        {"an empty box inside keeps its place", {{0, "A"}, {2, "B"}}, "A B", 2},
        {"trailing spaces dropped", {{0, "Ж"}, {1, " "}, {2, " "}}, "Ж", 0},
        {"leading blanks kept", {{1, " "}, {2, "Q"}}, "  Q", 2},
        {"a box holding several letters", {{0, "AB"}, {1, "C"}}, "ABC", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new one for each case, so letters from the case before cannot fill this one's gaps.
        Declaration texts;
        for (const auto& [at, text] : c.cells)
            texts.SetText(1, surname.first + at, QString::fromUtf8(text));
        const std::vector<RunText> runs = SheetRunTexts(texts, 1);
        if (!c.text) {
            EXPECT_TRUE(runs.empty());
            continue;
        }
        // Only the first run was given letters, so any other run in the result would be an
        // untouched one that should have been left out.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, QString::fromUtf8(c.text));
        const CellRect last = LayoutRect(1, surname.first + c.lastTyped);
        // Layout units are two scan pixels wide, hence the doubling. A QRect built from two points
        // includes the second, hence the -1: a right edge of 50 ends at pixel 99.
        EXPECT_EQ(runs[0].box, QRect(QPoint(2 * first.Left, 2 * first.Top), QPoint(2 * last.Right - 1, 2 * last.Bottom - 1)));
    }
}

// ---------------------------------------------------------------------------------------
// The window's commands, into PDF files.

class BothSides : public ::testing::Test {
  protected:
    // The form is built from ui in its own initialiser, so ui has to stand above it; it is also
    // destroyed after the form.
    ScriptedUi ui;
    std::unique_ptr<TForm1> form = ShownForm(ui);
    // Holds this test's own copies of the scans, so a test may delete or replace them without
    // touching the originals. What the commands write goes into the other folder.
    QTemporaryDir start;
    QTemporaryDir out;

    void SetUp() override {
        for (const char* name : {"1.bmp", "2.bmp"})
            ASSERT_TRUE(QFile::copy(QDir(SCAN_DIR).filePath(name), start.filePath(name)));
        form->StartDir = start.path();
        // Sends the print commands into PDF files, so the tests need no real printer.
        form->PD1.Printer().setOutputFormat(QPrinter::PdfFormat);
        form->PD1.Printer().setPageSize(QPageSize(QPageSize::A4));
    }
    // What one test confirms in a print dialog is stored for every later window.
    void TearDown() override { StorePrintOptions({}); }

    // The file name and the dialog's answer must be in place before the command runs, because it
    // asks for the printer straight away. Without options, the dialog's answer leaves the offered
    // ones as they are.
    void Print(void (TForm1::*command)(QObject*), const QString& pdf, std::optional<PrintOptions> options = {}) {
        form->PD1.Printer().setOutputFileName(pdf);
        ui.QueuePrint(true, options);
        // A smart pointer has no ->* operator, so the plain pointer is taken to call the member.
        form->RunCommand([&] { (form.get()->*command)(nullptr); });
    }
    // Goes through the menu action, with the file dialog's answer queued beforehand.
    void SaveAsPdf(const QString& chosen) {
        ui.QueueFile(chosen);
        Action(*form, "SaveasPDF1")->trigger();
    }
    // Where the printable area starts on the page, in inches. Printed sheets are placed from this
    // corner and not from the paper's edge, so OnPage needs it.
    QPointF PaintOrigin() const { return form->PD1.Printer().pageLayout().paintRect(QPageLayout::Inch).topLeft(); }
    // The texts of the messages shown so far. Comparing with an empty list shows that a command
    // ran without complaint, and prints the complaint if there was one.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& m : ui.Shown())
            texts << m.text;
        return texts;
    }
};

TEST_F(BothSides, PrintBothSidesIsOneJobOfTheTwoSheetsPlacedAsEachAlone) {
    TypeRun(*form, 1, FirstRun(1), QString::fromUtf8("ПЕТРОВ"));
    TypeRun(*form, 2, FirstRun(2), QString::fromUtf8("МОСКВА"));
    // Each sheet is first printed alone. These two files are what the pages of the joint job are
    // compared with.
    Print(&TForm1::Printall1Click, out.filePath("one.pdf"));
    Print(&TForm1::Printlist21Click, out.filePath("two.pdf"));
    Print(&TForm1::Printbothsides1Click, out.filePath("both.pdf"));
    ASSERT_EQ(Messages(), QStringList());
    EXPECT_EQ(ui.OfferedPrintOptions().size(), 3u) << "one dialog a command";
    ASSERT_EQ(PageCount(out.filePath("both.pdf")), 2);
    const Grey both1 = RenderPage(out.filePath("both.pdf"), 1, 100, out.filePath("p"));
    const Grey both2 = RenderPage(out.filePath("both.pdf"), 2, 100, out.filePath("p"));
    // Guards the comparison below: two failed renders would both be empty and pass as equal.
    ASSERT_GT(both1.pixels.size(), 0);
    EXPECT_TRUE(both1.pixels == RenderPage(out.filePath("one.pdf"), 1, 100, out.filePath("p")).pixels) << "sheet 1 first";
    EXPECT_TRUE(both2.pixels == RenderPage(out.filePath("two.pdf"), 1, 100, out.filePath("p")).pixels) << "sheet 2 then";
    // If the two sheets looked alike, the checks above could not tell their order.
    EXPECT_FALSE(both1.pixels == both2.pixels);
    // A printer that cannot print on both sides is not asked to.
    EXPECT_EQ(form->PD1.Printer().duplex(), QPrinter::DuplexNone);
}

TEST_F(BothSides, SaveAsPdfIsTwoA4PagesWithTheLettersAsTextOnTheirPages) {
    TypeRun(*form, 1, FirstRun(1), QString::fromUtf8("ЖУКОВА"));
    TypeRun(*form, 1, SheetRuns(1)[1], QString::fromUtf8("ANNA"));
    TypeRun(*form, 2, FirstRun(2), QString::fromUtf8("ЯРОСЛАВЛЬ"));
    // Given without a suffix, so that the ".pdf" has to be added.
    SaveAsPdf(out.filePath("anna"));
    ASSERT_EQ(Messages(), QStringList());
    ASSERT_EQ(ui.FileRequests().size(), 1u);
    const FileRequest& asked = ui.FileRequests()[0];
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.defaultSuffix, "pdf");
    EXPECT_TRUE(asked.confirmOverwrite) << "the dialog asks before replacing a file";
    const QString pdf = out.filePath("anna.pdf");
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << "\".pdf\" is added";
    EXPECT_EQ(form->StatusBar1->currentMessage(), "PDF written: " + QDir::toNativeSeparators(pdf));
    const QString info = Poppler("pdfinfo", {"-f", "1", "-l", "2", pdf});
    EXPECT_EQ(PageCount(pdf), 2);
    // A4 is 210 by 297 mm, or 595.28 by 841.89 points, which may be printed rounded or not. A
    // count of 2 means that both pages have that size.
    EXPECT_EQ(info.count(QRegularExpression(R"(Page\s+\d size:\s+595(\.\d+)? x 84[12](\.\d+)? pts)")), 2) << info.toStdString();
    const QString page1 = TextOfPage(pdf, 1);
    const QString page2 = TextOfPage(pdf, 2);
    EXPECT_TRUE(page1.contains(QString::fromUtf8("ЖУКОВА"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains("ANNA")) << page1.toStdString();
    EXPECT_FALSE(page1.contains(QString::fromUtf8("ЯРОСЛАВЛЬ")));
    EXPECT_TRUE(page2.contains(QString::fromUtf8("ЯРОСЛАВЛЬ"))) << page2.toStdString();
    EXPECT_FALSE(page2.contains(QString::fromUtf8("ЖУКОВА")));
    // The text lies over the run's boxes.
    const CellRect a = LayoutRect(1, FirstRun(1).first);
    const QRectF word = WordBox(pdf, 1, QString::fromUtf8("ЖУКОВА"));
    // Layout units doubled are dots of 1/300 inch, and 72/300 turns those into points: a left edge
    // of 150 is dot 300, or 72 points.
    EXPECT_NEAR(word.left(), 2 * a.Left * 72.0 / 300, 1.0);
    // Up and down the word need only lie within its boxes, as its height depends on the font. Left
    // and right it must span them to within a point.
    EXPECT_GT(word.top(), 2 * a.Top * 72.0 / 300 - 1);
    EXPECT_LT(word.bottom(), 2 * a.Bottom * 72.0 / 300 + 1);
    // The surname has six letters, so its last box is five after the first.
    EXPECT_NEAR(word.right(), 2 * LayoutRect(1, FirstRun(1).first + 5).Right * 72.0 / 300, 1.0);

    // A name that already ends in .pdf, in any case, is kept.
    SaveAsPdf(out.filePath("boris.PDF"));
    EXPECT_TRUE(QFileInfo(out.filePath("boris.PDF")).isFile());
    EXPECT_FALSE(QFileInfo::exists(out.filePath("boris.PDF.pdf")));
}

TEST_F(BothSides, SaveAsPdfGivesTheSamePagesAsBrgRender) {
    // Every kind of box: Cyrillic, Latin, digits, blanks inside runs, a box of several letters.
    const QString letters = QString::fromUtf8("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ0123456789 QWZ");
    // The step is 2 after a box whose number leaves 1 on division by 3, else 1: boxes 1, 3, 4, 6,
    // 7 are filled and every third stays empty. The sheet number shifts the letters, so box 1 gets
    // И on sheet 1 and Й on sheet 2.
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); i += 1 + i % 3)
            SetCell(*form, sheet, i, letters.mid((i * 7 + sheet) % letters.size(), 1));
    // Replaces the single letter the loop put there, so one box holds more than one.
    SetCell(*form, 1, 3, "AB");
    SaveAsPdf(out.filePath("window.pdf"));
    ASSERT_EQ(Messages(), QStringList());

    QFile brg(out.filePath("guest.brg"));
    ASSERT_TRUE(brg.open(QIODevice::WriteOnly));
    brg.write(EncodeDeclaration(form->GatherDeclaration()));
    // Closed before the tool starts, so that all the bytes are in the file when it is read.
    brg.close();
    QProcess tool;
    // Works from the same declaration and the same scans folder as the window, so any difference
    // in the pages comes from the way they are made.
    tool.start(BRG_RENDER_EXE, {out.filePath("guest.brg"), "--pdf", out.filePath("tool.pdf"), "--scans", start.path()});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    ASSERT_EQ(PageCount(out.filePath("tool.pdf")), 2);
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        const Grey window = RenderPage(out.filePath("window.pdf"), page, 100, out.filePath("w"));
        ASSERT_GT(window.pixels.size(), 0);
        EXPECT_TRUE(window.pixels == RenderPage(out.filePath("tool.pdf"), page, 100, out.filePath("t")).pixels);
        const QString text = TextOfPage(out.filePath("window.pdf"), page);
        // Equal texts prove nothing if both are empty, so this one is checked first.
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_EQ(text, TextOfPage(out.filePath("tool.pdf"), page));
    }
    // The render at 100 dpi shrinks the page and could hide a small difference. The stored
    // pictures are therefore compared as well, at their full size.
    const std::vector<QByteArray> pictures = StoredPictures(out.filePath("window.pdf"), out.filePath("wi"));
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures == StoredPictures(out.filePath("tool.pdf"), out.filePath("ti"))) << "the same pixels";
}

TEST_F(BothSides, AFullFormIsLosslessAndUnderOneAndAHalfMegabytes) {
    const QString letters = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ0123456789");
    // Every box of both sheets gets a letter, which makes the pictures as busy as one letter a box
    // can make them. The size limit below is 1,500,000 bytes for both pages together.
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            SetCell(*form, sheet, i, letters[i % letters.size()]);
    SaveAsPdf(out.filePath("full.pdf"));
    ASSERT_EQ(Messages(), QStringList());
    EXPECT_LT(QFileInfo(out.filePath("full.pdf")).size(), 1500 * 1000);
    // The first two lines are the table's heading and its rule; after them comes one line a
    // picture.
    const QStringList images = Poppler("pdfimages", {"-list", out.filePath("full.pdf")}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(images.size(), 2);
    for (const QString& line : images) {
        // Runs of spaces are folded into one before the split, so each column has a fixed index: 3
        // and 4 are width and height, 8 is the encoding. A JPEG picture would say "jpeg" there.
        const QStringList f = line.simplified().split(' ');
        ASSERT_GE(f.size(), 10);
        EXPECT_EQ(f[3] + "x" + f[4], "2480x3506");
        EXPECT_EQ(f[8], "image") << "stored losslessly, not as " << f[8].toStdString();
    }
}

TEST_F(BothSides, ABadTargetOrAnUnreadableScanLosesNothing) {
    // A folder already has the name the PDF would take, so the file cannot be written. The file
    // inside it shows whether anything was removed to make room.
    ASSERT_TRUE(QDir(out.path()).mkdir("taken.pdf"));
    QFile inside(out.filePath("taken.pdf/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();
    SaveAsPdf(out.filePath("taken"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QDir::toNativeSeparators(out.filePath("taken.pdf")))) << Messages()[0].toStdString();
    EXPECT_EQ(Bytes(out.filePath("taken.pdf/keep")), "kept");
    // The next check counts messages from zero again.
    ui.ClearShown();

    // A scan that cannot be read (here a folder in its place) stops the command up front.
    ASSERT_TRUE(QFile::remove(start.filePath("2.bmp")) && QDir(start.path()).mkdir("2.bmp"));
    // Triggered with no file queued, because the command has to stop before it asks for one.
    Action(*form, "SaveasPDF1")->trigger();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("2.bmp")) << Messages()[0].toStdString();
    // The one request is still that of the first save.
    EXPECT_EQ(ui.FileRequests().size(), 1u) << "stopped before the dialog";
    // Lists files and not folders, so taken.pdf does not count. An empty list means that neither
    // attempt left a partial PDF behind.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList());
}

TEST_F(BothSides, LettersOnlyCarriesNoFormLinesAndNeedsNoScans) {
    TypeRun(*form, 1, FirstRun(1), QString::fromUtf8("ЖУКОВА"));
    Print(&TForm1::Printall1Click, out.filePath("scans.pdf"));
    // The same sheet with only its letters. The file made just before, with the scan under them,
    // serves for comparison.
    Print(&TForm1::Printall1Click, out.filePath("letters.pdf"), PrintOptions{true, {}});
    // Printed forms need no scans at all, and the choice holds for the next command.
    for (const char* name : {"1.bmp", "2.bmp"})
        ASSERT_TRUE(QFile::remove(start.filePath(name)));
    // No options are passed, so letters-only has to come from what the dialog was last confirmed
    // with. Both scans are gone by now, and a command that still needed them would show a message.
    Print(&TForm1::Printbothsides1Click, out.filePath("both.pdf"));
    ASSERT_EQ(Messages(), QStringList());
    const int dpi = 100;
    const RunText run = SheetRunTexts(form->GatherDeclaration(), 1).at(0);
    const QRect letters = RenderPage(out.filePath("letters.pdf"), 1, dpi, out.filePath("p")).DarkArea();
    ASSERT_FALSE(letters.isEmpty()) << "the letters are printed";
    // Widened by one pixel on each side, as both the box and the letters are rounded to whole
    // pixels at 100 dpi.
    EXPECT_TRUE(OnPage(run.box, dpi, PaintOrigin()).adjusted(-1, -1, 1, 1).contains(letters))
        << "nothing but the letters: " << letters.x() << "," << letters.y() << " " << letters.width() << "x"
        << letters.height();
    const QRect withScan = RenderPage(out.filePath("scans.pdf"), 1, dpi, out.filePath("p")).DarkArea();
    // Keeps the check above honest: with the scan the dark area is over twenty times larger, so
    // form lines in the letters-only file would have been noticed.
    EXPECT_GT(withScan.width() * withScan.height(), 20 * letters.width() * letters.height()) << "the scan has lines";
    ASSERT_EQ(PageCount(out.filePath("both.pdf")), 2);
    EXPECT_EQ(RenderPage(out.filePath("both.pdf"), 2, dpi, out.filePath("p")).DarkArea(), QRect()) << "sheet 2 is empty";
}

TEST_F(BothSides, AnOffsetMovesTheLettersByItsPoints) {
    TypeRun(*form, 1, FirstRun(1), QString::fromUtf8("ЖУКОВА"));
    // At 300 dpi a pixel is exactly one of the dots to which the offset is rounded.
    const int dpi = 300;
    Print(&TForm1::Printall1Click, out.filePath("plain.pdf"), PrintOptions{true, {}});
    const QRect plain = RenderPage(out.filePath("plain.pdf"), 1, dpi, out.filePath("p")).DarkArea();
    ASSERT_FALSE(plain.isEmpty());
    // Both directions and both signs, and a shift barely over a dot. 5 mm is 59.06 dots, so 59
    // dots or 14.16 points; -3 mm becomes -35 dots; 0.1 mm is 1.18 dots and still moves the
    // letters by one.
    for (const QPointF mm : {QPointF(5, -3), QPointF(-2.5, 10), QPointF(0.1, 0)}) {
        SCOPED_TRACE(QString("%1,%2 mm").arg(mm.x()).arg(mm.y()).toStdString());
        Print(&TForm1::Printall1Click, out.filePath("moved.pdf"), PrintOptions{true, mm});
        const QRect moved = RenderPage(out.filePath("moved.pdf"), 1, dpi, out.filePath("p")).DarkArea();
        // Millimetres to points: 72 / 25.4; rounded, as the letters are, to whole dots of 1/300 inch.
        const QPointF wantPt(std::lround(mm.x() * 300 / 25.4) * 72.0 / 300, std::lround(mm.y() * 300 / 25.4) * 72.0 / 300);
        // The tolerance is one pixel, 0.24 points, for the rounding of the letters' edges.
        EXPECT_NEAR((moved.left() - plain.left()) * 72.0 / dpi, wantPt.x(), 72.0 / dpi);
        EXPECT_NEAR((moved.top() - plain.top()) * 72.0 / dpi, wantPt.y(), 72.0 / dpi);
        // The letters are moved and nothing else: scaled or cut off at an edge, they would have
        // another size.
        EXPECT_EQ(moved.size(), plain.size());
    }
    EXPECT_EQ(form->PD1.Options, (PrintOptions{true, {0.1, 0}}));
}

TEST_F(BothSides, TheOptionsAreKeptForTheNextRunOnlyWhenConfirmed) {
    Print(&TForm1::Printall1Click, out.filePath("a.pdf"), PrintOptions{true, {1.5, -2}});
    // A second window with its own answers stands for the next run of the program. It can know the
    // options only from the settings.
    ScriptedUi laterUi;
    auto later = ShownForm(laterUi);
    EXPECT_EQ(later->PD1.Options, (PrintOptions{true, {1.5, -2}}));
    later->StartDir = start.path();
    // The dialog is answered with Cancel after its options were changed to other values, so a
    // command that stored them regardless would be caught.
    laterUi.QueuePrint(false, PrintOptions{false, {7, 7}});
    later->Printall1Click(nullptr);
    ASSERT_EQ(laterUi.OfferedPrintOptions().size(), 1u);
    EXPECT_EQ(laterUi.OfferedPrintOptions()[0], (PrintOptions{true, {1.5, -2}})) << "the dialog offers them";
    EXPECT_EQ(LoadPrintOptions(), (PrintOptions{true, {1.5, -2}})) << "Cancel stores nothing";
    // QSettings puts an organisation's folder and an application's file under XDG_CONFIG_HOME, so
    // the test run has to set that variable for this path to hold.
    EXPECT_TRUE(QFileInfo(qEnvironmentVariable("XDG_CONFIG_HOME") + "/brg-form/brg-form.conf").isFile())
        << "in the run's own settings";
}

// Text that is no number counts as 0, and so do nan and inf. Real numbers beyond the range are cut
// to 100 or -100, and a number stored as text is read as that number.
TEST(PrintOptionsSettings, NonsenseInTheFileIsNoOffset) {
    const struct {
        QVariant x, y;
        QPointF want;
    } cases[] = {
        {"abc", "", {0, 0}}, {1e9, -1e9, {100, -100}}, {"nan", "inf", {0, 0}}, {"2.5", -4, {2.5, -4}},
    };
    for (const auto& c : cases) {
        {
            // The block ends the life of this object, which writes the values out before
            // LoadPrintOptions reads them.
            QSettings settings("brg-form", "brg-form");
            settings.setValue("Print/LettersOnly", true);
            settings.setValue("Print/OffsetXmm", c.x);
            settings.setValue("Print/OffsetYmm", c.y);
        }
        EXPECT_EQ(LoadPrintOptions(), (PrintOptions{true, c.want})) << c.x.toString().toStdString();
    }
    // Puts the defaults back for the tests that come after, and shows that storing them overwrites
    // the odd values.
    StorePrintOptions({});
    EXPECT_EQ(LoadPrintOptions(), PrintOptions{});
}

TEST(PrintOptionsPageTest, ShowsTheOptionsAndTheOffsetOnlyForLettersOnly) {
    PrintOptionsPage page(PrintOptions{true, {1.5, -2}});
    EXPECT_TRUE(page.LettersOnly->isChecked());
    EXPECT_TRUE(page.OffsetX->isEnabled());
    EXPECT_EQ(page.Options(), (PrintOptions{true, {1.5, -2}}));
    // Switching letters-only off disables the offset boxes but keeps their values: the 1.5 is
    // still in the options below.
    page.LettersOnly->setChecked(false);
    EXPECT_FALSE(page.OffsetX->isEnabled());
    EXPECT_FALSE(page.OffsetY->isEnabled());
    // A disabled box still takes a value from code, and cuts 500 to its upper limit of 100.
    page.OffsetY->setValue(500);
    EXPECT_EQ(page.Options(), (PrintOptions{false, {1.5, 100}})) << "at most 100 mm, as brg-render allows";
}

// The real print dialog carries the page, and what is set on it comes back.
TEST(PrintOptionsPageTest, TheRealPrintDialogCarriesThePage) {
    QtUi ui;
    QPrinter printer(QPrinter::HighResolution);
    PrintOptions options{false, {0, 0}};
    bool found = false;
    QString offeredFile;
    // ChoosePrinter does not return until its dialog is closed, so the answers are set up
    // beforehand. The timer fires once the dialog runs its own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* page = dialog ? dialog->findChild<PrintOptionsPage*>() : nullptr;
        // Noted in a variable, because the dialog has been closed by the time the result is
        // checked.
        found = page != nullptr;
        // The name box is looked up by the name Qt's own print dialog gives it. If there is none,
        // offeredFile stays empty and the check below fails.
        if (auto* file = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr)
            offeredFile = file->text();
        if (page) {
            page->LettersOnly->setChecked(true);
            page->OffsetX->setValue(-3.5);
        }
        // Accepted even when the page was not found, as an open modal dialog would hold the test
        // up for good.
        if (dialog)
            static_cast<QDialog*>(dialog)->accept();
    });
    const bool confirmed = ui.ChoosePrinter(nullptr, printer, options, "/tmp/ИВАНОВ ИВАН 01.02.1990.pdf");
    EXPECT_TRUE(found);
    EXPECT_EQ(offeredFile, "/tmp/ИВАНОВ ИВАН 01.02.1990.pdf") << "a print to a file is offered the form's name";
    ASSERT_TRUE(confirmed);
    // The offset across was set on the page, while the one down was left alone and comes back as
    // 0.
    EXPECT_EQ(options, (PrintOptions{true, {-3.5, 0}}));
}

// The real file dialog: ".pdf" added to the typed name, and a question before an existing
// file is replaced; No goes back to the dialog.
TEST(SavePdfDialog, AddsTheSuffixAndAsksBeforeReplacing) {
    QTemporaryDir dir;
    QFile existing(dir.filePath("anna.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // An empty file is enough, as only its being there matters to the question.
    existing.close();
    FileRequest request;
    request.save = true;
    request.filter = "PDF files (*.pdf)|*.PDF";
    request.defaultSuffix = "pdf";
    request.confirmOverwrite = true;

    // Each step answers whichever modal window is up: type a name, or answer the question.
    const auto run = [&](const QStringList& steps, QStringList& seen) {
        // Index of the step to be carried out next. It moves on only when a window of the right
        // kind has been answered, so ticks in between change nothing.
        qsizetype next = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // A window the script did not expect is closed rather than left to hang the test.
            if (next >= steps.size()) {
                if (auto* unexpected = qobject_cast<QDialog*>(modal))
                    unexpected->reject();
                return;
            }
            const QString step = steps[next];
            // "yes" and "no" are for a question box. Every other step is for the file dialog:
            // "cancel" closes it, and the rest are names to type.
            const bool answer = step == "yes" || step == "no";
            // A step waits for its own kind of window, so none is spent on a closing one.
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && answer && box->isVisible()) {
                // Counted before the button is pressed, because whatever window comes up after the
                // answer belongs to the next step.
                ++next;
                seen << box->text();
                box->button(step == "yes" ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && !answer && files->isVisible()) {
                ++next;
                if (step == "cancel") {
                    files->reject();
                } else {
                    // Typed into the name box, as a user does.
                    if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
                        name->setText(dir.filePath(step));
                    // Called by name, since accept is not public in QFileDialog.
                    QMetaObject::invokeMethod(files, "accept");
                }
            }
        });
        // Started before ChooseFile, which does not return until the last window is closed. From
        // then on the script runs from inside the dialogs' own event loops.
        timer.start(50);
        QtUi ui;
        return ui.ChooseFile(nullptr, request);
    };
    // Collects the questions over several runs, so it is cleared before a run whose questions are
    // counted.
    QStringList asked;
    EXPECT_EQ(run({"boris"}, asked), dir.filePath("boris.pdf")) << "a new name: no question";
    EXPECT_TRUE(asked.isEmpty());
    // After No the file dialog is still there and takes another step. Cancelling it then gives no
    // name at all.
    EXPECT_EQ(run({"anna", "no", "cancel"}, asked), std::nullopt);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("anna.pdf")) << asked[0].toStdString();
    asked.clear();
    EXPECT_EQ(run({"anna", "no", "anna.PDF"}, asked), dir.filePath("anna.PDF"));
    EXPECT_EQ(asked.size(), 1) << "a name in capitals keeps its suffix, and is a new file here";
    asked.clear();
    EXPECT_EQ(run({"anna.pdf", "yes"}, asked), dir.filePath("anna.pdf"));
    EXPECT_EQ(asked.size(), 1);
}

// The typed letters are in the PDF as text, and nothing of it shows: pages whose pictures
// are white stay white.
TEST(PdfTextLayer, TheTextIsFoundAndNeverSeen) {
    QTemporaryDir dir;
    Declaration texts;
    const QString surname = QString::fromUtf8("ЩУКИНА");
    // The same filling as TypeRun does, but straight into a declaration, as this test needs no
    // window.
    for (qsizetype i = 0; i < surname.size(); ++i)
        texts.SetText(1, FirstRun(1).first + int(i), surname.mid(i, 1));
    texts.SetText(2, FirstRun(2).first, "Z");
    // White sheets in place of the scans: any mark on a rendered page can then only come from the
    // text layer.
    const PageGround white = WhiteGround(QPoint());
    const QString pdf = dir.filePath("white.pdf");
    WritePdf(white.sheets, {texts, 1, {}}, pdf, "t", "test");
    EXPECT_TRUE(TextOfPage(pdf, 1).contains(surname));
    EXPECT_TRUE(TextOfPage(pdf, 2).contains("Z"));
    for (int page : {1, 2}) {
        const Grey grey = RenderPage(pdf, page, 150, dir.filePath("p"));
        ASSERT_GT(grey.pixels.size(), 0);
        EXPECT_EQ(grey.DarkArea(), QRect()) << page;
        // Stricter than the check before it, which sees only pixels below 128: a faint grey trace
        // of a letter would pass there and fail here.
        EXPECT_EQ(grey.pixels.count(char(255)), grey.pixels.size()) << "page " << page << " is all white";
    }
    // With the letters moved, the text moves with them, by the offset's points.
    const QPoint offset = OffsetPixels({5, -3});
    WritePdf(white.sheets, {texts, 1, offset}, dir.filePath("moved.pdf"), "t", "test");
    const QRectF plain = WordBox(pdf, 1, surname);
    const QRectF moved = WordBox(dir.filePath("moved.pdf"), 1, surname);
    // A single dot is 0.24 points, so with this tolerance even a shift that is one dot off fails.
    EXPECT_NEAR(moved.left() - plain.left(), offset.x() * 72.0 / 300, 0.05);
    EXPECT_NEAR(moved.top() - plain.top(), offset.y() * 72.0 / 300, 0.05);
}

} // namespace
