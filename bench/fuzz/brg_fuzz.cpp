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

// The lines of a read, one after another in one block, and where each ends.
struct Lines {
    QByteArray bytes;
    QList<qsizetype> ends;
    QByteArrayView at(qsizetype n) const {
        const qsizetype from = n == 0 ? 0 : ends[n - 1];
        return QByteArrayView(bytes).sliced(from, ends[n] - from);
    }
};

// What Open text file reads: a line a cell, the end-of-file test before each; nothing when
// a line is refused as too long.
std::optional<Lines> ReadLines(QIODevice& device, qsizetype size) {
    BrgLineReader reader(device);
    Lines lines;
    lines.bytes.reserve(size);
    lines.ends.reserve(kCells);
    QByteArray line;
    while (lines.ends.size() < kCells && !reader.AtEnd()) {
        try {
            reader.ReadLine(line);
        } catch (const EReadError&) {
            return std::nullopt;
        }
        lines.bytes += line;
        lines.ends << lines.bytes.size();
    }
    return lines;
}

// Whether the device reads as `expected` (nothing: a line refused), each line held against
// its expected one as it comes, so that no second list is made. `kept` cuts each expected
// line at its first NUL.
bool ReadsAs(QIODevice& device, const std::optional<Lines>& expected, bool kept = false) {
    BrgLineReader reader(device);
    QByteArray line;
    qsizetype n = 0;
    try {
        for (; n < kCells && !reader.AtEnd(); ++n) {
            reader.ReadLine(line);
            if (!expected)
                continue;
            QByteArrayView want = n < expected->ends.size() ? expected->at(n) : QByteArrayView();
            if (const qsizetype nul = kept ? want.indexOf('\0') : -1; nul >= 0)
                want = want.first(nul);
            if (line != want)
                return false;
        }
    } catch (const EReadError&) {
        return !expected;
    }
    return expected && n == (kept ? kCells : expected->ends.size());
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<Lines> read;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        read = ReadLines(buffer, qsizetype(size));
    }

    // The line rules do not depend on how the bytes arrive; the first byte picks where the
    // pieces end.
    const qsizetype step = size > 0 ? 1 + data[0] % 7 : 1;
    PieceDevice pieces(bytes, qsizetype(size) / kMaxPieces + step);
    Check(ReadsAs(pieces, read));
    if (!read)
        return 0;

    Declaration declaration;
    for (qsizetype n = 0; n < read->ends.size(); ++n) {
        const QByteArrayView line = read->at(n);
        Check(line.size() <= BrgLineReader::kMaxLineBytes);
        // Line ends and Ctrl-Z never reach a cell.
        Check(!line.contains('\n') && !line.contains('\r') && !line.contains('\x1a'));
        declaration.SetLine(int(n + 1), DecodeCellText(QByteArray::fromRawData(line.data(), line.size())));
    }

    // The writer's bytes for these texts read back as the bytes they came from: every byte
    // before a NUL is one character of the code page and is saved as itself. Cells without
    // a line are written empty.
    QByteArray written = EncodeDeclaration(declaration);
    QBuffer back(&written);
    back.open(QIODevice::ReadOnly);
    Check(ReadsAs(back, read, true));
    return 0;
}
