// The form's document on the core alone: what Open, Assign, ShowUnnamed and SaveTo leave
// as its texts, its file and its saved state, and what it tells.
#include "FileBytes.h"
#include "PieceDevice.h"

#include "Errors.h"
#include "editing/FormDocument.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives a FormDocument without any window and checks its texts, path, saved state and undo
// history after each operation. Declarations come from a short list of boxes, files from bytes in
// memory, and only the saving test writes to a real folder. The fixture gives each test a fresh
// document, so state carries over only between the steps of one test. Several tests first set a
// path or a saved state, so that its loss or survival can be seen afterwards.
QByteArray Lines(int count, const QByteArray& each) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += each + "\r\n";
    return out;
}

// Boxes not listed stay empty, so comparing with the result also checks that nothing else was
// filled.
Declaration With(std::initializer_list<std::tuple<int, int, const char*>> boxes) {
    Declaration texts;
    for (const auto& [sheet, index, text] : boxes)
        texts.SetText(sheet, index, QString::fromUtf8(text));
    return texts;
}

struct Document : ::testing::Test {
    FormDocument doc;
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
    // The bytes come from the buffer; the path is only the name the document may take, and nothing
    // is created there.
    FormDocument::Opened Open(const QByteArray& bytes, const QString& path = "/declarations/b.brg") {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        return doc.Open(file, path);
    }
};

TEST_F(Document, AssignIsOneWriteWithOneNoticeAndNoStepToUndo) {
    QSignalSpy changed(&doc, &FormDocument::Changed);
    EXPECT_TRUE(doc.Assign(With({{1, 1, "И"}, {1, 2, "В"}, {2, 578, "Z"}})));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QList<CellRef>>().size(), 3);
    EXPECT_FALSE(doc.Edits().CanUndo());
    EXPECT_FALSE(doc.Saved());
    EXPECT_FALSE(doc.Assign(doc.Texts())) << "the same texts change nothing";
    EXPECT_EQ(changed.size(), 1);
}

// A short file keeps the boxes it has no line for, as ever; but where any of them holds
// text, the form is two files mixed and is neither of them.
TEST_F(Document, OpenNamesTheFormOnlyWhenEveryBoxIsTheFiles) {
    // Here kept counts the boxes beyond the file's lines that still hold text. Three lines over
    // boxes 1 and 4 of sheet 1 and box 7 of sheet 2 replace box 1 and leave the other two, so kept
    // is 2 and the form goes unnamed. The 1400-line file stops at 1309, which is 731 boxes plus
    // 578.
    const struct {
        const char* what;
        Declaration before;
        QByteArray file;
        int lines, kept;
        bool named;
    } cases[] = {
        {"a whole file over another form", With({{2, 5, "Q"}}), Lines(1309, "x"), 1309, 0, true},
        {"a short file over a blank form", {}, Lines(3, "x"), 3, 0, true},
        {"a short file over another guest", With({{1, 1, "И"}, {1, 4, "Н"}, {2, 7, "7"}}), Lines(3, "x"), 3, 2, false},
        {"an empty file over another guest", With({{1, 4, "Н"}}), {}, 0, 1, false},
        {"an empty file over a blank form", {}, {}, 0, 0, true},
        {"a longer file stops at the form's end", With({{2, 578, "Q"}}), Lines(1400, "x"), 1309, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a saved, unnamed form means that an unsaved state afterwards is the work
        // of Open.
        doc.ShowUnnamed(c.before, true);
        QSignalSpy named(&doc, &FormDocument::PathChanged);
        const FormDocument::Opened opened = Open(c.file);
        EXPECT_FALSE(opened.failure);
        EXPECT_EQ(opened.lines, c.lines);
        EXPECT_EQ(opened.kept, c.kept);
        EXPECT_EQ(doc.Path(), c.named ? "/declarations/b.brg" : "");
        EXPECT_EQ(doc.Saved(), c.named);
        EXPECT_EQ(named.size(), c.named ? 1 : 0);
        if (c.lines >= 4)
            EXPECT_EQ(doc.Texts().Text(1, 4), "x");
        else
            EXPECT_EQ(doc.Texts().Text(1, 4), c.before.Text(1, 4)) << "a box without a line keeps its text";
    }
}

TEST_F(Document, AReadThatFailsPartWayKeepsItsLinesAndNamesNothing) {
    doc.SetPath("/declarations/a.brg");
    doc.Edits().StartHistory(true);
    // Each line is three bytes, so ten bytes hold three lines and the first byte of a fourth,
    // which must not reach box 4.
    PieceDevice failing(Lines(1309, "y"), 7, 10); // three whole lines, then a read error
    const FormDocument::Opened opened = doc.Open(failing, "/declarations/b.brg");
    ASSERT_TRUE(opened.failure);
    EXPECT_THROW(std::rethrow_exception(opened.failure), Exception);
    EXPECT_EQ(doc.Texts().Text(1, 3), "y");
    EXPECT_EQ(doc.Texts().Text(1, 4), "");
    EXPECT_EQ(doc.Path(), "") << "part of b.brg is not a.brg any more";
    EXPECT_FALSE(doc.Saved());

    // A file refused before its first line changes nothing at all.
    doc.ShowUnnamed(With({{1, 1, "A"}}), true);
    doc.SetPath("/declarations/a.brg");
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    // The good line B before it must not reach box 1 either.
    const FormDocument::Opened refused = Open(QByteArray("B\r\n\0\r\n", 6));
    EXPECT_TRUE(refused.failure);
    EXPECT_EQ(doc.Texts().Text(1, 1), "A");
    EXPECT_EQ(doc.Path(), "/declarations/a.brg");
    EXPECT_TRUE(doc.Saved());
}

TEST_F(Document, ShowUnnamedStartsAFormOfNoFile) {
    doc.SetPath("/declarations/a.brg");
    doc.Edits().Write({1, 1}, "A", EditKind::Typed);
    ASSERT_TRUE(doc.Edits().CanUndo());
    // Without the second argument the form counts as unsaved; passing true, as below, marks it
    // saved.
    doc.ShowUnnamed(With({{1, 2, "B"}}));
    EXPECT_EQ(doc.Path(), "");
    EXPECT_FALSE(doc.Saved());
    EXPECT_FALSE(doc.Edits().CanUndo()) << "undo must not bring back the last guest";
    EXPECT_EQ(doc.Texts(), With({{1, 2, "B"}}));
    doc.ShowUnnamed({}, true);
    EXPECT_TRUE(doc.Saved()) << "the next guest's blank form has nothing to lose";
}

TEST_F(Document, SaveToWritesTheFileAndMakesItTheDocuments) {
    doc.Edits().Write({1, 1}, "A", EditKind::Typed);
    doc.SaveTo(Path("a.brg"));
    EXPECT_EQ(Bytes(Path("a.brg")), EncodeDeclaration(doc.Texts()));
    EXPECT_TRUE(Bytes(Path("a.brg")).startsWith("A\r\n\r\n"));
    EXPECT_EQ(doc.Path(), Path("a.brg"));
    EXPECT_TRUE(doc.Saved());

    // A new edit makes the saved document unsaved again, so the failed save can be seen to leave
    // both that state and the earlier path alone.
    doc.Edits().Write({1, 2}, "B", EditKind::Typed);
    EXPECT_THROW(doc.SaveTo(Path("no/such/folder/b.brg")), Exception);
    EXPECT_EQ(doc.Path(), Path("a.brg")) << "a failed save names nothing";
    EXPECT_FALSE(doc.Saved());
}

TEST_F(Document, OfferedNameIsTheFilesOwnElseOneMadeFromTheForm) {
    EXPECT_EQ(doc.OfferedName("/home/a"), "/home/a/") << "nothing typed: the folder alone";
    doc.Assign(With({{1, 1, "И"}, {1, 2, "В"}}));
    EXPECT_TRUE(doc.OfferedName("/home/a").startsWith(QString::fromUtf8("/home/a/ИВ")));
    EXPECT_TRUE(doc.OfferedName({}).startsWith(QString::fromUtf8("ИВ")));
    // Once the document has a path, the folder passed in is ignored, and the extension is dropped
    // even in capitals.
    doc.SetPath("/d/Иванов.BRG");
    EXPECT_EQ(doc.OfferedName("/home/a"), QString::fromUtf8("/d/Иванов"));
}

} // namespace
