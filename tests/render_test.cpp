// Drawing the cells' letters onto a scan: where they land, what they replace, how they
// are enlarged and converted, and what is cut off.
#include "assets/Fonts.h"
#include "assets/Scans.h"
#include "output/Render.h"
#include "Errors.h"
#include "Posix.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Both constants have their alpha bits set because the tests compare whole QRgb values with what
// Pixel gives; a bare 0xFFFFFF would differ from white in the alpha byte.
constexpr QRgb kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

// `grey` is the byte each pixel holds, and the tests read it back with Value. A fill of 77 is
// neither ink nor ground, so drawing either of them over it shows.
bmp::Image GreyScan(int width, int height, int grey) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(grey);
    return bmp::FromGrey8(image, 5669);
}

// A scan of the given depth, every pixel black.
bmp::Image BlackScan(int width, int height, int bpp, std::uint32_t compression = 0,
                     std::array<std::uint32_t, 3> masks = {}) {
    // The picture is put together field by field, so a test can have a depth and channel layout
    // that FromGrey8 does not make.
    bmp::Image scan;
    scan.width = width;
    scan.height = height;
    scan.bitsPerPixel = bpp;
    scan.compression = compression;
    // The masks are copied whatever the depth; rows that give none leave three zeros.
    std::copy(masks.begin(), masks.end(), scan.masks);
    // Black comes first in the palette, so the zero bits written below mean black here too.
    if (bpp == 1)
        scan.palette = {kBlack, kWhite};
    // Sixteen even steps of grey: index 0 gives 0, index 1 gives 17 and index 15 gives 255, so
    // both pure black and pure white can be held exactly.
    if (bpp == 4)
        for (int i = 0; i < 16; ++i)
            scan.palette.append(qRgb(i * 17, i * 17, i * 17));
    // Stride is asked only after the width and depth are set. All-zero bytes are black in each
    // format used here: palette index 0 in the indexed ones, empty channels in the others.
    scan.pixels = QByteArray(qsizetype(scan.Stride()) * height, '\0');
    return scan;
}

// The letter as the tile shows it, enlarged by Qt's own nearest-neighbour scaling.
QImage ExpectedLetter(const QString& text, const QFont& font, QColor colour = Qt::black) {
    // The reference is drawn here without the code under test, so a mistake in PrepareLetterTile
    // or RenderSheet cannot hide in both pictures.
    QImage tile(kTileWidth, kTileHeight, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.setFont(font);
    painter.setPen(colour);
    // This drawText overload takes the baseline, so the ascent is added to put the top of the font
    // at row 0. The metrics are asked for the tile itself, so that they are measured at its
    // resolution.
    painter.drawText(QPoint(0, QFontMetrics(font, &tile).ascent()), text);
    painter.end();
    return tile.scaled(44, 56, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Left, top, right, bottom, with right and bottom just outside the cell: 171 - 149 = 22 wide and
// 297 - 269 = 28 high. On the scan everything doubles, so it covers columns 298 to 341 and rows
// 538 to 593.
constexpr CellRect kCell1{149, 269, 171, 297}; // sheet-1 cell 1

void Render(bmp::Image& scan, std::vector<QString> texts, std::vector<CellRect> rects, QColor colour = Qt::black) {
    // The tile is made anew for each call, so no test sees letters left from another. Texts and
    // rectangles belong together by position in their lists.
    LetterTile tile = PrepareLetterTile(CellFont(), colour);
    RenderSheet(scan, tile, texts, rects);
}

// Every pixel outside `inside` keeps `was`.
void ExpectUntouchedOutside(const bmp::Image& scan, const QRect& inside, QRgb was) {
    // Changed pixels are counted and checked once, so a misplaced letter gives one failure and not
    // thousands.
    int changed = 0;
    for (int y = 0; y < scan.height; ++y)
        for (int x = 0; x < scan.width; ++x)
            if (!inside.contains(x, y) && scan.Pixel(x, y) != was)
                ++changed;
    EXPECT_EQ(changed, 0);
}

TEST(RenderSheet, EmptyTextsLeaveTheScanAsItWas) {
    bmp::Image scan = GreyScan(700, 700, 77);
    // The encoded files are compared, which covers the header and palette as well as the pixels.
    const QByteArray before = bmp::Encode(scan);
    Render(scan, {"", "", ""}, {kCell1, {10, 10, 32, 38}, {200, 200, 222, 228}});
    EXPECT_EQ(bmp::Encode(scan), before);
}

// A space is not an empty text: its tile is drawn, and as it has no ink only the white ground
// lands on the scan.
TEST(RenderSheet, ASpaceWhitensExactlyTheDoubledRectangle) {
    bmp::Image scan = GreyScan(700, 700, 0);
    Render(scan, {" "}, {kCell1});
    // A QRect made from two points includes both of them, so the last column is 2 * 171 - 1 = 341
    // and the last row 2 * 297 - 1 = 593.
    const QRect doubled(QPoint(298, 538), QPoint(341, 593));
    for (int y = doubled.top(); y <= doubled.bottom(); ++y)
        for (int x = doubled.left(); x <= doubled.right(); ++x)
            ASSERT_EQ(scan.Pixel(x, y), kWhite) << x << "," << y;
    ExpectUntouchedOutside(scan, doubled, kBlack);
}

TEST(RenderSheet, ALetterIsTheTileEnlargedWithoutSmoothing) {
    for (const QString text : {QStringLiteral("Ж"), QStringLiteral("7"), QStringLiteral("WWWWWWWW")}) {
        bmp::Image scan = BlackScan(700, 700, 24);
        Render(scan, {text}, {kCell1});
        const QImage expected = ExpectedLetter(text, CellFont());
        int dark = 0;
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 44; ++x) {
                // The alpha bits are set on the expected side so that only the colour decides the
                // comparison.
                ASSERT_EQ(scan.Pixel(298 + x, 538 + y), expected.pixel(x, y) | 0xFF000000u) << text.toStdString() << " " << x << "," << y;
                // Counting ink guards against a test that passes on nothing: if the font drew no
                // glyph, both tiles would be white and still agree.
                dark += qGray(expected.pixel(x, y)) < 128;
            }
        EXPECT_GT(dark, 100) << "the letter shows";
        ExpectUntouchedOutside(scan, QRect(298, 538, 44, 56), kBlack);
    }
}

TEST(RenderSheet, ALongTextReachesTheRightEdgeAndNoFurther) {
    bmp::Image scan = GreyScan(700, 700, 255);
    Render(scan, {"WWWWWWWWWW"}, {kCell1});
    int darkInLastColumn = 0;
    // Column 341 is the last of the 44 that start at 298. Ink there shows that the text runs on up
    // to the cut.
    for (int y = 538; y < 594; ++y)
        darkInLastColumn += scan.Value(341, y) < 128;
    EXPECT_GT(darkInLastColumn, 0) << "text past the tile's edge is cut there, not wrapped or shrunk";
    ExpectUntouchedOutside(scan, QRect(298, 538, 44, 56), kWhite);
}

TEST(RenderSheet, TheFontColourIsTheLetterColour) {
    // The scan is 24-bit because a grey one could not hold red.
    bmp::Image scan = BlackScan(700, 700, 24);
    Render(scan, {"Ж"}, {kCell1}, Qt::red);
    const QImage expected = ExpectedLetter("Ж", CellFont(), Qt::red);
    // The sample is the middle of the enlarged 44 by 56 tile. The search below then needs at least
    // one pixel of pure red, which a letter drawn in black or grey could not give.
    EXPECT_EQ(scan.Pixel(298 + 22, 538 + 28), expected.pixel(22, 28) | 0xFF000000u);
    bool red = false;
    for (int y = 538; y < 594; ++y)
        for (int x = 298; x < 342; ++x)
            red = red || scan.Pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

// Colours are converted to the scan's own format, which is kept whole.
struct Format {
    const char* name;
    int bpp;
    // Zero leaves the channel layout to the depth; 3 is the BMP header's value for bit fields, and
    // the rows with it are the ones that give masks.
    std::uint32_t compression;
    std::array<std::uint32_t, 3> masks;
};

class RenderFormat : public ::testing::TestWithParam<Format> {};

TEST_P(RenderFormat, LettersTakeTheScansOwnColours) {
    const Format f = GetParam();
    bmp::Image scan = BlackScan(400, 650, f.bpp, f.compression, f.masks);
    // The palette is copied before drawing, since the letters must make do with the scan's colours
    // and not add their own.
    const QVector<QRgb> palette = scan.palette;
    Render(scan, {" ", "Ж"}, {kCell1, {10, 10, 32, 38}});
    EXPECT_EQ(scan.bitsPerPixel, f.bpp);
    EXPECT_EQ(scan.palette, palette);
    EXPECT_EQ(scan.pixels.size(), qsizetype(scan.Stride()) * 650);
    for (int y = 538; y < 594; ++y)
        for (int x = 298; x < 342; ++x)
            ASSERT_EQ(scan.Pixel(x, y), kWhite) << x << "," << y;
    const QImage expected = ExpectedLetter("Ж", CellFont());
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 44; ++x) {
            // Shallow formats round the greys between ink and ground. On a 1-bit scan a wanted 100
            // may come out either way and is skipped, while a wanted 20 must stay dark and a
            // wanted 240 light.
            const int want = qGray(expected.pixel(x, y));
            const int got = qGray(scan.Pixel(20 + x, 20 + y));
            if (want < 40 || want > 215) // clear ink or clear ground, whatever the depth
                ASSERT_EQ(got < 128, want < 128) << x << "," << y;
        }
    // The letter at 10,10 lands at 20,20, so the box around both letters runs from there to
    // 341,593; all outside it must still be black.
    ExpectUntouchedOutside(scan, QRect(298, 538, 44, 56).united(QRect(20, 20, 44, 56)), kBlack);
}

// The two bit-field rows differ in kind: rgb565 gives green six bits, and bgr32_fields keeps red
// in the lowest byte, so code that assumes one fixed channel order fails on it.
const Format kFormats[] = {
    {"mono", 1, 0, {}},
    {"grey16", 4, 0, {}},
    {"rgb555", 16, 0, {}},
    {"rgb565", 16, 3, {0xF800, 0x7E0, 0x1F}},
    {"rgb24", 24, 0, {}},
    {"rgb32", 32, 0, {}},
    {"bgr32_fields", 32, 3, {0xFF, 0xFF00, 0xFF0000}},
};
// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scans, RenderFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderSheet, GreyScansTakeTheNearestGrey) {
    bmp::Image scan = GreyScan(400, 650, 0);
    Render(scan, {"Ж"}, {kCell1});
    const QImage expected = ExpectedLetter("Ж", CellFont());
    // An 8-bit grey scan can hold each level, so here the match must be exact. Black on white has
    // equal channels, and red stands for the grey.
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 44; ++x)
            ASSERT_EQ(scan.Value(298 + x, 538 + y), std::uint32_t(qRed(expected.pixel(x, y))));
}

// A scan at screen scale: rectangles keep their doubled places, the ones past its edges
// are cut there, and nothing is reported.
TEST(RenderSheet, RectanglesPastTheScanAreCutOff) {
    bmp::Image scan = GreyScan(kSheetWidth, kSheetHeight, 0);
    // Doubled, the second rectangle starts at 1220,1740 and only its first 20 columns and 13 rows
    // fit. The third starts at column 1400, past the edge. The fourth starts at -22,-28 and keeps
    // its last 22 columns and 28 rows.
    Render(scan, {" ", " ", " ", " "},
           {kCell1, {610, 870, 632, 898}, {700, 100, 722, 128}, {-11, -14, 11, 14}});
    const QRect inside(298, 538, 44, 56);
    const QRect corner(QPoint(1220, 1740), QPoint(1239, 1752));
    const QRect origin(QPoint(0, 0), QPoint(21, 27));
    for (const QRect& r : {inside, corner, origin})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(scan.Value(x, y), 255u) << x << "," << y;
    int white = 0;
    for (int y = 0; y < scan.height; ++y)
        for (int x = 0; x < scan.width; ++x)
            white += scan.Value(x, y) == 255;
    // The sum is 2464 + 260 + 616 = 3340. As the scan began black, an equal count also proves that
    // the third rectangle drew nothing and that no cut part wrapped round to another row.
    EXPECT_EQ(white, 44 * 56 + corner.width() * corner.height() + origin.width() * origin.height());
}

TEST(RenderSheet, NothingHappensOnAnEmptyScan) {
    bmp::Image scan;
    Render(scan, {"A"}, {kCell1});
    EXPECT_TRUE(scan.pixels.isEmpty());
}

// Each test gets its own folder, which goes with its contents when the test ends, so a scan from
// one test cannot be found by another.
class LoadScan : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void Put(const QString& name, const bmp::Image& image) { bmp::WriteFile(image, dir.filePath(name)); }
};

TEST_F(LoadScan, ReadsTheSheetsFileAndReplacesThePicture) {
    Put("1.bmp", GreyScan(30, 20, 1));
    Put("2.bmp", BlackScan(7, 9, 24));
    bmp::Image scan;
    LoadSheetScan(scan, 1, dir.path());
    EXPECT_EQ(scan.width, 30);
    EXPECT_EQ(scan.Value(0, 0), 1u);
    // The same Image is loaded twice on purpose: the grey palette of the first scan must not
    // survive into the 24-bit second one.
    LoadSheetScan(scan, 2, dir.path());
    EXPECT_EQ(scan.width, 7);
    EXPECT_EQ(scan.bitsPerPixel, 24);
    EXPECT_TRUE(scan.palette.isEmpty());
}

TEST_F(LoadScan, AStartDirEndingInASeparatorStillNamesTheFile) {
    Put("1.bmp", GreyScan(30, 20, 1));
    bmp::Image scan;
    LoadSheetScan(scan, 1, dir.path() + "/");
    EXPECT_EQ(scan.width, 30);
}

// A missing scan is drawn by the program now, so a name that cannot be opened is shown
// with a folder in the scan's place.
TEST_F(LoadScan, AScanThatCannotBeOpenedNamesItsPath) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("2.bmp"));
    QFile folder(dir.filePath("2.bmp"));
    // The failed open is there for its error string, so the expected message ends in the
    // platform's own words and none are written out here.
    ASSERT_FALSE(folder.open(QIODevice::ReadOnly));
    bmp::Image scan;
    try {
        LoadSheetScan(scan, 2, dir.path());
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), QString("Cannot open file \"%1/2.bmp\". %2").arg(dir.path(), folder.errorString()));
    }
}

// Only a name that is not there at all is drawn from the program's artwork; whatever else
// stands under the name is the user's scan gone wrong and keeps its error.
TEST_F(LoadScan, OnlyAMissingScanIsDrawnByTheProgram) {
    enum Outcome { Drawn, OpenError, NotAPicture, CutShort };
    const struct {
        const char* what;
        QString startDir;
        // Run just before the load. The start folder is a separate field because some rows load
        // from a place that is not the fixture's folder itself.
        std::function<void()> make; // what stands at startDir/2.bmp
        Outcome outcome;
    } cases[] = {
        {"no file", dir.path(), [] {}, Drawn},
        {"a link to nothing", dir.path(), [&] { QFile::link(dir.filePath("gone.bmp"), dir.filePath("2.bmp")); }, Drawn},
        {"no start folder", dir.filePath("gone"), [] {}, Drawn},
        {"a folder", dir.path(), [&] { QDir(dir.path()).mkdir("2.bmp"); }, OpenError},
        {"a link that loops", dir.path(), [&] { QFile::link(dir.filePath("2.bmp"), dir.filePath("2.bmp")); }, OpenError},
        {"a start folder that is a file", dir.filePath("plain"), [&] { Put("plain", GreyScan(3, 3, 0)); }, OpenError},
        {"an empty file", dir.path(), [&] { QFile f(dir.filePath("2.bmp")); f.open(QIODevice::WriteOnly); }, CutShort},
        {"not a picture", dir.path(), [&] { QFile f(dir.filePath("2.bmp")); f.open(QIODevice::WriteOnly); f.write(QByteArray(4000, 'x')); }, NotAPicture},
    };
    const QByteArray drawn = bmp::Encode(DrawnScan(2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have left a folder, a link or a file under this name, and it takes
        // both calls to clear them all.
        QDir(dir.filePath("2.bmp")).removeRecursively();
        QFile::remove(dir.filePath("2.bmp"));
        c.make();
        // The picture starts as something else, so a load that quietly left it alone would not
        // equal the drawn sheet.
        bmp::Image scan = GreyScan(5, 5, 7);
        try {
            LoadSheetScan(scan, 2, c.startDir);
            EXPECT_EQ(c.outcome, Drawn) << "no error";
            EXPECT_TRUE(bmp::Encode(scan) == drawn);
            // 11811 pixels per metre is 300 per inch: 11811 * 0.0254 = 299.999.
            EXPECT_EQ(scan.xPelsPerMeter, 11811);
        } catch (const EFOpenError& e) {
            EXPECT_EQ(c.outcome, OpenError) << e.what();
            EXPECT_TRUE(e.Message().startsWith(QString("Cannot open file \"%1/2.bmp\". ").arg(c.startDir))) << e.what();
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(c.outcome, NotAPicture) << e.what();
        } catch (const EReadError& e) {
            EXPECT_EQ(c.outcome, CutShort) << e.what();
        }
    }
}

// Permission bits stop nothing for root, so the read runs in a child as nobody.
TEST_F(LoadScan, AnUnreadableScanKeepsItsError) {
    bmp::WriteFile(GreyScan(30, 20, 1), dir.filePath("1.bmp"));
    // QTemporaryDir makes a folder only its owner may enter. It is opened up here so that the
    // child is stopped by the scan's own mode and not by the folder's.
    ASSERT_TRUE(SetMode(dir.path(), 0755));
    ASSERT_TRUE(SetMode(dir.filePath("1.bmp"), 0));
    if (!RunningAsRoot())
        ASSERT_FALSE(QFile(dir.filePath("1.bmp")).open(QIODevice::ReadOnly));
    // The child answers by exit status: 0 for the right message, 1 when the scan was read after
    // all, 2 for another message. A failed expectation inside it would not be counted in this
    // process.
    const int status = RunAsNobody([&] {
        bmp::Image scan;
        try {
            LoadSheetScan(scan, 1, dir.path());
            return 1;
        } catch (const EFOpenError& e) {
            return e.Message() == QString("Cannot open file \"%1\". Permission denied").arg(dir.filePath("1.bmp")) ? 0 : 2;
        }
    });
    EXPECT_EQ(status, 0);
}

TEST_F(LoadScan, ADamagedScanIsNotAPicture) {
    QFile file(dir.filePath("1.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a and then some more bytes");
    // Closing writes the buffered bytes out, so the loader finds the whole text and judges it by
    // content.
    file.close();
    bmp::Image scan;
    EXPECT_THROW(LoadSheetScan(scan, 1, dir.path()), EInvalidGraphic);
}

} // namespace
