// The core on its own, in an executable with no widget, dialog or printer in it: a
// declaration read and drawn by the core gives the window's own bitmaps, byte for byte.
#include "FileBytes.h"
#include "SheetChecks.h"
#include "assets/Fonts.h"
#include "cells/Layout.h"
#include "cells/TearOff.h"
#include "declfile/Declaration.h"
#include "files/RegularFile.h"
#include "output/Bmp.h"
#include "output/Render.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Core, DrawsADeclarationAsTheWindowSavesIt) {
    QTemporaryDir dir;
    // Capitals and small Cyrillic letters, digits, a space, a several-letter line, blanks.
    const QByteArray kinds[] = {"\xc6", "\xe6", "7", "", " ", "\xc4\xc2\xc0", "W", ""};
    QByteArray file;
    for (int i = 0; i < kDeclarationLines; ++i)
        file += kinds[i % std::size(kinds)] + QByteArray("\r\n");
    const QString brg = dir.filePath("anna.brg");
    {
        QFile f(brg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
    }

    QProcess window;
    window.start(QStringLiteral(WINDOW_SAVE_EXE), {brg, QStringLiteral(SCAN_DIR), dir.filePath("window")});
    ASSERT_TRUE(window.waitForFinished(120000));
    ASSERT_EQ(window.exitCode(), 0) << window.readAllStandardError().toStdString();

    QFile in(brg);
    OpenRegularFile(in);
    const Declaration texts = ReadDeclaration(in);
    LetterTile tile = PrepareLetterTile(CellFont());
    for (int sheet : {1, 2}) {
        bmp::Image scan;
        LoadSheetScan(scan, sheet, QStringLiteral(SCAN_DIR));
        RenderSheet(scan, tile, texts, sheet);
        const QString name = QStringLiteral("_%1.bmp").arg(sheet);
        bmp::WriteFile(scan, dir.filePath("core" + name));
        EXPECT_EQ(Bytes(dir.filePath("core" + name)), Bytes(dir.filePath("window" + name)))
            << "sheet " << sheet;
        // Both run the same drawing; what it drew is held against the form itself: a letter
        // in every box given one (a space draws none), every other box empty.
        const int before = sheet == 1 ? 0 : kSheet1Cells;
        const auto lettered = [&](int cell) {
            const QByteArray& kind = kinds[(before + cell - 1) % std::size(kinds)];
            return !kind.trimmed().isEmpty();
        };
        EXPECT_EQ(sheetcheck::Report(Bytes(dir.filePath("window" + name)), {sheet, 2, lettered}), "")
            << "sheet " << sheet;
    }
}

// Every tear-off box follows a box of the same place in a row of the same width, and none
// follows two.
TEST(TearOffLinks, PairBoxesOfEqualRowsAndNoBoxFollowsTwo) {
    std::set<std::pair<int, int>> followers;
    int count = 0;
    for (int sheet : {1, 2})
        for (int index = 1; index <= CellCount(sheet); ++index) {
            const CellRef box{sheet, index};
            const CellRef source = SourceOf(box);
            if (!source.index)
                continue;
            const ::Run* a = RunOf(box.sheet, box.index);
            const ::Run* b = RunOf(source.sheet, source.index);
            ASSERT_TRUE(a && b) << box.sheet << "/" << box.index;
            EXPECT_EQ(a->last - a->first, b->last - b->first) << box.sheet << "/" << box.index;
            EXPECT_EQ(box.index - a->first, source.index - b->first) << box.sheet << "/" << box.index;
            EXPECT_TRUE(followers.insert({box.sheet, box.index}).second) << box.sheet << "/" << box.index;
            EXPECT_FALSE(SourceOf(source).index) << "a source follows nothing";
            const Followers followers = FollowersOf(source);
            EXPECT_NE(std::find(followers.All().begin(), followers.All().end(), box), followers.All().end());
            ++count;
        }
    EXPECT_EQ(count, 376);
    EXPECT_EQ(FollowersOf({1, 293}).count, 2) << "stay until: both tear-off parts";
    EXPECT_EQ(FollowersOf({1, 1}).count, 2) << "surname: both tear-off parts";
    EXPECT_EQ(FollowersOf({1, 500}).count, 0);
    EXPECT_EQ(FollowsText({1, 434}), QString::fromUtf8("follows Фамилия, section 1"));
    EXPECT_EQ(FollowsText({1, 572}), QString::fromUtf8("follows Область, край, республика, АО, section 2"));
    EXPECT_EQ(FollowsText({1, 1}), QString());
}

TEST(Core, ADeclarationRoundTripsThroughItsFile) {
    Declaration d;
    d.SetText(1, 1, QString::fromUtf8("Ж"));
    d.SetText(1, 731, QStringLiteral("last of the front"));
    d.SetText(2, 578, QString::fromUtf8("ё"));
    QByteArray bytes = EncodeDeclaration(d);
    EXPECT_EQ(bytes.count("\r\n"), kDeclarationLines);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadDeclaration(buffer), d);
}

} // namespace
