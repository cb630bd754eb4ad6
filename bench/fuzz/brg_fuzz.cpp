// The declaration file reader: any bytes give at most 1309 texts, read the same whether the
// device delivers them whole or in pieces, and whatever texts come out, the writer's bytes
// for them read back as the same texts.
//
// Under the sanitizers every allocation is dear and a 1309-line file is the common input,
// so each line is decoded once; the other reads compare bytes, which is as strict, since
// the code page maps each byte to a character of its own and back.
#include "PieceDevice.h"
#include "declfile/BrgFormat.h"
#include "declfile/Declaration.h"

#include "Errors.h"

#include <QBuffer>
#include <QList>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kCells = 731 + 578;

// Past this many device reads, more pieces only repeat boundaries already crossed, at the
// cost of a refill each; a short input still arrives 1-7 bytes at a time.
constexpr qsizetype kMaxPieces = 24;

// What Open text file reads: a line a cell, the end-of-file test before each; nothing when
// a line is refused as too long.
std::optional<QList<QByteArray>> ReadLines(QIODevice& device) {
    BrgLineReader reader(device);
    QList<QByteArray> lines;
    lines.reserve(kCells);
    while (lines.size() < kCells && !reader.AtEnd()) {
        try {
            lines << reader.ReadLine();
        } catch (const EReadError&) {
            return std::nullopt;
        }
    }
    return lines;
}

// Whether the device reads as `expected` (nothing: a line refused), each line held against
// its expected one as it comes, so that no second list is made.
bool ReadsAs(QIODevice& device, const std::optional<QList<QByteArrayView>>& expected) {
    BrgLineReader reader(device);
    qsizetype n = 0;
    try {
        for (; n < kCells && !reader.AtEnd(); ++n) {
            const QByteArray line = reader.ReadLine();
            if (expected && (n >= expected->size() || line != expected->at(n)))
                return false;
        }
    } catch (const EReadError&) {
        return !expected;
    }
    return expected && n == expected->size();
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<QList<QByteArray>> read;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        read = ReadLines(buffer);
    }
    std::optional<QList<QByteArrayView>> readViews;
    if (read)
        readViews.emplace(read->begin(), read->end());

    // The line rules do not depend on how the bytes arrive; the first byte picks where the
    // pieces end.
    const qsizetype step = size > 0 ? 1 + data[0] % 7 : 1;
    PieceDevice pieces(bytes, qsizetype(size) / kMaxPieces + step);
    Check(ReadsAs(pieces, readViews));
    if (!read)
        return 0;

    Declaration declaration;
    QList<QByteArrayView> kept; // the bytes each text stands for; cells without a line are empty
    kept.reserve(kCells);
    for (const QByteArray& line : *read) {
        Check(line.size() <= BrgLineReader::kMaxLineBytes);
        // Line ends and Ctrl-Z never reach a cell.
        Check(!line.contains('\n') && !line.contains('\r') && !line.contains('\x1a'));
        const qsizetype nul = line.indexOf('\0');
        kept << (nul < 0 ? QByteArrayView(line) : QByteArrayView(line).first(nul));
        declaration.SetLine(int(kept.size()), DecodeCellText(line));
    }
    kept.resize(kCells);

    // The writer's bytes for these texts read back as the bytes they came from: every byte
    // before a NUL is one character of the code page and is saved as itself. Cells without
    // a line are written empty.
    QByteArray written = EncodeDeclaration(declaration);
    QBuffer back(&written);
    back.open(QIODevice::ReadOnly);
    Check(ReadsAs(back, kept));
    return 0;
}
