// The declaration file reader: any bytes give at most 1309 texts, read the same whether the
// device delivers them whole or in pieces, and whatever texts come out, the writer's bytes
// for them read back as the same texts.
#include "PieceDevice.h"
#include "declfile/BrgFormat.h"
#include "declfile/Declaration.h"

#include "Errors.h"

#include <QBuffer>
#include <QStringList>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kCells = 731 + 578;

// What Open text file reads: a line a cell, the end-of-file test before each; nothing when
// a line is refused as too long.
std::optional<QStringList> ReadCells(QIODevice& device) {
    BrgLineReader reader(device);
    QStringList texts;
    while (texts.size() < kCells && !reader.AtEnd()) {
        QByteArray line;
        try {
            line = reader.ReadLine();
        } catch (const EReadError&) {
            return std::nullopt;
        }
        if (line.size() > BrgLineReader::kMaxLineBytes)
            std::abort();
        if (line.contains('\n') || line.contains('\r') || line.contains('\x1a'))
            std::abort(); // line ends and Ctrl-Z never reach a cell
        const QString text = DecodeCellText(line);
        // Every byte before a NUL is one character of the code page, and back.
        const qsizetype nul = line.indexOf('\0');
        if (EncodeCellText(text) != (nul < 0 ? line : line.left(nul)))
            std::abort();
        texts << text;
    }
    return texts;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer whole;
    whole.setData(bytes);
    whole.open(QIODevice::ReadOnly);
    const std::optional<QStringList> read = ReadCells(whole);

    // The line rules do not depend on how the bytes arrive.
    PieceDevice pieces(bytes, size > 0 ? 1 + data[0] % 7 : 1);
    Check(ReadCells(pieces) == read);
    if (!read)
        return 0;
    const QStringList& texts = *read;

    // What the writer makes of these texts reads back as them; cells without a line are
    // written empty.
    const QByteArray written = EncodeDeclaration(Declaration::FromLines(texts));
    QBuffer back;
    back.setData(written);
    back.open(QIODevice::ReadOnly);
    QStringList padded = texts;
    while (padded.size() < kCells)
        padded << QString();
    Check(ReadCells(back) == padded);
    return 0;
}
