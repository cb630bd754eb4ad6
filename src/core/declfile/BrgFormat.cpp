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
} // namespace

bool BrgLineReader::Fill() {
    if (eof_)
        return false;
    if (pos_ > 0) {
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    const qsizetype old = buffer_.size();
    buffer_.resize(old + kChunk);
    const qint64 got = device_.read(buffer_.data() + old, kChunk);
    if (got < 0) {
        buffer_.resize(old);
        ThrowInOutError(EIO);
    }
    buffer_.resize(old + got);
    if (got == 0)
        eof_ = true;
    return got > 0;
}

bool BrgLineReader::AtEnd() {
    if (pos_ >= buffer_.size() && !Fill())
        return true;
    return buffer_[pos_] == kCtrlZ;
}

QByteArray BrgLineReader::ReadLine() {
    QByteArray line;
    bool cut = false; // a Ctrl-Z ended the text; the rest of the line is skipped
    for (;;) {
        if (pos_ >= buffer_.size() && !Fill())
            return line;
        const char* data = buffer_.constData();
        const qsizetype end = buffer_.size();
        qsizetype i = pos_;
        while (i < end && data[i] != '\n')
            ++i;
        if (!cut) {
            for (qsizetype k = pos_; k < i; ++k) {
                if (data[k] == '\r')
                    continue;
                if (data[k] == kCtrlZ) {
                    cut = true;
                    break;
                }
                line += data[k];
            }
            if (line.size() > kMaxLineBytes)
                throw EReadError(ErrorText(kStreamReadError));
        }
        pos_ = i;
        if (i < end) {
            ++pos_; // the LF
            return line;
        }
    }
}

QString DecodeCellText(const QByteArray& line) {
    const qsizetype nul = line.indexOf('\0');
    return FromCodePage(nul < 0 ? QByteArrayView(line) : QByteArrayView(line).first(nul));
}

QByteArray EncodeCellText(const QString& text) { return ToCodePage(text); }

bool MayBeInCell(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && InCodePage(c);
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
    QByteArray chunk(kChunk, Qt::Uninitialized);
    bool nul = false;
    for (;;) {
        const qint64 got = device.read(chunk.data(), kChunk);
        if (got < 0)
            ThrowInOutError(EIO);
        if (got == 0)
            break;
        if (std::memchr(chunk.constData(), 0, std::size_t(got))) {
            nul = true;
            break;
        }
    }
    if (!device.seek(start))
        ThrowInOutError(EIO);
    if (nul)
        throw ENotDeclaration();
}
