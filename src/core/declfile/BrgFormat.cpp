#include "declfile/BrgFormat.h"

#include "declfile/CodePage.h"
#include "Errors.h"
#include "files/FileErrors.h"

#include <QCoreApplication>
#include <QIODevice>
#include <cstring>

namespace {
constexpr qsizetype kChunk = 1 << 16;
constexpr char kCtrlZ = 26;

// How many bytes to read at a time: the whole rest of a file up to a chunk. A file that
// holds more than it said (one under /proc says 0) fills the buffer and gets the full chunk.
qsizetype ChunkFor(QIODevice& device, qsizetype current) {
    if (current >= kChunk)
        return current;
    if (current > 0 || device.isSequential())
        return kChunk;
    const qint64 left = device.size() - device.pos();
    return left >= 0 && left < kChunk ? qsizetype(left) + 1 : kChunk;
}

} // namespace

// Every read of a file takes this buffer, and a large block costs the sanitizers a trip to
// the kernel; so one block, no larger than the file, and no refill until it is used up.
bool BrgLineReader::Fill() {
    if (eof_)
        return false;
    if (!buffer_ || (end_ == capacity_ && capacity_ < kChunk)) {
        capacity_ = ChunkFor(device_, buffer_ ? capacity_ : 0);
        buffer_ = std::make_unique_for_overwrite<char[]>(std::size_t(capacity_));
    }
    pos_ = end_ = 0;
    const qint64 got = device_.read(buffer_.get(), capacity_);
    if (got < 0)
        ThrowInOutError(EIO);
    end_ = qsizetype(got);
    if (got == 0)
        eof_ = true;
    return got > 0;
}

bool BrgLineReader::AtEnd() {
    if (pos_ >= end_ && !Fill())
        return true;
    return buffer_[std::size_t(pos_)] == kCtrlZ;
}

QByteArray BrgLineReader::ReadLine() {
    QByteArray line;
    ReadLine(line);
    return line;
}

void BrgLineReader::ReadLine(QByteArray& line) {
    line.resize(0);
    bool cut = false; // a Ctrl-Z ended the text; the rest of the line is skipped
    for (;;) {
        if (pos_ >= end_ && !Fill())
            return;
        const char* const data = buffer_.get();
        const char* from = data + pos_;
        const char* const lf = static_cast<const char*>(std::memchr(from, '\n', std::size_t(end_ - pos_)));
        const char* const stop = lf ? lf : data + end_;
        // The bytes between two CRs go in at once.
        while (!cut && from < stop) {
            const char* run = from;
            while (run < stop && *run != '\r' && *run != kCtrlZ)
                ++run;
            if (line.size() + (run - from) > kMaxLineBytes)
                throw EReadError(ErrorText(kStreamReadError));
            line.append(from, run - from);
            if (run == stop)
                break;
            cut = *run == kCtrlZ;
            from = run + 1;
        }
        pos_ = stop - data;
        if (lf) {
            ++pos_; // the LF
            return;
        }
    }
}

QString DecodeCellText(const QByteArray& line) {
    const qsizetype nul = line.indexOf('\0');
    return FromCodePage(nul < 0 ? QByteArrayView(line) : QByteArrayView(line).first(nul));
}

QByteArray EncodeCellText(const QString& text) { return ToCodePage(text); }

bool MayBeInCell(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && InCodePage(c);
}

bool KeptByFile(QStringView text) {
    if (text.size() > BrgLineReader::kMaxLineBytes)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0 || u == '\n' || u == '\r' || u == kCtrlZ || !InCodePage(c))
            return false;
    }
    return true;
}

ENotDeclaration::ENotDeclaration()
    : EReadError(QCoreApplication::translate("Declaration", "not a declaration file: it holds a NUL byte")) {}

void RefuseNulBytes(QIODevice& device) {
    if (device.isSequential())
        return;
    const qint64 start = device.pos();
    QByteArray chunk(ChunkFor(device, 0), Qt::Uninitialized);
    bool nul = false;
    for (;;) {
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got < 0)
            ThrowInOutError(EIO);
        if (got == 0)
            break;
        if (std::memchr(chunk.constData(), 0, std::size_t(got))) {
            nul = true;
            break;
        }
        if (got == chunk.size() && got < kChunk)
            chunk.resize(ChunkFor(device, chunk.size()));
    }
    if (!device.seek(start))
        ThrowInOutError(EIO);
    if (nul)
        throw ENotDeclaration();
}
