// The declaration file as bytes: line rules, the code page, the writer's layout.
#include "declfile/BrgFormat.h"
#include "declfile/Declaration.h"
#include "Errors.h"
#include "PieceDevice.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Through one reused line, as files are opened: nothing of a longer line may stay behind.
QList<QByteArray> ReadAll(QIODevice& device) {
    BrgLineReader reader(device);
    QList<QByteArray> lines;
    QByteArray line;
    while (!reader.AtEnd()) {
        reader.ReadLine(line);
        lines << QByteArray(line.constData(), line.size());
    }
    return lines;
}

QList<QByteArray> ReadAll(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadAll(buffer);
}

TEST(BrgLines, ReadingRules) {
    const struct {
        const char* name;
        QByteArray bytes;
        QList<QByteArray> lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "A\r\nB\r\n", {"A", "B"}},
        {"LF alone", "A\nB\n", {"A", "B"}},
        {"lone CR is dropped", "A\rB\r\n", {"AB"}},
        {"CR-only file is one line", "A\rB\rC\r", {"ABC"}},
        {"last line without line end", "A\r\nB", {"A", "B"}},
        {"empty lines", "\r\n\r\nX\r\n", {"", "", "X"}},
        {"Ctrl-Z at a line start ends the data", "A\r\n\x1a" "B\r\nC\r\n", {"A"}},
        {"Ctrl-Z inside a line ends its text", "AB\x1a" "CD\r\nE\r\n", {"AB", "E"}},
        {"NUL and high bytes are kept", QByteArray("A\0B\xff\x98\r\n", 7), {QByteArray("A\0B\xff\x98", 5)}},
        {"UTF-8 byte-order mark stays", "\xef\xbb\xbfQ\r\n", {"\xef\xbb\xbfQ"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
}

TEST(BrgLines, LongLinesAcrossBufferBoundaries) {
    const QByteArray big(3 * 1024 * 1024 + 17, 'W');
    const QList<QByteArray> lines = ReadAll(big + "\r\n" + big.left(65535) + "\r" + "\nZ");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], big);
    EXPECT_EQ(lines[1], big.left(65535));
    EXPECT_EQ(lines[2], "Z");
}

// The fuzzer reads long inputs in few large pieces only; these long lines put line ends, a lone
// CR and Ctrl-Z on and around the reader's 64 KiB refills, for pieces of every kind.
TEST(BrgLines, LongLinesReadTheSameInPieces) {
    const QByteArray a(65535, 'A'), b(70000, 'B'), d(66000, 'D');
    const QByteArray bytes = a + "\r\n" + b + "\r" + "CC\n" + d + "\x1a" + QByteArray(70000, 'E') + "\r\n" +
                             "\x1a" + "after the end\r\n";
    const QList<QByteArray> whole = ReadAll(bytes);
    ASSERT_EQ(whole, QList<QByteArray>({a, b + "CC", d}));
    for (qint64 piece : {1, 2, 7, 4093, 65535, 65536, 65537, 200000}) {
        PieceDevice device(bytes, piece);
        EXPECT_EQ(ReadAll(device), whole) << "pieces of " << piece;
    }
}

// A file may hold more than its size says (those under /proc say 0), and the reader sizes
// its buffer by that size: it must still read, and look for a NUL, to the real end, and in
// large reads once the size is seen to be wrong.
class UnderstatedBuffer : public QBuffer {
public:
    explicit UnderstatedBuffer(const QByteArray& bytes) {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return 0; }
    int reads = 0;

protected:
    qint64 readData(char* data, qint64 max) override {
        ++reads;
        return QBuffer::readData(data, max);
    }
};

TEST(BrgLines, AFileHoldingMoreThanItsSizeIsReadToItsEnd) {
    const QByteArray bytes = "A\r\n" + QByteArray(70000, 'B') + "\r\n\x1a" + "C";
    UnderstatedBuffer device(bytes);
    EXPECT_EQ(ReadAll(device), QList<QByteArray>({"A", QByteArray(70000, 'B')}));
    EXPECT_LE(device.reads, 4);

    UnderstatedBuffer withNul("A\r\n" + QByteArray(70000, 'B') + QByteArray("\0", 1));
    EXPECT_THROW(RefuseNulBytes(withNul), ENotDeclaration);
    EXPECT_EQ(withNul.pos(), 0);
}

TEST(BrgCodec, EveryByteComesBackUnchanged) {
    for (int b = 1; b <= 255; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString text = DecodeCellText(byte);
        ASSERT_EQ(text.size(), 1) << "byte " << b;
        EXPECT_EQ(EncodeCellText(text), byte) << "byte " << b;
    }
    EXPECT_EQ(DecodeCellText(QByteArray("\xc6\xb8", 2)), QString::fromUtf8("Жё"));
    EXPECT_EQ(DecodeCellText(QByteArray("AB\0CD", 5)), "AB") << "a NUL ends the text";
}

TEST(BrgWriter, OneCrLfLineACell) {
    QStringList blank;
    for (int i = 0; i < 1309; ++i)
        blank << "";
    QByteArray blankFile;
    for (int i = 0; i < 1309; ++i)
        blankFile += "\r\n";
    EXPECT_EQ(EncodeDeclaration(Declaration::FromLines(blank)), blankFile);
    QStringList texts = blank;
    texts[0] = QString::fromUtf8("Ж");
    texts[1308] = "long text";
    const QByteArray bytes = EncodeDeclaration(Declaration::FromLines(texts));
    EXPECT_TRUE(bytes.startsWith("\xc6\r\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nlong text\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 1309);
}

// Whatever a cell may be given, a saved file reads back as the same 1309 cells: each
// character alone in a box, and all of them in one long box.
TEST(BrgWriter, EveryCharacterACellMayHoldReadsBack) {
    QString all;
    for (int u = 0; u <= 0xFFFF; ++u)
        if (MayBeInCell(QChar(char16_t(u))))
            all += QChar(char16_t(u));
    ASSERT_GT(all.size(), 200);
    for (qsizetype start = 0; start < all.size(); start += kDeclarationLines) {
        Declaration texts;
        for (int line = 1; line <= kDeclarationLines; ++line)
            texts.SetLine(line, start + line - 1 < all.size() ? QString(all[start + line - 1]) : QString());
        texts.SetText(2, kSheet2Cells, all);
        QByteArray bytes = EncodeDeclaration(texts);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        int lines = 0;
        Declaration back;
        ReadDeclaration(buffer, back, lines);
        EXPECT_EQ(lines, kDeclarationLines);
        EXPECT_TRUE(back == texts) << "from U+" << std::hex << int(all[start].unicode());
    }
}

TEST(BrgWriter, CellCharacters) {
    const struct {
        char16_t c;
        bool typed; // may be put into a cell
        bool kept;  // a text holding it reads back the same
    } cases[] = {
        {u'A', true, true},     {u'7', true, true},     {u' ', true, true},     {u'Ж', true, true},
        {u'\n', false, false},  {u'\r', false, false},  {0x1a, false, false},   {0, false, false},
        {u'\t', false, true},   {0x1f, false, true},    {0x7f, false, true},    {u'✓', false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MayBeInCell(QChar(c.c)), c.typed) << "U+" << std::hex << int(c.c);
        EXPECT_EQ(KeptByFile(QString(QChar(c.c))), c.kept) << "U+" << std::hex << int(c.c);
    }
}

// The last guard: a file that would read back as other cells is not made at all.
TEST(BrgWriter, RefusesATextThatWouldNotReadBack) {
    for (const QString& bad : {QString("A\nB"), QString("\r"), QString("X") + QChar(0x1a), QString(QChar(0)),
                               QString::fromUtf8("✓")}) {
        Declaration texts;
        texts.SetText(2, 501, bad);
        try {
            (void)EncodeDeclaration(texts);
            ADD_FAILURE() << "written: " << bad.toStdString();
        } catch (const EWriteError& e) {
            EXPECT_TRUE(e.Message().contains("Box 501 of list_2")) << e.Message().toStdString();
        }
    }
}

// Every picture, PDF or program holds a NUL; no declaration does. One anywhere refuses
// the file before a line is taken, past the end mark and line 1309 too.
TEST(BrgReader, RefusesAFileWithANulByte) {
    QByteArray full;
    for (int n = 0; n < kDeclarationLines; ++n)
        full += "A\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"in the first line", QByteArray("A\0B\r\n", 5)},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"after a Ctrl-Z", QByteArray("A\r\n\x1a\0", 5)},
        {"after line 1309", full + QByteArray("\0", 1)},
        {"far in", full + QByteArray(200000, 'x') + QByteArray("\0", 1)},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Declaration into;
        into.SetText(1, 1, "KEPT");
        int lines = -1;
        EXPECT_THROW(ReadDeclaration(buffer, into, lines), ENotDeclaration) << c.what;
        EXPECT_EQ(lines, 0) << c.what;
        EXPECT_EQ(into.Text(1, 1), "KEPT") << c.what;
    }
}

TEST(BrgWriter, NameGetsOneBrg) {
    const std::pair<QString, QString> cases[] = {
        {"/tmp/form", "/tmp/form.brg"},
        {"/tmp/form.brg", "/tmp/form.brg"},
        {"/tmp/form.BRG", "/tmp/form.BRG"},
        {"/tmp/form.txt", "/tmp/form.txt.brg"},
        {"/tmp/form.brg.x", "/tmp/form.brg.x.brg"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(DeclarationFileName(chosen), saved);
}

} // namespace
