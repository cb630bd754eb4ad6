// brg-render, run as a program: the same files as the window's Save as bitmap, PDF pages
// at true size, letters-only pages, and a batch that survives its bad files.
#include "CheckFixtures.h"
#include "FileBytes.h"
#include "SheetChecks.h"
#include "Posix.h"
#include "SheetFixtures.h"
#include "MrzPicture.h"
#include "MrzSamples.h"
#include "TestSupport.h"
#include "cells/Fields.h"
#include "import/FieldValues.h"
#include "declfile/HostDetails.h"
#include "journal/Journal.h"
#include "output/Bmp.h"
#include "RenderOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

struct ToolRun {
    // Stays -1 when the program crashes or runs out of time, a status that no test expects.
    int exitCode = -1;
    QString out;
    QStringList errLines;
};

// Runs brg-render with neither a display nor a chosen Qt platform, as on a server; with a
// file-size limit, as on a disk with that much room.
ToolRun RenderTool(const QStringList& args, const QString& workDir = {}, long long room = -1, const char* lang = nullptr) {
    QProcess process;
    // Any limit from zero up applies, and the default of -1 means none.
    if (room >= 0)
        LimitFileSizeOf(process, room);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variables are removed and not set to something harmless, so the program has to choose a
    // platform that works without a display by itself.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    // LC_ALL, LANGUAGE and LC_MESSAGES outrank LANG, so LANG would have no effect while any of
    // them is set. Without `lang` the tests' own locale is passed on.
    if (lang) {
        for (const char* name : {"LC_ALL", "LANGUAGE", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert("LANG", QString::fromLatin1(lang));
    }
    process.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(BRG_RENDER_EXE), args);
    ToolRun run;
    // The failure is recorded without stopping the test, and the caller goes on with exit code -1.
    // A program still running after two minutes is killed when `process` is destroyed.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "brg-render did not finish: " << process.readAllStandardError().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    // Empty parts are dropped, so the final line end adds no entry and the list's size is the
    // number of lines printed.
    run.errLines = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Runs one of the poppler programs. On failure it records the fact and returns an empty text, so
// callers must be able to parse nothing: they then return empty lists, and their tests fail on the
// counts.
QString Tool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A declaration that exercises the reader: Cyrillic capitals and small letters, digits,
// empty lines, a space, a several-letter line, bytes a cell shows as signs, a lone CR, a
// Ctrl-Z inside a line, LF-only ends, and fewer lines than cells.
QByteArray VariedDeclaration(int seed) {
    const QByteArray kinds[] = {
        "\xc0", "\xe6", "7", "", " ", "\xc4\xc2\xc0", "W", "\xb9", "A\rB", "\xdf\x1a\xc0", "\xd1",
    };
    QByteArray out;
    for (int i = 0; i < 1290; ++i) {
        // A step of 7 through 11 kinds shares no factor with 11, so each run of eleven lines holds
        // every kind once; the seed moves the starting point. With seed 0 the first lines are
        // kinds 0, 7 and 3: a capital, a sign, an empty line.
        out += kinds[(i * 7 + seed) % std::size(kinds)];
        out += i % 5 == 0 ? "\n" : "\r\n";
    }
    return out;
}

// The window's Open text file then Save as bitmap, with scans from `scans`.
void WindowSaveAsBitmap(const QString& brg, const QString& scans, const QString& saveAs) {
    ScriptedUi ui;
    // The answers to the file dialogs are queued before the action that asks for them, one for
    // opening and one for saving. The start folder is set first too, so that the form works on the
    // test's scans.
    auto form = ShownForm(ui);
    form->StartDir = scans;
    ui.QueueFile(brg);
    Action(*form, "Opentextfile1")->trigger();
    ui.QueueFile(saveAs);
    Action(*form, "Saveasbitmap1")->trigger();
    // Any message the window showed counts as a failure, since a bitmap compared after an error
    // would prove nothing.
    EXPECT_TRUE(ui.Shown().empty()) << ui.Shown().front().text.toStdString();
}

void CopyBuiltScans(const QString& to) {
    // QFile::copy does not replace an existing file, so the target folder must exist and hold no
    // scans yet. The assertion leaves only this helper, not the test that called it.
    for (const char* name : {"1.bmp", "2.bmp"})
        ASSERT_TRUE(QFile::copy(QDir(SCAN_DIR).filePath(name), QDir(to).filePath(name)));
}

// The built scans again as 24-bit pictures, so colours are converted on the way in.
void WriteTrueColourScans(const QString& to) {
    for (const char* name : {"1.bmp", "2.bmp"}) {
        const bmp::Image grey = bmp::ReadFile(QDir(SCAN_DIR).filePath(name));
        bmp::Image rgb;
        rgb.width = grey.width;
        rgb.height = grey.height;
        rgb.bitsPerPixel = 24;
        rgb.xPelsPerMeter = rgb.yPelsPerMeter = 11811;
        // Allocated after width, height and depth are set, because the stride follows from them.
        rgb.pixels = QByteArray(qsizetype(rgb.Stride()) * rgb.height, '\0');
        for (int y = 0; y < rgb.height; ++y) {
            // The built scans are 8-bit, so each source byte is a palette index and is looked up
            // before it is written. The three channels get the same grey, and their order within
            // the pixel does not matter.
            const uchar* from = grey.Row(y);
            uchar* row = rgb.Row(y);
            for (int x = 0; x < rgb.width; ++x)
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = uchar(qGray(grey.palette[from[x]]));
        }
        bmp::WriteFile(rgb, QDir(to).filePath(name));
    }
}

// White 8-bit scans at 300 pixels per inch with a black block on each: the sheets'
// fingerprints when a test must tell where a page's pixels came from.
const QRect kMark1(40, 20, 300, 150);
// The second block differs from the first in size as well as place, and neither sits in the
// middle. Swapped, flipped or shifted pages therefore give a different dark box.
const QRect kMark2(1800, 3000, 450, 300);
void WriteMarkedScans(const QString& to, QRect mark1 = kMark1, QRect mark2 = kMark2) {
    for (int sheet : {1, 2}) {
        QImage image(2480, 3506, QImage::Format_Grayscale8);
        image.fill(255);
        const QRect mark = sheet == 1 ? mark1 : mark2;
        // bottom() is the last row inside the rectangle, hence the <=, while fill_n takes a count
        // and so gets the width.
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            std::fill_n(image.scanLine(y) + mark.left(), mark.width(), uchar(0));
        bmp::WriteFile(bmp::FromGrey8(image, 11811), QDir(to).filePath(sheet == 1 ? "1.bmp" : "2.bmp"));
    }
}

TEST(RenderTool, BitmapsAreTheWindowsSaveAsBitmapByteForByte) {
    // The second round feeds 24-bit scans, so the match with the window also covers the path where
    // the tool has to convert colours.
    for (const bool trueColour : {false, true}) {
        SCOPED_TRACE(trueColour ? "24-bit scans" : "the built 8-bit scans");
        QTemporaryDir dir;
        const QString scans = dir.filePath("scans");
        QDir().mkpath(scans);
        if (trueColour)
            WriteTrueColourScans(scans);
        else
            CopyBuiltScans(scans);
        const QString brg = dir.filePath("guest.brg");
        WriteBytes(brg, VariedDeclaration(trueColour ? 3 : 0));
        // The window is given a stem and adds _1.bmp and _2.bmp to it. The tool is given a folder
        // and names its files after the form, so window_1.bmp is compared with tool/guest_1.bmp.
        WindowSaveAsBitmap(brg, scans, dir.filePath("window"));

        // Run from elsewhere, so the scans come from --scans and not the working folder.
        const ToolRun run =
            RenderTool({brg, "--bitmaps", dir.filePath("tool"), "--scans", scans}, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines.isEmpty()) << run.errLines.join('\n').toStdString();
        for (const char* sheet : {"_1.bmp", "_2.bmp"}) {
            const QByteArray window = Bytes(dir.filePath("window") + sheet);
            // Two missing files would both read as empty and compare equal, so the window's bitmap
            // must first be of a real size.
            ASSERT_GT(window.size(), 1000000) << sheet;
            EXPECT_TRUE(window == Bytes(dir.filePath("tool/guest") + sheet)) << sheet;
            // mid(1) drops the underscore, so _1.bmp is compared with the blank scan 1.bmp.
            EXPECT_FALSE(window == Bytes(QDir(scans).filePath(QString(sheet).mid(1))))
                << "letters were drawn";
        }
    }
}

TEST(RenderTool, ScansDefaultToTheWorkingFolderAndEachFormIsDrawnAfresh) {
    QTemporaryDir dir;
    CopyBuiltScans(dir.path());
    // A full form first, then a nearly empty one: nothing of the first may show in the second.
    WriteBytes(dir.filePath("a.brg"), VariedDeclaration(1));
    WriteBytes(dir.filePath("b.brg"), "\xc0\r\n");
    // An empty file is a valid declaration with no letters, so its bitmaps must equal the scans
    // byte for byte.
    WriteBytes(dir.filePath("c.brg"), "");
    const ToolRun run = RenderTool({"a.brg", "b.brg", "c.brg", "--bitmaps", "out"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    for (const char* name : {"a", "b"}) {
        // The same form is drawn in a run of its own as the reference. If the batch kept letters
        // from a.brg, then b.brg, which fills a single cell, would differ from its lone run.
        const ToolRun alone =
            RenderTool({QString(name) + ".brg", "--bitmaps", QString("alone_") + name}, dir.path());
        ASSERT_EQ(alone.exitCode, 0);
        for (const char* sheet : {"_1.bmp", "_2.bmp"})
            EXPECT_TRUE(Bytes(dir.filePath(QString("out/") + name + sheet)) ==
                        Bytes(dir.filePath(QString("alone_") + name + "/" + name + sheet)))
                << name << sheet;
    }
    EXPECT_TRUE(Bytes(dir.filePath("out/c_1.bmp")) == Bytes(dir.filePath("1.bmp")))
        << "an empty form is the scan";
    EXPECT_TRUE(Bytes(dir.filePath("out/c_2.bmp")) == Bytes(dir.filePath("2.bmp")));
}

// A folder without scans, as --scans or as the working folder: the program draws them, and
// the bitmaps are the ones the build's scans give; a few letters show as the blank form with
// just those boxes filled.
TEST(RenderTool, AFolderWithoutScansGivesTheSameBytesAsTheBuildsScans) {
    QTemporaryDir dir;
    // The scans go one folder above the working folder. The reference run reaches them with
    // --scans .. and the runs below must do without them.
    CopyBuiltScans(dir.filePath("."));
    ASSERT_TRUE(QDir(dir.path()).mkpath("work/empty"));
    WriteBytes(dir.filePath("work/guest.brg"), VariedDeclaration(2));
    // Sheet 1's first and last box, sheet 2's first and last (Windows-1251 "Ж", "Я").
    QByteArray few;
    // One line is written for every cell of both sheets, counted from 1, and all but four are
    // empty. Line kSheet1Cells + 1 is the first cell of sheet 2, because the file runs on from one
    // sheet to the next.
    for (int line = 1; line <= kSheet1Cells + kSheet2Cells; ++line)
        few += (line == 1 ? "\xc6" : line == kSheet1Cells ? "W" : line == kSheet1Cells + 1 ? "7"
                : line == kSheet1Cells + kSheet2Cells ? "\xdf" : "") + QByteArray("\r\n");
    WriteBytes(dir.filePath("work/few.brg"), few);
    ASSERT_EQ(RenderTool({"guest.brg", "--scans", "..", "--bitmaps", "with"}, dir.filePath("work")).exitCode, 0);
    const struct {
        const char* what;
        QStringList args;
    } cases[] = {
        {"--scans of an empty folder", {"--scans", "empty", "--bitmaps", "a"}},
        {"the working folder", {"--bitmaps", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The output folder must stay the last argument of each case, since c.args.last() is used
        // below to find the files.
        const ToolRun run = RenderTool(QStringList{"guest.brg"} + c.args, dir.filePath("work"));
        EXPECT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
        for (const char* sheet : {"_1.bmp", "_2.bmp"})
            EXPECT_TRUE(Bytes(dir.filePath("work/" + c.args.last() + "/guest" + sheet)) ==
                        Bytes(dir.filePath(QString("work/with/guest") + sheet)))
                << sheet;
        const ToolRun few = RenderTool(QStringList{"few.brg"} + c.args, dir.filePath("work"));
        EXPECT_EQ(few.exitCode, 0) << few.errLines.join('\n').toStdString();
        for (int sheet : {1, 2}) {
            // Names the cells that should hold a letter: the first and last of the sheet, as
            // written to few.brg.
            const auto ends = [sheet](int cell) { return cell == 1 || cell == CellCount(sheet); };
            const QString file = dir.filePath(QString("work/%1/few_%2.bmp").arg(c.args.last()).arg(sheet));
            // The report is compared as text with an empty one, so a failure prints what was found
            // and not just that something was.
            EXPECT_EQ(sheetcheck::Report(Bytes(file), {sheet, 2, ends}), "") << "sheet " << sheet;
        }
    }
}

struct PdfImage {
    int page, width, height, xppi, yppi;
};

std::vector<PdfImage> PdfImages(const QString& pdf) {
    std::vector<PdfImage> images;
    const QStringList lines = Tool("pdfimages", {"-list", pdf}).split(u'\n', Qt::SkipEmptyParts);
    // The first two lines of the listing are the column titles and a rule.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // The columns are padded with runs of spaces; simplified() makes each run one space so
        // that the split gives one entry per column. Width and height are columns 3 and 4, the two
        // resolutions columns 12 and 13.
        const QStringList f = lines[i].simplified().split(u' ');
        if (f.size() >= 14)
            images.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt()});
    }
    return images;
}

// Page sizes in points, as pdfinfo reports them.
std::vector<QSizeF> PdfPageSizes(const QString& pdf) {
    std::vector<QSizeF> sizes;
    // With a page range pdfinfo prints a size for each page and not only for the first. The range
    // is wider than the files the tests make, so an extra page would be seen.
    const QString info = Tool("pdfinfo", {"-f", "1", "-l", "99", pdf});
    const QRegularExpression size(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

// Page `page`'s picture as stored in the PDF, as grey rows.
std::vector<QByteArray> PdfPicture(const QString& pdf, int page, const QString& scratch) {
    Tool("pdfimages", {"-f", QString::number(page), "-l", QString::number(page), pdf, scratch});
    // pdfimages numbers its output from 000, so this is the first picture on the page.
    const QByteArray data = Bytes(scratch + "-000.ppm");
    // The tests reuse the scratch name. Without the removal, a failed extraction would go
    // unnoticed and the picture of the page before would be compared again.
    QFile::remove(scratch + "-000.ppm");
    const auto header =
        QRegularExpression(R"(^P6\s+(\d+)\s+(\d+)\s+255\s)").match(QString::fromLatin1(data.left(40)));
    if (!header.hasMatch())
        return {};
    const int w = header.captured(1).toInt();
    const int h = header.captured(2).toInt();
    std::vector<QByteArray> rows;
    for (int y = 0; y < h; ++y) {
        QByteArray row(w, '\0');
        // Rows follow one another without padding, three bytes a pixel, so row y starts y * w * 3
        // bytes after the header.
        const char* p = data.constData() + header.capturedLength(0) + qsizetype(y) * w * 3;
        for (int x = 0; x < w; ++x)
            row[x] = char(qGray(uchar(p[3 * x]), uchar(p[3 * x + 1]), uchar(p[3 * x + 2])));
        rows.push_back(row);
    }
    return rows;
}

std::vector<QByteArray> BitmapRows(const QString& path) {
    const bmp::Image image = bmp::ReadFile(path);
    std::vector<QByteArray> rows;
    for (int y = 0; y < image.height; ++y) {
        QByteArray row(image.width, '\0');
        // Pixel resolves the scan's palette, and qGray then gives the same measure that PdfPicture
        // uses, so the two lists of rows can be compared directly.
        for (int x = 0; x < image.width; ++x)
            row[x] = char(qGray(image.Pixel(x, y)));
        rows.push_back(row);
    }
    return rows;
}

// The picture in the PDF holds the bitmap's pixels. Its row order is the printing path's
// business; where the rows land on the page is checked by rendering the page.
void ExpectSamePixels(const QString& pdf, int page, const QString& bitmap, const QString& scratch) {
    std::vector<QByteArray> inPdf = PdfPicture(pdf, page, scratch);
    const std::vector<QByteArray> expected = BitmapRows(bitmap);
    // If the extraction failed, the first list is empty and the test stops here.
    ASSERT_EQ(inPdf.size(), expected.size()) << "page " << page;
    if (inPdf != expected)
        std::reverse(inPdf.begin(), inPdf.end());
    EXPECT_TRUE(inPdf == expected) << "page " << page << " differs from " << bitmap.toStdString();
}

// The bounding box of the dark pixels of a page rendered at `dpi`.
QRect DarkArea(const QString& pdf, int page, int dpi, const QString& scratch) {
    // With -singlefile the output is named after the scratch path alone, with no page number, and
    // -gray makes it a .pgm with one byte a pixel.
    Tool("pdftoppm", {"-r", QString::number(dpi), "-gray", "-f", QString::number(page), "-l",
                      QString::number(page), "-singlefile", pdf, scratch});
    const QByteArray data = Bytes(scratch + ".pgm");
    const auto header =
        QRegularExpression(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)").match(QString::fromLatin1(data.left(40)));
    if (!header.hasMatch())
        return {};
    const int w = header.captured(1).toInt();
    const int h = header.captured(2).toInt();
    // The box starts out null, and uniting a null rectangle with a pixel gives just that pixel. A
    // page without ink therefore returns a null rectangle.
    QRect box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (uchar(data[header.capturedLength(0) + qsizetype(y) * w + x]) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Each edge is checked on its own, so the failure says which side moved. A shifted block is
// reported on two or four sides and a stretched one on fewer.
void ExpectNear(const QRect& got, const QRect& want, int slack) {
    EXPECT_LE(std::abs(got.left() - want.left()), slack) << "left";
    EXPECT_LE(std::abs(got.top() - want.top()), slack) << "top";
    EXPECT_LE(std::abs(got.right() - want.right()), slack) << "right";
    EXPECT_LE(std::abs(got.bottom() - want.bottom()), slack) << "bottom";
}

TEST(RenderTool, PdfIsTwoA4PagesOfTheBitmapsPixels) {
    QTemporaryDir dir;
    CopyBuiltScans(dir.path());
    WriteBytes(dir.filePath("guest.brg"), VariedDeclaration(2));
    const ToolRun run = RenderTool({"guest.brg", "--pdf", "guest.pdf", "--bitmaps", "."}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QString pdf = dir.filePath("guest.pdf");
    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2u);
    for (const QSizeF& size : sizes) {
        // PDF sizes are in points, 72 to the inch, so 595.28 points * 25.4 / 72 = 210 mm.
        EXPECT_NEAR(size.width() * 25.4 / 72, 210.0, 0.1);
        EXPECT_NEAR(size.height() * 25.4 / 72, 297.0, 0.1);
    }
    const auto images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 2u);
    for (int page : {1, 2}) {
        const PdfImage& image = images[std::size_t(page - 1)];
        EXPECT_EQ(image.page, page);
        EXPECT_EQ(image.width, 2480);
        EXPECT_EQ(image.height, 3506);
        // The resolution follows from how large the picture is placed: 2480 pixels at 300 per inch
        // are 209.97 mm, the width of A4. A picture fitted into margins would show a higher
        // figure.
        EXPECT_EQ(image.xppi, 300) << "true size";
        EXPECT_EQ(image.yppi, 300) << "true size";
        ExpectSamePixels(pdf, page, dir.filePath(QString("guest_%1.bmp").arg(page)), dir.filePath("scratch"));
    }
}

TEST(RenderTool, PdfPagesStartAtThePagesTopLeftInSheetOrder) {
    QTemporaryDir dir;
    WriteMarkedScans(dir.path());
    // The form is empty, so the blocks on the scans are the only dark pixels on the pages.
    WriteBytes(dir.filePath("empty.brg"), "");
    const ToolRun run = RenderTool({"empty.brg", "--pdf", "empty.pdf"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    // At 100 dots per inch a scan pixel is a third of a page pixel.
    const auto third = [](QRect r) {
        return QRect(QPoint(r.left() / 3, r.top() / 3), QPoint(r.right() / 3, r.bottom() / 3));
    };
    // The first block spans columns 40 to 339 and rows 20 to 169, which become 13 to 113 and 6 to
    // 56. The slack of one pixel allows for the rounding here and in the renderer.
    ExpectNear(DarkArea(dir.filePath("empty.pdf"), 1, 100, dir.filePath("p1")), third(kMark1), 1);
    ExpectNear(DarkArea(dir.filePath("empty.pdf"), 2, 100, dir.filePath("p2")), third(kMark2), 1);
}

TEST(RenderTool, SeveralFilesGetOnePdfEachInTheFolder) {
    QTemporaryDir dir;
    CopyBuiltScans(dir.path());
    WriteBytes(dir.filePath("anna.brg"), VariedDeclaration(4));
    WriteBytes(dir.filePath("boris.BRG"), VariedDeclaration(5));
    // With more than one form --pdf names a folder, and with a single form it names the file. The
    // capital .BRG must be dropped from the PDF's name just like the small one.
    const ToolRun run = RenderTool({"anna.brg", "boris.BRG", "--pdf", "pdfs"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    EXPECT_EQ(QDir(dir.filePath("pdfs")).entryList(QDir::Files), QStringList({"anna.pdf", "boris.pdf"}));
    for (const char* name : {"pdfs/anna.pdf", "pdfs/boris.pdf"})
        EXPECT_EQ(PdfPageSizes(dir.filePath(name)).size(), 2u) << name;
}

TEST(RenderTool, LettersOnlyPagesAreTheLettersOnWhite) {
    QTemporaryDir dir;
    // Scans on hand must not be used: letters-only pages have none of their pixels.
    WriteMarkedScans(dir.path());
    const QString white = dir.filePath("white");
    QDir().mkpath(white);
    // The reference is drawn on white scans of the same size and resolution. Equal bytes then show
    // that letters-only pages differ from ordinary ones in nothing but the missing scan.
    QImage blank(2480, 3506, QImage::Format_Grayscale8);
    blank.fill(255);
    for (const char* name : {"1.bmp", "2.bmp"})
        bmp::WriteFile(bmp::FromGrey8(blank, 11811), QDir(white).filePath(name));
    WriteBytes(dir.filePath("guest.brg"), VariedDeclaration(6));

    const ToolRun letters = RenderTool(
        {"guest.brg", "--letters-only", "--bitmaps", "letters", "--pdf", "letters.pdf"}, dir.path());
    ASSERT_EQ(letters.exitCode, 0) << letters.errLines.join('\n').toStdString();
    const ToolRun onWhite = RenderTool({"guest.brg", "--scans", "white", "--bitmaps", "onwhite"}, dir.path());
    ASSERT_EQ(onWhite.exitCode, 0);
    for (int sheet : {1, 2}) {
        const QString name = QString("/guest_%1.bmp").arg(sheet);
        EXPECT_TRUE(Bytes(dir.filePath("letters") + name) == Bytes(dir.filePath("onwhite") + name)) << sheet;
        ExpectSamePixels(dir.filePath("letters.pdf"), sheet, dir.filePath("letters") + name,
                         dir.filePath("scratch"));
    }
}

TEST(RenderTool, OffsetMovesTheLettersInWholePixels) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("guest.brg"), VariedDeclaration(7));
    ASSERT_EQ(RenderTool({"guest.brg", "--letters-only", "--bitmaps", "plain"}, dir.path()).exitCode, 0);
    const struct {
        const char* offset;
        // Millimetres * 300 / 25.4, rounded to the nearest pixel: 2.54 gives 30, -1.27 gives -15,
        // -0.5 gives -5.9 and so -6, and 4 gives 47.2 and so 47. Positive values move right and
        // down.
        QPoint pixels; // at 300 pixels per inch
    } cases[] = {{"2.54,-1.27", {30, -15}}, {"-0.5,4", {-6, 47}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // Both cases write to the same folder, so the second run also has to replace the bitmaps
        // of the first.
        const ToolRun run = RenderTool(
            {"guest.brg", "--letters-only", "--offset", c.offset, "--bitmaps", "moved"}, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
        for (int sheet : {1, 2}) {
            const bmp::Image plain = bmp::ReadFile(dir.filePath(QString("plain/guest_%1.bmp").arg(sheet)));
            const bmp::Image moved = bmp::ReadFile(dir.filePath(QString("moved/guest_%1.bmp").arg(sheet)));
            ASSERT_EQ(moved.width, plain.width);
            ASSERT_EQ(moved.height, plain.height);
            int wrong = 0;
            for (int y = 0; y < moved.height; ++y)
                for (int x = 0; x < moved.width; ++x) {
                    // Each pixel is traced back to where it came from. With an offset of 30,-15
                    // the pixel at 100,100 must equal the plain one at 70,115; where the source
                    // falls off the page nothing has moved in, and white is expected.
                    const QPoint from = QPoint(x, y) - c.pixels;
                    const QRgb want = QRect(0, 0, plain.width, plain.height).contains(from)
                                          ? plain.Pixel(from.x(), from.y())
                                          : qRgb(255, 255, 255);
                    wrong += moved.Pixel(x, y) != want;
                }
            EXPECT_EQ(wrong, 0) << "sheet " << sheet;
        }
    }
}

TEST(RenderTool, ABatchDoesEveryGoodFileAndNamesEachBadOne) {
    QTemporaryDir dir;
    CopyBuiltScans(dir.path());
    WriteBytes(dir.filePath("anna.brg"), VariedDeclaration(8));
    WriteBytes(dir.filePath("boris.brg"), VariedDeclaration(9));
    WriteBytes(dir.filePath("blocked.brg"), VariedDeclaration(10));
    // One line of 5 MiB: readable as text but far larger than any form.
    WriteBytes(dir.filePath("huge.brg"), QByteArray(5 << 20, 'A') + "\r\n");
    QDir().mkpath(dir.filePath("folder.brg"));
    QDir().mkpath(dir.filePath("other"));
    WriteBytes(dir.filePath("other/anna.brg"), "\xc0\r\n");
    // A FIFO would wait for a writer that never comes; a picture holds NUL bytes.
    ASSERT_TRUE(MakeFifo(dir.filePath("fifo.brg")));
    // The length is given because the bytes hold NULs, at which a plain string would end. The 16
    // bytes are the 8 of the PNG signature and the first 8 of its first chunk.
    WriteBytes(dir.filePath("photo.brg"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // A folder where a picture is to be written: that target cannot be written.
    QDir().mkpath(dir.filePath("out/blocked_1.bmp"));
    const ToolRun alone = RenderTool({"anna.brg", "--bitmaps", "alone"}, dir.path());
    ASSERT_EQ(alone.exitCode, 0);

    const ToolRun run = RenderTool({"anna.brg", "folder.brg", "huge.brg", "missing.brg", "other/anna.brg",
                                    "fifo.brg", "photo.brg", "blocked.brg", "boris.brg", "--bitmaps", "out"},
                                   dir.path());
    // Status 1 stands for a run in which some files failed and others were done; 2 is kept for
    // runs that could do nothing.
    EXPECT_EQ(run.exitCode, 1);
    // Nine inputs less the two good ones, anna.brg and boris.brg. An exact count also rules out a
    // second line about the same file.
    ASSERT_EQ(run.errLines.size(), 7) << run.errLines.join('\n').toStdString();
    const struct {
        const char* file;
        const char* cause;
    } expected[] = {
        {"folder.brg", "folder"},
        {"huge.brg", "not a declaration file"},
        {"missing.brg", "No such file"},
        {"other/anna.brg", "same name as anna.brg"},
        {"fifo.brg", "not a regular file"},
        {"photo.brg", "not a declaration file: it holds a NUL byte"},
        {"blocked.brg", "Cannot create file"},
    };
    for (const auto& e : expected) {
        const QString prefix = QString("brg-render: %1: ").arg(e.file);
        // The line is looked up by its file name, so the order of the messages is not part of the
        // test.
        const auto line = std::find_if(run.errLines.begin(), run.errLines.end(),
                                       [&](const QString& l) { return l.startsWith(prefix); });
        ASSERT_NE(line, run.errLines.end()) << e.file;
        EXPECT_TRUE(line->contains(e.cause)) << line->toStdString();
    }
    for (const char* sheet : {"_1.bmp", "_2.bmp"}) {
        EXPECT_TRUE(Bytes(dir.filePath(QString("out/anna") + sheet)) ==
                    Bytes(dir.filePath(QString("alone/anna") + sheet)))
            << "the second anna.brg replaced nothing";
        // The full size of an 8-bit sheet: 54 bytes of headers, 256 * 4 = 1024 of palette and 2480
        // * 3506 = 8694880 of pixels. boris.brg comes last, after every failure.
        EXPECT_EQ(Bytes(dir.filePath(QString("out/boris") + sheet)).size(), 8695958)
            << "done after the failures";
    }
    // When the first sheet of a form cannot be written, its second must not be left behind alone.
    EXPECT_FALSE(QFile::exists(dir.filePath("out/blocked_2.bmp")));
    // Hidden files are listed as well, since a temporary file may have a name with a leading dot.
    // The folder blocked_1.bmp is not a file and does not appear.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"anna_1.bmp", "anna_2.bmp", "boris_1.bmp", "boris_2.bmp"}))
        << "no half-written files are left";
}

TEST(RenderTool, AnUnusableScanStopsEverythingWithOneLine) {
    const struct {
        const char* what;
        QByteArray sheet2; // empty: no file
        const char* cause;
    } cases[] = {
        {"not a picture", QByteArray("GIF89a") + QByteArray(100, '\0'), "Bitmap image is not valid"},
        {"cut short", Bytes(QDir(SCAN_DIR).filePath("2.bmp")).left(30), "Stream read error"},
        // A missing scan is drawn by the program; a folder in its place cannot be opened.
        {"a folder", {}, "Cannot open file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        CopyBuiltScans(dir.path());
        QFile::remove(dir.filePath("2.bmp"));
        // An empty sheet2 marks the row that wants a folder under the name.
        if (!c.sheet2.isEmpty())
            WriteBytes(dir.filePath("2.bmp"), c.sheet2);
        else
            ASSERT_TRUE(QDir(dir.path()).mkdir("2.bmp"));
        WriteBytes(dir.filePath("guest.brg"), VariedDeclaration(0));
        const ToolRun run = RenderTool({"guest.brg", "--bitmaps", "out"}, dir.path());
        // The scans serve every form, so one that cannot be used ends the whole run with 2, and
        // the fault is told once and not for each form.
        EXPECT_EQ(run.exitCode, 2);
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
        // The message must give the full path, although the scans were found through the working
        // folder.
        EXPECT_TRUE(run.errLines[0].contains(QDir::toNativeSeparators(dir.filePath("2.bmp"))))
            << run.errLines[0].toStdString();
        EXPECT_TRUE(run.errLines[0].contains(c.cause)) << run.errLines[0].toStdString();
        EXPECT_TRUE(QDir(dir.filePath("out")).entryList(QDir::Files).isEmpty());
    }
}

// A disk that fills while a file is written: the run fails, and neither the file nor a
// temporary one is left; a file written before stays as it was.
TEST(RenderTool, AFullDiskFailsTheRunAndLeavesNoFile) {
    const struct {
        const char* what;
        QStringList args;
        QStringList outputs;
    } cases[] = {
        {"pdf", {"anna.brg", "--pdf", "out/anna.pdf"}, {"anna.pdf"}},
        {"bitmaps", {"anna.brg", "--bitmaps", "out"}, {"anna_1.bmp", "anna_2.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        CopyBuiltScans(dir.path());
        WriteBytes(dir.filePath("anna.brg"), VariedDeclaration(3));
        ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
        for (const QString& name : c.outputs)
            WriteBytes(dir.filePath("out/" + name), "earlier");
        // 100000 bytes is far below the size of either output, as a single bitmap takes over 8
        // million, so the writing is sure to stop partway.
        const ToolRun run = RenderTool(c.args, dir.path(), 100000);
        EXPECT_NE(run.exitCode, 0);
        // One line for the form, also where two bitmaps were to be written.
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines[0].startsWith("brg-render: anna.brg: ")) << run.errLines[0].toStdString();
        EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), c.outputs)
            << "no temporary file is left";
        for (const QString& name : c.outputs)
            EXPECT_EQ(Bytes(dir.filePath("out/" + name)), "earlier") << name.toStdString();

        // With room, the same run works.
        const ToolRun roomy = RenderTool(c.args, dir.path());
        EXPECT_EQ(roomy.exitCode, 0) << roomy.errLines.join('\n').toStdString();
        for (const QString& name : c.outputs)
            EXPECT_GT(Bytes(dir.filePath("out/" + name)).size(), 100000) << name.toStdString();
    }
}

// A host file as Save host details writes it, and a CSV of guests on top of it.
Declaration HostForm() {
    Declaration host;
    // The first pair names its type so that the type of the whole list can be deduced; the others
    // may then be bare braces.
    for (const auto& [key, value] : {std::pair{"stay_region", "Тверская обл."}, {"stay_city", "Тверь"},
                                     {"host_type", "person"}, {"host_surname", "Сидоров"}})
        EXPECT_EQ(SetFieldValue(host, *FindField(key), QString::fromUtf8(value)), QString());
    return host;
}

TEST(RenderTool, GuestsFromACsvBecomeFormsAndABadRowIsOneLine) {
    QTemporaryDir dir;
    CopyBuiltScans(dir.path());
    WriteBytes(dir.filePath("host.brg"), EncodeDeclaration(HostForm()));
    // The list starts with a UTF-8 byte order mark and is split by semicolons, as spreadsheet
    // programs save it. The mark must not become part of the first column's name, or the surnames
    // would be lost.
    WriteBytes(dir.filePath("guests.csv"), "\xEF\xBB\xBFsurname;given_names;birth_date;sex;stay_until\r\n"
                                           "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2;Ivan;01.02.1990;M;10.03.2026\r\n"
                                           "Petrov;\"Petr\r\nP\";1990-13-01;M;10.03.2026\r\n"
                                           "Smith;John;03.04.1985;F;01.05.2026\r\n");
    const ToolRun run = RenderTool({"--csv", "guests.csv", "--host", "host.brg", "--brg", "forms", "--bitmaps", "bmps"},
                                   dir.path());
    EXPECT_EQ(run.exitCode, 1);
    // The bad date is on line 4: the row's quoted line end counts, as it does in an editor.
    EXPECT_EQ(run.errLines, QStringList{"guests.csv:4: Petrov Petr P: column C «birth_date»: \"1990-13-01\" is not a date DD.MM.YYYY"});
    // The summary tells what the forms still lack (the host file has no street, the rows no document).
    EXPECT_TRUE(run.out.startsWith("brg-render: 2 forms written to forms, bmps; 1 row of guests.csv had problems; "
                                   "0 forms ready to print; forms without "))
        << run.out.toStdString();
    EXPECT_EQ(QDir(dir.filePath("forms")).entryList(QDir::Files),
              QStringList({QString::fromUtf8("001-Иванов.brg"), "003-Smith.brg"}));

    // A row's form is the form of its .brg file: the same cells, the same bitmaps.
    QFile written(dir.filePath("forms/003-Smith.brg"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const Declaration smith = ReadDeclaration(written);
    EXPECT_EQ(smith.Text(1, 1), "S");
    // The list gives the surname once, and the form also has it on its tear-off part. The copy is
    // checked because nothing in the CSV names that field.
    EXPECT_EQ(smith.Text(1, FindField("tear1_surname")->FirstBox()), "S");
    EXPECT_EQ(smith.Text(2, FindField("stay_city")->FirstBox()), QString::fromUtf8("Т")) << "from --host";
    EXPECT_EQ(smith.Text(1, FindField("tear1_stay_city")->FirstBox()), QString::fromUtf8("Т"));
    const ToolRun again = RenderTool({"forms/003-Smith.brg", "--bitmaps", "again"}, dir.path());
    ASSERT_EQ(again.exitCode, 0);
    for (const char* sheet : {"_1.bmp", "_2.bmp"})
        EXPECT_TRUE(Bytes(dir.filePath(QString("bmps/003-Smith") + sheet)) ==
                    Bytes(dir.filePath(QString("again/003-Smith") + sheet)));

    // --check takes the rows as the forms they become, each problem under its form's name.
    const ToolRun checked = RenderTool({"--csv", "guests.csv", "--host", "host.brg", "--check"}, dir.path());
    EXPECT_EQ(checked.exitCode, 1) << "the rows lack required fields";
    EXPECT_EQ(checked.errLines, QStringList{"guests.csv:4: Petrov Petr P: column C «birth_date»: \"1990-13-01\" is not a date DD.MM.YYYY"});
    EXPECT_TRUE(checked.out.contains(QString::fromUtf8("001-Иванов: error: ")));
    EXPECT_TRUE(checked.out.contains("003-Smith: warning: list_1 1-35 "));
    // The refused row has become no form, so it must not turn up among the checked ones either.
    EXPECT_FALSE(checked.out.contains("002-"));
    // and ends with what the list as a whole lacks, once, also when the forms are written.
    EXPECT_TRUE(checked.out.endsWith("; give them with --set KEY=VALUE\n")) << checked.out.toStdString();
    EXPECT_TRUE(checked.out.contains("\nbrg-render: 0 forms ready to print; forms without ")) << checked.out.toStdString();
    const ToolRun checkedAndWritten =
        RenderTool({"--csv", "guests.csv", "--host", "host.brg", "--check", "--brg", "checked"}, dir.path());
    // Both --check and --brg end with the summary; together they must print it once.
    EXPECT_EQ(checkedAndWritten.out.count("ready to print"), 1) << checkedAndWritten.out.toStdString();

    // Two columns for one field stop every row, and nothing is written.
    WriteBytes(dir.filePath("wrong.csv"), "surname,Surname\nA,B\n");
    const ToolRun wrong = RenderTool({"--csv", "wrong.csv", "--brg", "none"}, dir.path());
    EXPECT_EQ(wrong.exitCode, 2);
    ASSERT_EQ(wrong.errLines.size(), 1);
    EXPECT_TRUE(wrong.errLines[0].startsWith("wrong.csv:1: column B «Surname»: the same field as the column «surname»")) << wrong.errLines[0].toStdString();
    EXPECT_TRUE(QDir(dir.filePath("none")).entryList(QDir::Files).isEmpty());

    const ToolRun fields = RenderTool({"--list-fields"});
    EXPECT_EQ(fields.exitCode, 0);
    for (const Field& field : Fields())
        EXPECT_TRUE(fields.out.contains(QRegularExpression("(^|\\n)" + field.Key() + " +" +
                                                           QString::number(field.BoxCount()) + "  ")))
            << field.key;
}

TEST(RenderTool, PassportsBecomeGuestsOrTheirFieldsAndABadZoneNamesItsField) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("host.brg"), EncodeDeclaration(HostForm()));
    // Counted from today, so that the passports in this test do not expire as time passes.
    const QString expiry = QDate::currentDate().addYears(5).toString("yyMMdd");
    // As a reader's program saves it, or an e-mail with a greeting above the zone.
    WriteBytes(dir.filePath("uz.txt"), "Passport of our guest:\r\n\r\n" +
                                           Td3Zone("UZB", "KHOLMATOV<<SHUKHRAT", "AA1234567", "UZB", "850312", u'M', expiry)
                                               .toUtf8() + "\r\n");
    WriteBytes(dir.filePath("tj.txt"), Td3Zone("TJK", "SHARIPOVA<<MAVZUNA", "400123456", "TJK", "921103", u'F', expiry).toUtf8());
    QString bad = Td3Zone("TJK", "RAHIMOV<<ALI", "400123457", "TJK", "900101", u'M', expiry);
    // The zone is two lines of 44 characters joined by a line end, so its second line starts at
    // 45, and the digit that checks the document number is the tenth there. It is swapped for a
    // digit that is sure to differ: 0 becomes 1, any other becomes 0.
    bad[45 + 9] = bad[45 + 9] == u'0' ? u'1' : u'0';
    WriteBytes(dir.filePath("bad.txt"), bad.toUtf8());
    WriteBytes(dir.filePath("none.txt"), "nothing here\n");
    // A scan of the Tajik guest's page stands for her as well as the zone's text does.
    ASSERT_TRUE(DrawMrzPicture(Td3Zone("TJK", "SHARIPOVA<<MAVZUNA", "400123456", "TJK", "921103", u'F', expiry).split('\n'))
                    .save(dir.filePath("tj.jpg"), nullptr, 90));
    const ToolRun fromScan = RenderTool({"--passport", "tj.jpg"}, dir.path());
    EXPECT_EQ(fromScan.exitCode, 0) << fromScan.errLines.join('\n').toStdString();
    // The picture must yield what the text does, character for character, so the expected output
    // is taken from a run on the text.
    EXPECT_EQ(fromScan.out, RenderTool({"--passport", "tj.txt"}, dir.path()).out);

    const ToolRun printed = RenderTool({"--passport", "uz.txt"}, dir.path());
    EXPECT_EQ(printed.exitCode, 0) << printed.errLines.join('\n').toStdString();
    // Shows the conversions: Latin names turn into Russian capitals, the country code into the
    // country's name, 850312 into 12.03.1985, and AA1234567 into a series and a number.
    EXPECT_TRUE(printed.out.startsWith(QString::fromUtf8("surname=ХОЛМАТОВ\ngiven_names=ШУХРАТ\ncitizenship=УЗБЕКИСТАН\n"
                                                         "birth_date=12.03.1985\nsex=male\n")))
        << printed.out.toStdString();
    EXPECT_TRUE(printed.out.contains("id_series=AA\nid_number=1234567\n"));
    // With --latin the names stay as the zone spells them.
    EXPECT_TRUE(RenderTool({"--passport", "--latin", "uz.txt"}, dir.path()).out.startsWith("surname=KHOLMATOV\n"));

    const ToolRun run = RenderTool({"--passport", "uz.txt", "bad.txt", "tj.txt", "none.txt", "--host", "host.brg", "--brg",
                                    "forms", "--no-journal"},
                                   dir.path());
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.errLines.size(), 2) << run.errLines.join('\n').toStdString();
    // The messages come in the order of the command line, bad.txt before none.txt. The flawed zone
    // is named with the field whose check digit is wrong, so the user knows what to look at.
    EXPECT_TRUE(run.errLines[0].startsWith("brg-render: bad.txt: document number: check digit ")) << run.errLines[0].toStdString();
    EXPECT_TRUE(run.errLines[1].startsWith("brg-render: none.txt: ")) << run.errLines[1].toStdString();
    EXPECT_TRUE(run.out.startsWith("brg-render: 2 forms written to forms; 2 passports not read; 0 forms ready to print; "))
        << run.out.toStdString();
    EXPECT_EQ(QDir(dir.filePath("forms")).entryList(QDir::Files),
              QStringList({QString::fromUtf8("001-ХОЛМАТОВ.brg"), QString::fromUtf8("003-ШАРИПОВА.brg")}));
    QFile written(dir.filePath(QString::fromUtf8("forms/003-ШАРИПОВА.brg")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const Declaration guest = ReadDeclaration(written);
    // The sex field has one box for each choice, and the second of them is the one marked for the
    // F in the zone.
    EXPECT_EQ(guest.Text(1, FindField("sex")->Runs()[1].first), "X");
    EXPECT_EQ(guest.Text(1, FindField("id_number")->FirstBox()), "4");
    EXPECT_EQ(guest.Text(1, FindField("tear1_surname")->FirstBox()), QString::fromUtf8("Ш"));
    EXPECT_EQ(guest.Text(2, FindField("stay_city")->FirstBox()), QString::fromUtf8("Т")) << "from --host";

    // --check takes each passport as the form it becomes.
    const ToolRun checked = RenderTool({"--passport", "tj.txt", "--host", "host.brg", "--check"}, dir.path());
    EXPECT_TRUE(checked.out.contains(QString::fromUtf8("001-ШАРИПОВА: "))) << checked.out.toStdString();
    EXPECT_FALSE(checked.out.contains("tj.txt")) << "a passport is no declaration file to read";
}

TEST(RenderTool, SpreadsheetsAndWindows1251ListsBecomeFormsAndARunWritingNothingMakesNoFolder) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("host.brg"), EncodeDeclaration(HostForm()));
    const std::vector<QStringList> rows{
        {"Surname", "Date of birth", "Sex", "Staying until"},
        {QString::fromUtf8("Иванов"), "12.03.85", QString::fromUtf8("муж"), "10.03.27"},
        {"Smith", "1985-03-12", "F", "10.03.2027"},
        {"Bad", "31.02.1990", "x", "10.03.2027"},
    };
    WriteBytes(dir.filePath("list.xlsx"), fixtures::XlsxOfRows(rows));
    WriteBytes(dir.filePath("list.ods"), fixtures::OdsOfRows(rows));
    for (const char* list : {"list.xlsx", "list.ods"}) {
        const QString forms = QString("forms-") + list;
        const ToolRun run = RenderTool({"--guests", list, "--host", "host.brg", "--brg", forms}, dir.path());
        EXPECT_EQ(run.exitCode, 1) << list;
        // The workbook has a second sheet: the one read is named.
        EXPECT_EQ(run.errLines,
                  (QStringList{"brg-render: " + QString(list) + ": the guests are read from the sheet «Гости»",
                               QString(list) + ":4: Bad: column B «Date of birth»: \"31.02.1990\" is not a date DD.MM.YYYY",
                               QString(list) + ":4: Bad: column C «Sex»: \"x\" is not one of male, female"}));
        EXPECT_TRUE(run.out.startsWith("brg-render: 2 forms written to " + forms + "; 1 row of " + list +
                                       " had problems; 0 forms ready to print; "))
            << run.out.toStdString();
        EXPECT_EQ(QDir(dir.filePath(forms)).entryList(QDir::Files),
                  QStringList({QString::fromUtf8("001-Иванов.brg"), "002-Smith.brg"}));
    }
    // The same rows must give the same form whichever kind of workbook they came from.
    EXPECT_EQ(Bytes(dir.filePath("forms-list.xlsx/002-Smith.brg")), Bytes(dir.filePath("forms-list.ods/002-Smith.brg")));

    // A list as Calc saves it in Russian: Windows-1251, said once.
    WriteBytes(dir.filePath("ru.csv"), "Surname;Date of birth\r\n\xC8\xE2\xE0\xED\xEE\xE2;12.03.85\r\n");
    const ToolRun cp1251 = RenderTool({"--guests", "ru.csv", "--brg", "ru"}, dir.path());
    EXPECT_EQ(cp1251.exitCode, 0);
    EXPECT_EQ(cp1251.errLines, QStringList{"brg-render: ru.csv: not UTF-8 text: read as Windows-1251"});
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromUtf8("ru/001-Иванов.brg"))));

    WriteBytes(dir.filePath("bad.csv"), "surname;birth_date\nA;x\n");
    // The folder is two levels deep and neither level exists, so the test also sees a parent made
    // too early. The only row is bad, and no form is there to be written.
    const ToolRun none = RenderTool({"--guests", "bad.csv", "--brg", "none/deeper", "--letters-only", "--pdf", "pdfs"},
                                    dir.path());
    EXPECT_EQ(none.exitCode, 1);
    // With no forms written the summary leaves out how many are ready to print.
    EXPECT_EQ(none.out, "brg-render: 0 forms written to none/deeper, pdfs; 1 row of bad.csv had problems\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none"))) << "no form, no folder";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pdfs")));
}

// A tour group's list leaves out what is the same for all: the summary says how many forms
// are ready and what the others lack; --set gives it once, a row's own value kept. Without
// --host the host's half is the one the window keeps.
TEST(RenderTool, TheGroupsValuesAreGivenOnceAndTheSummarySaysWhatFormsLack) {
    QTemporaryDir dir;
    const QDate today = QDate::currentDate();
    // The dates move with today: entry two days ago and departure in ten days, so the stay is
    // under way whenever the test runs.
    const QString day = today.addDays(-2).toString("dd.MM.yyyy");
    const QString until = today.addDays(10).toString("dd.MM.yyyy");
    WriteBytes(dir.filePath("group.csv"),
               QString::fromUtf8("Список группы туристов;;;;;;;;;;\r\n"
                                 "ФИО;Гражданство;Дата рождения;Пол;Вид документа;Номер паспорта;Дата выдачи;"
                                 "Паспорт действителен до;Срок пребывания до;Цель визита\r\n"
                                 "Иванов Иван;DEU;01.02.1990;М;Национальный паспорт;123456789;01.01.2020;01.01.2035;%1;работа\r\n"
                                 "Петров Петр;DEU;01.02.1991;М;Национальный паспорт;223456789;01.01.2020;01.01.2035;%1;\r\n")
                   .arg(until)
                   .toUtf8());
    // The window's kept host details, in its own data folder.
    const QString kept = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brg-form/brg-form/host.brg";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    WriteBytes(kept, EncodeDeclaration(HostsPart(ValidDeclaration())));
    struct Removed {
        QString path;
        // Removes the file however the test ends, also when an assertion returns early. Left
        // behind, it would give its host to later tests that run without --host.
        ~Removed() { QFile::remove(path); }
    } removed{kept};

    const ToolRun lacking = RenderTool({"--guests", "group.csv", "--brg", "lacking", "--no-journal"}, dir.path());
    EXPECT_EQ(lacking.exitCode, 0) << "every row written: what the forms lack is no failure";
    // Each missing field comes with the number of forms that lack it: both lack the date of entry
    // and only the second the purpose.
    EXPECT_EQ(lacking.out, "brg-render: 2 forms written to lacking; 0 rows of group.csv had problems; 0 forms ready to print; "
                           "forms without «Date of entry» (entry_date): 2, «Purpose of the visit» (purpose): 1; give them "
                           "with --set KEY=VALUE, or see each form's with --check\n")
        << lacking.out.toStdString();

    const ToolRun set = RenderTool({"--guests", "group.csv", "--brg", "set", "--no-journal", "--set", "purpose=Туризм",
                                    "--set", QString::fromUtf8("Дата въезда=") + day},
                                   dir.path());
    EXPECT_EQ(set.exitCode, 0) << set.errLines.join('\n').toStdString();
    EXPECT_EQ(set.out, "brg-render: 2 forms written to set; 0 rows of group.csv had problems; 2 forms ready to print\n");
    const auto read = [&](const char* file) {
        QFile f(dir.filePath(QString("set/") + QString::fromUtf8(file)));
        // An EXPECT, because an ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        return ReadDeclaration(f);
    };
    const Declaration first = read("001-Иванов.brg");
    const Declaration second = read("002-Петров.brg");
    const auto marked = [](const Declaration& d, const char* option) {
        for (const FieldRun& run : FindField("purpose")->Runs())
            if (std::string_view(run.option) == option)
                return d.Text(FindField("purpose")->sheet, run.first) == kMarkText;
        return false;
    };
    EXPECT_TRUE(marked(first, "work")) << "the row's own purpose stays";
    EXPECT_TRUE(marked(second, "tourism"));
    // A field's boxes hold one character each, so the first box has the first digit of the day.
    EXPECT_EQ(second.Text(1, FindField("entry_date")->FirstBox()), day.left(1));
    EXPECT_EQ(second.Text(2, FindField("stay_city")->FirstBox()), QString::fromUtf8("М")) << "the kept host details";
}

TEST(RenderTool, TemplateFieldListAndHelpInRussian) {
    QTemporaryDir dir;
    // The -1 only fills the place of the size limit so that the language can be given.
    const ToolRun made = RenderTool({"--template", "guests.csv"}, dir.path(), -1, "ru_RU.UTF-8");
    EXPECT_EQ(made.exitCode, 0) << made.errLines.join('\n').toStdString();
    const QByteArray header = Bytes(dir.filePath("guests.csv"));
    EXPECT_TRUE(header.startsWith("\xEF\xBB\xBF" + QString::fromUtf8("Фамилия;Имя, отчество;Гражданство;").toUtf8()))
        << header.left(80).toStdString();
    EXPECT_TRUE(header.endsWith("\r\n"));
    const ToolRun again = RenderTool({"--template", "guests.csv"}, dir.path());
    // An existing file may already hold the user's guests, so the template is refused and the file
    // must keep its bytes.
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.errLines, QStringList{"brg-render: guests.csv: already exists; not replaced"});
    EXPECT_EQ(Bytes(dir.filePath("guests.csv")), header);

    // The template filled in is a guest list, in either language (a guest's row has more
    // than a surname: a footer's name alone is no guest).
    const int columns = int(QString::fromUtf8(header).count(u';')) + 1;
    WriteBytes(dir.filePath("guests.csv"),
               header + QString::fromUtf8("Ли;Мин").toUtf8() + QByteArray(columns - 2, ';') + "\r\n");
    // The titles are Russian in both rounds, so in the second one the list must be understood
    // although the program itself speaks another language.
    for (const char* lang : {"ru_RU.UTF-8", "C"}) {
        const ToolRun filled = RenderTool({"--guests", "guests.csv", "--brg", QString("out-") + lang}, dir.path(), -1, lang);
        EXPECT_EQ(filled.exitCode, 0) << lang << filled.errLines.join('\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString("out-") + lang + QString::fromUtf8("/001-Ли.brg")))) << lang;
    }

    const ToolRun fields = RenderTool({"--list-fields"}, {}, -1, "ru_RU.UTF-8");
    EXPECT_EQ(fields.exitCode, 0);
    EXPECT_TRUE(fields.out.contains(QRegularExpression(QString::fromUtf8("\\nbirth_date +8  Дата рождения \\(ДД.ММ.ГГГГ\\)\\n"))))
        << fields.out.toStdString();
    EXPECT_TRUE(fields.out.contains(QString::fromUtf8("Пол (мужской, женский)")));
    for (const QString& line : fields.out.split(u'\n', Qt::SkipEmptyParts)) {
        // Key, box count and title are parted by two spaces or more, so the title is the third
        // part, and single spaces within it do not split it.
        const QString title = line.section(QRegularExpression("  +"), 2);
        EXPECT_FALSE(title.isEmpty()) << line.toStdString();
        EXPECT_FALSE(title.contains(QRegularExpression("[A-Za-z]"))) << line.toStdString();
    }
    // Russian help: no English words but the options, the programs and the formats' names.
    const ToolRun help = RenderTool({"--help"}, {}, -1, "ru_RU.UTF-8");
    QString words = help.out;
    // What may stay in Latin letters is taken out first. Any two Latin letters in a row after that
    // belong to a word left untranslated.
    words.remove(QRegularExpression("--?[a-z][a-z-]*|brg-render|brg-form|\\.(brg|bmp|pdf|csv|xlsx|ods)\\b|"
                                    "\\b(PDF|A4|CSV|UTF-8|Windows-1251|X|Y|XLSX|ODS|PNG|JPEG|TIFF|BMP|NNN)\\b"));
    EXPECT_FALSE(words.contains(QRegularExpression("[A-Za-z]{2,}"))) << words.toStdString();
}

TEST(RenderTool, WhatBrgWritesIsEnteredInTheGuestJournalUnlessToldNot) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("guests.csv"), "surname;given_names\n\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2;Ivan\nSmith;John\n");
    // The run's own data folder (the tests' main gives each run one), as the window's.
    const QString journalPath = DefaultJournalPath();
    const auto files = [&] {
        // The journal is opened anew for each look, so it shows what the program wrote in the
        // meantime, also after the file has been replaced.
        Journal journal(journalPath);
        QStringList out;
        QSqlQuery rows = journal.Find("");
        // Other tests of this run may have entered their own forms: only this one's count.
        const QString mine = QFileInfo(dir.path()).canonicalFilePath() + "/";
        while (rows.next())
            if (rows.value(int(JournalColumn::File)).toString().startsWith(mine))
                out << rows.value(int(JournalColumn::File)).toString() + " " +
                       (rows.value(int(JournalColumn::FirstSaved)).toString().isEmpty() ? "unsaved" : "saved");
        // Sorted here, so the test does not depend on the order in which the journal returns its
        // rows.
        out.sort();
        return out;
    };
    ASSERT_EQ(RenderTool({"--csv", "guests.csv", "--brg", "forms"}, dir.path()).exitCode, 0);
    const QString forms = QFileInfo(dir.filePath("forms")).canonicalFilePath();
    const QStringList both{forms + QString::fromUtf8("/001-Иванов.brg saved"), forms + "/002-Smith.brg saved"};
    EXPECT_EQ(files(), both);

    const ToolRun untouched = RenderTool({"--csv", "guests.csv", "--brg", "other", "--no-journal"}, dir.path());
    EXPECT_EQ(untouched.exitCode, 0);
    EXPECT_TRUE(untouched.errLines.isEmpty());
    // The same two entries as before: neither new ones from this run nor changes to the old.
    EXPECT_EQ(files(), both);

    // A damaged journal costs the run a line, not a form; the forms go into a new one.
    WriteBytes(journalPath, QByteArray("no database here\n").repeated(100));
    const ToolRun damaged = RenderTool({"--csv", "guests.csv", "--brg", "third"}, dir.path());
    EXPECT_EQ(damaged.exitCode, 0);
    ASSERT_EQ(damaged.errLines.size(), 1);
    EXPECT_TRUE(damaged.errLines[0].contains("damaged")) << damaged.errLines[0].toStdString();
    // Only the two forms of the last run are found, since the entries made before went with the
    // damaged file. That file is kept beside the new one under another name, as the next check
    // shows.
    EXPECT_EQ(files().size(), 2);
    EXPECT_EQ(QDir(QFileInfo(journalPath).absolutePath()).entryList({"journal.sqlite.damaged-*"}).size(), 1);
}

// Only what --brg writes joins the journal: a check, the fields' list and a template never
// do, not even to make one. A list's rows are one import there, each with its «Заезд».
TEST(RenderTool, OnlyBrgJoinsTheJournalAndAListIsOneImport) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("guests.csv"), QString::fromUtf8("Фамилия;Имя;Заезд\nИванов;Иван;14.12.2026\nSmith;John;\n")
                                               .toUtf8());
    const QString journalPath = DefaultJournalPath();
    // Earlier tests share this data folder and may have made a journal. It has to go first, or its
    // absence after the runs below could not be tested.
    QFile::remove(journalPath);
    for (const QStringList& args : {QStringList{"--list-fields"}, QStringList{"--template", "empty.csv"},
                                    QStringList{"--check", "--guests", "guests.csv"}}) {
        const ToolRun run = RenderTool(args, dir.path());
        // Status 2 would mean the command was refused, and a refused command leaves no journal for
        // the wrong reason. A 1 is allowed, because the check finds these sparse rows incomplete.
        EXPECT_NE(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(journalPath)) << args.join(' ').toStdString();
    }
    ASSERT_EQ(RenderTool({"--guests", "guests.csv", "--brg", "forms"}, dir.path()).exitCode, 0);
    Journal journal(journalPath);
    const QList<JournalBatch> batches = journal.Batches();
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].list, "guests.csv");
    EXPECT_EQ(batches[0].rows, 2);
    // Searched for in small letters although the list has a capital, so the search must fold case
    // for Cyrillic too.
    QSqlQuery rows = journal.Find(QString::fromUtf8("иванов"));
    ASSERT_TRUE(rows.next());
    // Stored year first, although the list has 14.12.2026.
    EXPECT_EQ(rows.value(int(JournalColumn::Arrival)).toString(), "2026-12-14");
    EXPECT_EQ(rows.value(int(JournalColumn::ArrivalGiven)).toInt(), 1);
}

TEST(RenderTool, RunsStartedTogetherOnANewJournalEachEnterTheirForms) {
    // Batches started at once (a script, a scheduler) race to make the journal: each must
    // wait its turn rather than lose its forms to "database is locked". A fresh journal every
    // round, since only its first opening races so; several rounds, so that the race is met.
    constexpr int kRuns = 8, kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        WriteBytes(dir.filePath("guests.csv"), "surname;given_names\nSmith;John\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the programs at a data folder inside this round's temporary one, so the journal
        // is new each time and the shared one stays out of it.
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < kRuns; ++i) {
            // A QProcess can be neither copied nor moved, so the vector holds pointers to them.
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setProcessEnvironment(env);
            runs.back()->setWorkingDirectory(dir.path());
            // Started without waiting, so that all eight overlap. The waiting is in a loop of its
            // own below; done here, it would run them one after another and there would be no
            // race.
            runs.back()->start(QStringLiteral(BRG_RENDER_EXE),
                               {"--csv", "guests.csv", "--brg", QString("forms-%1").arg(i)});
        }
        for (auto& run : runs) {
            ASSERT_TRUE(run->waitForFinished(120000));
            EXPECT_EQ(run->exitCode(), 0);
            // Standard error must be empty too: a program that gave up on the journal could still
            // end with 0 and just say so.
            EXPECT_EQ(QString::fromUtf8(run->readAllStandardError()).toStdString(), "");
        }
        Journal journal(dir.filePath("data/brg-form/brg-form/journal.sqlite"));
        // Each run enters the one row of its list, so eight runs make eight entries. The journal
        // is opened here only after they have all ended.
        EXPECT_EQ(journal.Count(), kRuns);
    }
}

TEST(RenderTool, CommandLineMistakesAreOneLineAndHelpNamesEveryOption) {
    const struct {
        QStringList args;
        // A part of the message that is enough to recognise the mistake; it is searched for
        // anywhere in the line.
        const char* says;
    } mistakes[] = {
        {{"a.brg"}, "--bitmaps DIR, --pdf OUT, --print or --brg DIR, or ask for --check"},
        {{"--check"}, "no declaration files"},
        {{"--host", "h.brg", "--brg", "out", "a.brg"}, "--host gives the host of the --guests rows, so it needs --guests"},
        {{"--csv=", "--brg", "out"}, "--csv needs a guest list file"},
        {{"--guests=", "--brg", "out"}, "--guests needs a guest list file"},
        {{"--template="}, "--template needs a file name"},
        {{"--bitmaps", "out"}, "no declaration files"},
        {{"a.brg", "--bitmaps"}, "Missing value after '--bitmaps'"},
        {{"a.brg", "--bitmaps="}, "--bitmaps needs a folder"},
        {{"a.brg", "--pdf", "x.pdf", "--offset", "1,2"}, "needs --letters-only"},
        {{"a.brg", "--letters-only", "--pdf", "x.pdf", "--offset", "1;2"}, "X,Y in millimetres"},
        {{"a.brg", "--letters-only", "--pdf", "x.pdf", "--offset", "1,500"}, "more than 100 mm"},
        {{"a.brg", "--bitmap", "out"}, "Unknown option 'bitmap'"},
        {{"--passport"}, "--passport needs the passports' files"},
        {{"--passport", "p.txt", "--guests", "g.csv", "--brg", "out"}, "--passport and --guests"},
        {{"--latin", "a.brg", "--brg", "out"}, "--latin is about a passport's names, so it needs --passport"},
        {{"--set", "purpose=work", "a.brg", "--brg", "out"}, "--set gives values to the guests of a list, so it needs --guests"},
        {{"--guests", "g.csv", "--set", "purpose", "--brg", "out"}, "--set wants KEY=VALUE"},
        {{"--guests", "g.csv", "--set", "=work", "--brg", "out"}, "--set wants KEY=VALUE"},
        {{"--guests", "g.csv", "--set", "purpos=work", "--brg", "out"}, "--set purpos=work: no field \"purpos\" on the form"},
        {{"--guests", "g.csv", "--set", "purpose=holiday", "--brg", "out"}, "--set purpose=holiday: \"holiday\" is not one of"},
        {{"--guests", "g.csv", "--set", "entry_date=31.02.2026", "--brg", "out"}, "is not a date DD.MM.YYYY"},
        {{"--guests", "g.csv", "--set", "citizenship=?", "--brg", "out"}, "where a letter should be"},
    };
    for (const auto& m : mistakes) {
        // None of the files named in the rows is made here. The complaint must be about the
        // command line, and exactly one line long, before any file is looked at.
        const ToolRun run = RenderTool(m.args);
        EXPECT_EQ(run.exitCode, 2) << m.says;
        ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
        EXPECT_TRUE(run.errLines[0].startsWith("brg-render: ") && run.errLines[0].contains(m.says))
            << run.errLines[0].toStdString();
    }
    const ToolRun help = RenderTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: brg-render [options] ")) << help.out.toStdString();
    // Options added to the program have to be added here by hand; the list is not taken from the
    // parser.
    for (const char* option : {"--check", "--bitmaps", "--pdf", "--print", "--printer", "--letters-only", "--offset", "--scans",
                               "--help", "--version", "--csv", "--host", "--brg", "--list-fields", "--guests", "--template",
                               "--passport", "--latin", "--set"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const ToolRun version = RenderTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(QRegularExpression(R"(^brg-render \d+\.\d+)").match(version.out).hasMatch())
        << version.out.toStdString();
}

// Calls the parser directly, so nothing is sent to a printer.
TEST(RenderOptions, PrinterNamesAPrinterAndPrintTakesTheDefault) {
    const struct {
        QStringList args;
        QString printer;
        QStringList inputs;
    } cases[] = {
        {{"a.brg", "--print"}, "", {"a.brg"}},
        {{"--print", "a.brg", "b.BRG"}, "", {"a.brg", "b.BRG"}},
        {{"--printer", "Office", "a.brg"}, "Office", {"a.brg"}},
        {{"--printer=Office", "a.brg"}, "Office", {"a.brg"}},
        {{"--print", "--printer", "Office", "a.brg"}, "Office", {"a.brg"}},
        {{"--print", "--letters-only", "a.brg"}, "", {"a.brg"}},
        {{"--print", "--", "-odd.brg"}, "", {"-odd.brg"}},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseRenderArguments(c.args);
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_TRUE(parsed.options.print);
        EXPECT_EQ(parsed.options.printer, c.printer) << c.args.join(' ').toStdString();
        EXPECT_EQ(parsed.options.inputs, c.inputs) << c.args.join(' ').toStdString();
    }
}

// --check: one line a problem on stdout, no file written unless asked for, and an exit
// status that says whether any file has an error.
TEST(RenderTool, CheckPrintsProblemsAndExitsByTheWorstFile) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const Declaration& d) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeDeclaration(d));
    };
    write("valid.brg", ValidDeclaration());
    Declaration latin = ValidDeclaration();
    Put(latin, "surname", "IVANOV");
    // The form repeats some fields on other parts. The copies are brought into line after each
    // change so that the only problem in the file is the one the test put there.
    SyncCopies(latin);
    write("latin.brg", latin);
    Declaration bad = ValidDeclaration();
    // Eight digits without dots, one for each of the boxes 105 to 112 named in the expected line.
    Put(bad, "birth_date", "31021990");
    SyncCopies(bad);
    write("bad.brg", bad);
    const QString badLine = QString::fromUtf8("bad.brg: error: list_1 105-112 Дата рождения: 31.02.1990 is not a date");
    // Dates against each other are the same check's.
    Declaration expired = ValidDeclaration();
    Put(expired, "id_valid_until", "14052024");
    SyncCopies(expired);
    write("expired.brg", expired);

    const struct {
        QStringList args;
        // 0 when there are no errors, warnings included; 1 when a file has an error or some could
        // not be read; 2 when nothing could be checked at all.
        int exit;
        QStringList out;
        int errLines;
    } cases[] = {
        {{"--check", "valid.brg"}, 0, {}, 0},
        {{"--check", "latin.brg"},
         0,
         {QString::fromUtf8("latin.brg: warning: list_1 1-35 Фамилия: Latin letters: the form asks for Russian "
                            "capitals")},
         0},
        {{"--check", "valid.brg", "bad.brg"}, 1, {badLine}, 0},
        {{"--check", "expired.brg"},
         1,
         {QString::fromUtf8("expired.brg: error: list_1 213-220 Срок действия: the identity document expired "
                            "(14.05.2024) before the date of entry (01.06.2024)")},
         0},
        {{"--check", "missing.brg", "valid.brg"}, 1, {}, 1},
        {{"--check", "missing.brg"}, 2, {}, 1},
        {{"--check"}, 2, {}, 1},
    };
    for (const auto& c : cases) {
        const ToolRun run = RenderTool(c.args, dir.path());
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exit) << what << "\n" << run.errLines.join('\n').toStdString();
        EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts), c.out) << what;
        EXPECT_EQ(run.errLines.size(), c.errLines) << what << "\n" << run.errLines.join('\n').toStdString();
    }
    // The four are the declarations written above, so the checks have added no file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4) << "--check alone writes nothing";

    // With an output option it checks and writes; the status is the worse of the two.
    const ToolRun both = RenderTool({"--check", "bad.brg", "--letters-only", "--pdf", "bad.pdf"}, dir.path());
    EXPECT_EQ(both.exitCode, 1);
    // The problems come first and the summary of what was written last. The form is written in
    // spite of its error, which shows only in the status.
    EXPECT_EQ(both.out.trimmed(), badLine + "\nbrg-render: 1 form written to bad.pdf");
    EXPECT_GT(QFileInfo(dir.filePath("bad.pdf")).size(), 1000);
    const ToolRun written = RenderTool({"--check", "valid.brg", "--letters-only", "--pdf", "valid.pdf"}, dir.path());
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.out, "brg-render: 1 form written to valid.pdf\n") << "no problem, only what was done";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("valid.pdf")));
    const ToolRun unprintable = RenderTool({"--check", "valid.brg", "--printer", "NoSuchPrinter"}, dir.path());
    // The form itself has no problems, so the 2 comes from the printing alone and outweighs the 0
    // of the check.
    EXPECT_EQ(unprintable.exitCode, 2) << "the output could not be done at all";
}

} // namespace
