// Printing a sheet: the bitmap handed to the printer, and whole print commands run into
// PDF files that poppler's tools then measure.
#include "PdfTools.h"
#include "TestSupport.h"
#include "output/Bmp.h"
#include "output/Pages.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

TEST(DibLayout, RowsArePaddedToWholeWords) {
    const struct {
        int width, height, bits;
        std::uint32_t row, image;
    } cases[] = {
        {2480, 3506, 24, 7440, 26084640},
        {2481, 3506, 24, 7444, 7444u * 3506},
        {2480, 3506, 8, 2480, 8694880},
        {1, 1, 24, 4, 4},
        {3, 2, 24, 12, 24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DibRowSize(c.width, c.bits), c.row) << c.width;
        EXPECT_EQ(DibRowSize(c.width, c.bits) * std::uint32_t(c.height), c.image) << c.width;
        if (c.bits == 24)
            EXPECT_EQ(TrueColourDibHeader(c.width, c.height).biSizeImage, c.image) << c.width;
    }
}

TEST(DibLayout, PixelsComeBottomUpInBlueGreenRed) {
    QImage black(3, 2, QImage::Format_Grayscale8);
    black.fill(0);
    bmp::Image grey = bmp::FromGrey8(black, 0);
    bmp::Image rgb;
    rgb.width = 3;
    rgb.height = 2;
    rgb.bitsPerPixel = 24;
    rgb.pixels = QByteArray(rgb.Stride() * 2, '\0');
    for (bmp::Image* image : {&grey, &rgb}) {
        image->SetPixel(0, 0, qRgb(10, 10, 10));
        image->SetPixel(2, 0, qRgb(20, 20, 20));
        image->SetPixel(0, 1, qRgb(30, 30, 30));
    }
    rgb.SetPixel(1, 1, qRgb(1, 2, 3));
    const QByteArray greyRows = DibPixels(grey, TrueColourDibHeader(3, 2));
    EXPECT_EQ(greyRows, QByteArray("\x1e\x1e\x1e\0\0\0\0\0\0\0\0\0"
                                   "\x0a\x0a\x0a\0\0\0\x14\x14\x14\0\0\0",
                                   24));
    const QByteArray rgbRows = DibPixels(rgb, TrueColourDibHeader(3, 2));
    EXPECT_EQ(rgbRows.left(12), QByteArray("\x1e\x1e\x1e\x03\x02\x01\0\0\0\0\0\0", 12));
}

// The bounding box of the dark pixels of page 1 rendered at `dpi`, in the page's pixels.
QRect DarkArea(const QString& pdf, int dpi, const QString& scratch) {
    Poppler("pdftoppm", {"-r", QString::number(dpi), "-gray", "-singlefile", pdf, scratch});
    QFile file(scratch + ".pgm");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const auto header = QRegularExpression(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)").match(QString::fromLatin1(data.left(40)));
    if (!header.hasMatch())
        return {};
    const int w = header.captured(1).toInt();
    const int h = header.captured(2).toInt();
    const qsizetype start = header.capturedLength(0);
    QRect box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (uchar(data[start + qsizetype(y) * w + x]) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// A white 300-pixels-per-inch scan with one black block, a sheet's fingerprint.
void WriteScan(const QString& path, const QRect& block) {
    QImage image(2480, 3506, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = block.top(); y <= block.bottom(); ++y)
        std::fill_n(image.scanLine(y) + block.left(), block.width(), uchar(0));
    bmp::WriteFile(bmp::FromGrey8(image, 11811), path);
}

const QRect kBlock1(300, 600, 300, 300);  // one inch square, one inch from the left, two down
const QRect kBlock2(1200, 300, 600, 300); // two inches wide, four from the left, one down

class PrintSheet : public ::testing::Test {
protected:
    ScriptedUi ui;
    std::unique_ptr<TForm1> form = ShownForm(ui);
    QTemporaryDir start;
    QTemporaryDir out;

    void SetUp() override {
        WriteScan(start.filePath("1.bmp"), kBlock1);
        WriteScan(start.filePath("2.bmp"), kBlock2);
        form->StartDir = start.path();
        form->PD1.Printer().setOutputFormat(QPrinter::PdfFormat);
        form->PD1.Printer().setPageSize(QPageSize(QPageSize::A4));
    }
    void Print(int sheet, const QString& pdf, bool confirm = true) {
        form->PD1.Printer().setOutputFileName(pdf);
        ui.QueuePrint(confirm);
        form->RunCommand([&] { sheet == 1 ? form->Printall1Click(nullptr) : form->Printlist21Click(nullptr); });
    }
    // Where a scan rectangle should show on the page rendered at `dpi`: its true size, from
    // the printable area's top-left.
    QRect OnPage(const QRect& scanRect, int dpi) const {
        const QPointF origin = form->PD1.Printer().pageLayout().paintRect(QPageLayout::Inch).topLeft() * dpi;
        const double k = dpi / 300.0;
        return QRect(qRound(origin.x() + scanRect.left() * k), qRound(origin.y() + scanRect.top() * k),
                     qRound(scanRect.width() * k), qRound(scanRect.height() * k));
    }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& m : ui.Shown())
            texts << m.text;
        return texts;
    }
};

void ExpectNear(const QRect& got, const QRect& want) {
    EXPECT_NEAR(got.left(), want.left(), 1) << "left";
    EXPECT_NEAR(got.top(), want.top(), 1) << "top";
    EXPECT_NEAR(got.right(), want.right(), 1) << "right";
    EXPECT_NEAR(got.bottom(), want.bottom(), 1) << "bottom";
}

TEST_F(PrintSheet, OnePageOfA4WithTheSheetAtTrueSize) {
    const QString pdf = out.filePath("sheet1.pdf");
    Print(1, pdf);
    EXPECT_EQ(Messages(), QStringList());
    ASSERT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(QRegularExpression(R"(Page size:\s+59[45].* x 84[12].* pts \(A4\))").match(Poppler("pdfinfo", {pdf})).hasMatch())
        << Poppler("pdfinfo", {pdf}).toStdString();
    // Measured at a resolution other than the scan's, so a wrong scale cannot hide.
    ExpectNear(DarkArea(pdf, 100, out.filePath("page")), OnPage(kBlock1, 100));
    const QString images = Poppler("pdfimages", {"-list", pdf});
    EXPECT_TRUE(QRegularExpression(R"(\s2480\s+3506\s.*\s300\s+300\s)").match(images).hasMatch()) << images.toStdString();
}

TEST_F(PrintSheet, TheRenderedLettersArePrinted) {
    // A space whitens sheet-1 cell 1's box, which lies inside the black block.
    (void)form->Edits.Write(CellRef{1, 1}, " ", EditKind::Assigned);
    const CellRect r = form->Sheet1Rects[1];
    const QRect box(2 * r.Left, 2 * r.Top, 2 * (r.Right - r.Left), 2 * (r.Bottom - r.Top));
    WriteScan(start.filePath("1.bmp"), box.adjusted(-60, -60, 60, 60));
    const QString pdf = out.filePath("sheet1.pdf");
    Print(1, pdf);
    QFile::remove(out.filePath("page.pgm"));
    Poppler("pdftoppm", {"-r", "150", "-gray", "-singlefile", pdf, out.filePath("page")});
    QFile file(out.filePath("page.pgm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto header = QRegularExpression(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)").match(QString::fromLatin1(data.left(40)));
    ASSERT_TRUE(header.hasMatch());
    const int w = header.captured(1).toInt();
    const auto grey = [&](QPoint p) { return uchar(data[header.capturedLength(0) + qsizetype(p.y()) * w + p.x()]); };
    EXPECT_GT(grey(OnPage(box, 150).center()), 200) << "the cell's box is white";
    EXPECT_LT(grey(OnPage(box.translated(0, -44), 150).center()), 50) << "the block around it is black";
}

TEST_F(PrintSheet, ListTwoPrintsSheetTwoWhicheverIsOnShow) {
    ASSERT_EQ(form->SheetOnShow(), 1);
    const QString pdf = out.filePath("sheet2.pdf");
    Print(2, pdf);
    ASSERT_EQ(PageCount(pdf), 1);
    ExpectNear(DarkArea(pdf, 100, out.filePath("page")), OnPage(kBlock2, 100));
    EXPECT_EQ(form->SheetOnShow(), 1);
}

TEST_F(PrintSheet, TwoCommandsAreTwoJobs) {
    Print(1, out.filePath("a.pdf"));
    Print(2, out.filePath("b.pdf"));
    EXPECT_EQ(PageCount(out.filePath("a.pdf")), 1);
    EXPECT_EQ(PageCount(out.filePath("b.pdf")), 1);
    EXPECT_EQ(form->PD1.Printer().outputFileName(), out.filePath("b.pdf")) << "the printer and its settings stay";
}

// The job's name, which a PDF keeps as its title, tells the jobs apart in a queue.
TEST_F(PrintSheet, EveryJobIsNamedAfterTheDeclaration) {
    const auto title = [&](const QString& pdf) {
        const auto m = QRegularExpression(R"(^Title:\s+(.*)$)", QRegularExpression::MultilineOption)
                           .match(Poppler("pdfinfo", {pdf}));
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    };
    Print(1, out.filePath("a.pdf"));
    EXPECT_EQ(title(out.filePath("a.pdf")), "list_1") << "no file yet: the sheet";
    Print(2, out.filePath("b.pdf"));
    EXPECT_EQ(title(out.filePath("b.pdf")), "list_2");
    form->PD1.Printer().setOutputFileName(out.filePath("c.pdf"));
    ui.QueuePrint(true);
    form->RunCommand([&] { form->Printbothsides1Click(nullptr); });
    EXPECT_EQ(title(out.filePath("c.pdf")), "list_1, list_2");
    ui.QueueFile(out.filePath("guest1"));
    form->RunCommand([&] { form->Saveastext1Click(nullptr); });
    Print(1, out.filePath("d.pdf"));
    EXPECT_EQ(title(out.filePath("d.pdf")), "guest1") << "the file saved, without .brg";
    ASSERT_TRUE(QFile::copy(out.filePath("guest1.brg"), out.filePath("guest2.brg")));
    ui.QueueFile(out.filePath("guest2.brg"));
    form->RunCommand([&] { form->Opentextfile1Click(nullptr); });
    Print(2, out.filePath("e.pdf"));
    EXPECT_EQ(title(out.filePath("e.pdf")), "guest2") << "the file opened";
    // The next guest's job carries his own name, not the last guest's file.
    form->RunCommand([&] { form->Nextguest1Click(nullptr); });
    form->Box(1, 1).SetText(QString::fromUtf8("Ю"));
    Print(1, out.filePath("f.pdf"));
    EXPECT_EQ(title(out.filePath("f.pdf")), QString::fromUtf8("Ю")) << "a new form: named from its surname";
    EXPECT_EQ(Messages(), QStringList());
}

// A print to a file is offered the form's own name with .pdf, in the folder used last, and
// says on the status line what it wrote.
TEST_F(PrintSheet, APrintToAFileIsOfferedTheFormsNameAndSaysWhereItWent) {
    form->PD1.Printer().setOutputFormat(QPrinter::NativeFormat);
    form->Box(1, 1).SetText(QString::fromUtf8("Я"));
    ui.QueuePrint(false);
    form->RunCommand([&] { form->Printall1Click(nullptr); });
    ASSERT_EQ(ui.OfferedPrintFiles().size(), 1u);
    EXPECT_EQ(ui.OfferedPrintFiles()[0], QDir::home().filePath(QString::fromUtf8("Я.pdf")))
        << "no folder used yet: home, never a name relative to wherever the program started";
    form->Box(1, 1).SetText("");
    ui.QueueFile(out.filePath("guest1"));
    form->RunCommand([&] { form->Saveastext1Click(nullptr); });
    ui.QueuePrintToFile();
    form->RunCommand([&] { form->Printall1Click(nullptr); });
    ASSERT_EQ(ui.OfferedPrintFiles().size(), 2u);
    EXPECT_EQ(ui.OfferedPrintFiles()[1], out.filePath("guest1.pdf"));
    EXPECT_EQ(PageCount(out.filePath("guest1.pdf")), 1);
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "PDF written: " + QDir::toNativeSeparators(out.filePath("guest1.pdf")));

    QTemporaryDir elsewhere;
    ui.QueuePrintToFile(elsewhere.filePath("both.pdf"));
    form->RunCommand([&] { form->Printbothsides1Click(nullptr); });
    EXPECT_EQ(PageCount(elsewhere.filePath("both.pdf")), 2);
    form->RunCommand([&] { form->Nextguest1Click(nullptr); });
    form->Box(1, 1).SetText(QString::fromUtf8("Ю"));
    ui.QueuePrint(false);
    form->RunCommand([&] { form->Printall1Click(nullptr); });
    EXPECT_EQ(ui.OfferedPrintFiles().back(), elsewhere.filePath(QString::fromUtf8("Ю.pdf")))
        << "a new form's name, in the folder the last file went to";
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(PrintSheet, CancelPrintsNothing) {
    Print(1, out.filePath("sheet1.pdf"), false);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(Messages(), QStringList());
}

// A missing scan is drawn by the program, so a scan that cannot be opened is a folder in
// its place here.
TEST_F(PrintSheet, AScanThatCannotBeOpenedStopsBeforeTheDialog) {
    ASSERT_TRUE(QFile::remove(start.filePath("2.bmp")));
    ASSERT_TRUE(QDir(start.path()).mkdir("2.bmp"));
    QFile folder(start.filePath("2.bmp"));
    ASSERT_FALSE(folder.open(QIODevice::ReadOnly));
    Print(2, out.filePath("sheet2.pdf"));
    EXPECT_EQ(Messages(), QStringList{QString("Cannot open file \"%1\". %2.").arg(start.filePath("2.bmp"), folder.errorString())});
    EXPECT_TRUE(ui.HasPending());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList());
    Print(1, out.filePath("sheet1.pdf"));
    EXPECT_EQ(PageCount(out.filePath("sheet1.pdf")), 1) << "sheet 1 still prints";
}

// Without a scan in the start folder the program draws it: the page is the one printed
// with the build's scan.
TEST_F(PrintSheet, AFolderWithoutScansPrintsTheBuildsScans) {
    const auto page = [&](const QString& pdf) {
        Poppler("pdftoppm", {"-r", "60", "-gray", "-singlefile", pdf, out.filePath("page")});
        QFile file(out.filePath("page.pgm"));
        const QByteArray pixels = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QFile::remove(out.filePath("page.pgm"));
        return pixels;
    };
    (void)form->Edits.Write(CellRef{1, 1}, "W", EditKind::Assigned);
    (void)form->Edits.Write(CellRef{2, 1}, "W", EditKind::Assigned);
    for (int sheet : {1, 2}) {
        SCOPED_TRACE(sheet);
        const QString scan = start.filePath(QString("%1.bmp").arg(sheet));
        QFile::remove(scan);
        ASSERT_TRUE(QFile::copy(QDir(SCAN_DIR).filePath(QString("%1.bmp").arg(sheet)), scan));
        Print(sheet, out.filePath("with.pdf"));
        ASSERT_TRUE(QFile::remove(scan));
        Print(sheet, out.filePath("without.pdf"));
        EXPECT_EQ(Messages(), QStringList());
        const QByteArray with = page(out.filePath("with.pdf"));
        EXPECT_GT(with.size(), 100000);
        EXPECT_TRUE(with == page(out.filePath("without.pdf")));
    }
}

TEST_F(PrintSheet, APrinterThatCannotStartTheJobIsNotValid) {
    Print(1, out.filePath("no-such-folder/sheet1.pdf"));
    EXPECT_EQ(Messages(), QStringList{"Printer selected is not valid."});
}

// Driven by tests/cups_print_test.sh, which starts a CUPS server with a PDF queue as the
// default printer: the sheet goes to the real printer, and the script checks what it wrote.
TEST(CupsPrint, PrintsSheetOneOnTheDefaultPrinter) {
    if (qEnvironmentVariableIsEmpty("BRG_CUPS_SCANS"))
        GTEST_SKIP() << "run by cups_print_test.sh only";
    ScriptedUi ui;
    auto form = ShownForm(ui);
    form->StartDir = qEnvironmentVariable("BRG_CUPS_SCANS");
    (void)form->Edits.Write(CellRef{1, 1}, "Ж", EditKind::Assigned);
    ASSERT_EQ(form->PD1.Printer().outputFormat(), QPrinter::NativeFormat);
    ASSERT_FALSE(form->PD1.Printer().printerName().isEmpty()) << "no default printer";
    // The script finds the job by this name, in the server's record and the queue's file.
    form->Document.SetPath(QStringLiteral("/nowhere/brg-job-guest1.brg"));
    ui.QueuePrint(true);
    form->RunCommand([&] { form->Printall1Click(nullptr); });
    EXPECT_TRUE(ui.Shown().empty());
}

// Driven by tests/cups_print_test.sh, whose queue then offers two-sided printing: one job of
// two pages, asked to be printed on both sides.
TEST(CupsPrint, PrintsBothSidesAsOneJob) {
    if (qEnvironmentVariableIsEmpty("BRG_CUPS_SCANS"))
        GTEST_SKIP() << "run by cups_print_test.sh only";
    ScriptedUi ui;
    auto form = ShownForm(ui);
    form->StartDir = qEnvironmentVariable("BRG_CUPS_SCANS");
    (void)form->Edits.Write(CellRef{1, 1}, "Ж", EditKind::Assigned);
    (void)form->Edits.Write(CellRef{2, 1}, "Ы", EditKind::Assigned);
    ASSERT_FALSE(form->PD1.Printer().printerName().isEmpty()) << "no default printer";
    ASSERT_TRUE(QPrinterInfo(form->PD1.Printer()).supportedDuplexModes().contains(QPrinter::DuplexLongSide))
        << "the script's queue offers two-sided printing";
    ui.QueuePrint(true);
    form->RunCommand([&] { form->Printbothsides1Click(nullptr); });
    EXPECT_TRUE(ui.Shown().empty());
    EXPECT_EQ(form->PD1.Printer().duplex(), QPrinter::DuplexLongSide);
}

} // namespace
