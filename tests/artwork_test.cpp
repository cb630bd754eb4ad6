// The sheet artwork: boxes where the cells are, readable text that stays clear of them,
// and the same pixels on every machine.
#include "assets/Scans.h"
#include "assets/SheetArt.h"
#include "output/Bmp.h"
#include "cells/Layout.h"
#include "SheetChecks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>

namespace {

const QImage& Sheet(int sheet, int scale) {
    static std::map<std::pair<int, int>, QImage> cache;
    auto it = cache.find({sheet, scale});
    if (it == cache.end())
        it = cache.emplace(std::make_pair(sheet, scale), DrawSheet(sheet, scale)).first;
    return it->second;
}

struct Case {
    int sheet, scale;
};
constexpr Case kCases[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};

QString Where(int sheet, int cell) {
    return QStringLiteral("sheet %1 cell %2").arg(sheet).arg(cell);
}

} // namespace

TEST(Artwork, SizeAndFormat) {
    for (const Case c : kCases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " scale " << c.scale);
        const QImage& image = Sheet(c.sheet, c.scale);
        EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(image.width(), kSheetWidth * c.scale);
        EXPECT_EQ(image.height(), kSheetHeight * c.scale);
    }
}

// The cell covers the box's inside: nothing may show through around a typed letter, and the
// box must read as a box on all four sides, at screen scale and at scan scale alike.
TEST(Artwork, EveryCellIsAWhiteBoxFramedOnAllSides) {
    for (const Case c : kCases) {
        const QImage& image = Sheet(c.sheet, c.scale);
        const int s = c.scale;
        for (int cell = 1; cell <= CellCount(c.sheet); ++cell) {
            const CellRect r = LayoutRect(c.sheet, cell);
            int dirtyInside = 0, missingFrame = 0;
            for (int y = (r.Top - 1) * s; y < (r.Bottom + 1) * s; ++y) {
                const uchar* line = image.constScanLine(y);
                for (int x = (r.Left - 1) * s; x < (r.Right + 1) * s; ++x) {
                    const bool inside =
                        x >= r.Left * s && x < r.Right * s && y >= r.Top * s && y < r.Bottom * s;
                    if (inside && line[x] != 255)
                        ++dirtyInside;
                    if (!inside && line[x] >= 128)
                        ++missingFrame;
                }
            }
            EXPECT_EQ(dirtyInside, 0) << qPrintable(Where(c.sheet, cell)) << " at scale " << s;
            EXPECT_EQ(missingFrame, 0) << qPrintable(Where(c.sheet, cell)) << " at scale " << s;
        }
    }
}

// Drawn at twice the size, not the 1x picture enlarged: letters onto a scan need its detail.
TEST(Artwork, TwiceScaleIsDrawnNotEnlarged) {
    for (int sheet : {1, 2}) {
        const QImage enlarged = Sheet(sheet, 1).scaled(kSheetWidth * 2, kSheetHeight * 2);
        EXPECT_NE(Sheet(sheet, 2), enlarged) << "sheet " << sheet;
    }
}

TEST(Artwork, TextsAreLegibleApartAndOnThePage) {
    // Antialiasing reaches a fraction of a pixel beyond the outlines.
    constexpr qreal kBleed = 1;
    const QRectF page(30, 30, kSheetWidth - 60, kSheetHeight - 60);
    for (int sheet : {1, 2}) {
        const SheetArtwork art = ComposeSheet(sheet);
        ASSERT_GT(art.texts.size(), 60u);
        std::vector<QRectF> boxes;
        for (int cell = 1; cell <= CellCount(sheet); ++cell) {
            const CellRect r = LayoutRect(sheet, cell);
            boxes.emplace_back(r.Left - 1, r.Top - 1, kCellWidth + 2, kCellHeight + 2);
        }
        for (std::size_t i = 0; i < art.texts.size(); ++i) {
            const SheetText& t = art.texts[i];
            const QRectF ink = t.Ink().adjusted(-kBleed, -kBleed, kBleed, kBleed);
            SCOPED_TRACE(testing::Message() << "sheet " << sheet << ": " << t.text.toStdString());
            EXPECT_TRUE(t.allGlyphsFound);
            EXPECT_GE(t.pixelSize, 9.0);
            EXPECT_TRUE(page.contains(ink));
            for (const QRectF& box : boxes)
                EXPECT_FALSE(ink.intersects(box)) << "touches the box at " << box.x() << "," << box.y();
            for (std::size_t j = i + 1; j < art.texts.size(); ++j)
                EXPECT_FALSE(ink.intersects(art.texts[j].Ink()))
                    << "overlaps " << art.texts[j].text.toStdString();
        }
    }
}

// A change detector, not a check of the drawing: checksums of the 1x pictures, which change
// whenever the artwork does. Look at build/sheets/sheet1.bmp and sheet2.bmp (sheetgen's
// output), then record the new values here deliberately.
TEST(Artwork, PicturesAreTheRecordedOnes) {
    const std::map<int, std::string> recorded = {
        {1, "cec9a26bfe8e85b700f3607a579ae0c470ce2b3ac94c17a65796210d4ed50796"},
        {2, "44f8c99164801efc8ea5a429c2d1bff8148ca45c3dfcf58dc72793de7e6886a8"},
    };
    for (int sheet : {1, 2}) {
        const QImage& image = Sheet(sheet, 1);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (int y = 0; y < image.height(); ++y)
            hash.addData(
                QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width()));
        EXPECT_EQ(hash.result().toHex().toStdString(), recorded.at(sheet)) << "sheet " << sheet;
    }
}

// The program carries these files and the output commands read the scans: both must be
// this drawing, in the 8-bit grey bottom-up format with the header the pictures are known by.
TEST(Artwork, BuiltPicturesAndScansAreTheDrawing) {
    struct File {
        QString path;
        int sheet, scale;
    };
    const File files[] = {
        {":/sheets/sheet1.bmp", 1, 1},
        {":/sheets/sheet2.bmp", 2, 1},
        {QDir(SCAN_DIR).filePath("1.bmp"), 1, 2},
        {QDir(SCAN_DIR).filePath("2.bmp"), 2, 2},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.path.toStdString());
        QFile file(f.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(sheetcheck::Report(bytes, {f.sheet, f.scale}), "");
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const quint32 width = kSheetWidth * f.scale, height = kSheetHeight * f.scale;
        const quint32 stride = (width + 3) / 4 * 4;
        ASSERT_EQ(bytes.size(), qsizetype(1078 + stride * height));
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(u32(2), quint32(bytes.size()));
        EXPECT_EQ(u32(10), 1078u);
        EXPECT_EQ(u32(14), 40u);
        EXPECT_EQ(u32(18), width);
        EXPECT_EQ(u32(22), height); // positive: bottom-up
        EXPECT_EQ(u16(28), 8u);
        EXPECT_EQ(u32(30), 0u);
        EXPECT_EQ(u32(34), stride * height);
        // 72 pixels per inch for the on-screen pictures; 300 for the scans, so a saved sheet
        // opens at A4 size in other programs.
        const quint32 perMetre = f.scale == 1 ? 2834u : 11811u;
        EXPECT_EQ(u32(38), perMetre);
        EXPECT_EQ(u32(42), perMetre);
        EXPECT_EQ(u32(46), 256u);
        EXPECT_EQ(u32(50), 0u);
        for (int k = 0; k < 256; ++k)
            ASSERT_EQ(u32(54 + 4 * k), quint32(k | k << 8 | k << 16)) << "palette entry " << k;
        const QImage& drawn = Sheet(f.sheet, f.scale);
        int differingRows = 0;
        for (quint32 y = 0; y < height; ++y)
            if (memcmp(bytes.constData() + 1078 + (height - 1 - y) * stride, drawn.constScanLine(y), width) !=
                0)
                ++differingRows;
        EXPECT_EQ(differingRows, 0);
    }
}

// What the output commands draw for a folder without scans is a blank form at 300 dots per
// inch, and the same file the build wrote.
TEST(Artwork, DrawnScansAreTheBuildsFilesByteForByte) {
    for (int sheet : {1, 2}) {
        QFile built(QDir(SCAN_DIR).filePath(QStringLiteral("%1.bmp").arg(sheet)));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        const QByteArray drawn = bmp::Encode(DrawnScan(sheet));
        EXPECT_EQ(sheetcheck::Report(drawn, {sheet, 2}), "") << "sheet " << sheet;
        EXPECT_TRUE(drawn == built.readAll()) << "sheet " << sheet;
    }
}
