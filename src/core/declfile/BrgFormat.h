#pragma once
// The declaration file: one line of Windows-1251 text a cell, each ended by CR LF.
#include "Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>

class QIODevice;

// Reads lines the way the form's files have always been read: a line ends at LF, with or
// without a CR before it; any other CR is dropped; a last line needs no line end; a Ctrl-Z
// at the start of a line ends the data, and one inside a line ends that line's text.
class BrgLineReader {
public:
    // A cell shows one character; a line far longer than this is not a declaration, and a
    // 64 MiB one takes a cell minutes and gigabytes to lay out. Nothing stops the whole file.
    static constexpr qsizetype kMaxLineBytes = qsizetype(4) << 20;

    explicit BrgLineReader(QIODevice& device) : device_(device) {}
    // Throws EInOutError when the device fails, EReadError on a line over kMaxLineBytes
    // (refused after reading no more than that much of it).
    [[nodiscard]] bool AtEnd();
    [[nodiscard]] QByteArray ReadLine();
    // The same into `line`, which keeps its capacity: a whole file read through one buffer
    // makes no allocation a line.
    void ReadLine(QByteArray& line);

private:
    bool Fill();
    QIODevice& device_;
    std::unique_ptr<char[]> buffer_; // taken at the first read, sized by what the device holds
    qsizetype capacity_ = 0;
    qsizetype pos_ = 0; // the next byte
    qsizetype end_ = 0; // past the last byte read
    bool eof_ = false;
};

// A cell's text from a line: every byte as its Windows-1251 character; a NUL ends it.
QString DecodeCellText(const QByteArray& line);

// Whether a character may be typed, pasted, dropped or composed into a cell: one the code
// page has, and no control character, since a line end or a Ctrl-Z in a cell would move
// every later box of a saved file. U+0080..U+009F count as control characters too: the code
// page's one undefined byte reads as U+0098.
[[nodiscard]] bool MayBeInCell(QChar c);
// Whether a cell's text is written as a line that reads back as the same text. A file's
// lines can bring in control characters that typing cannot (a tab, say), and those are
// kept; what the line rules would change (CR, LF, Ctrl-Z, NUL, a character outside the
// code page, a line too long to read) is not.
[[nodiscard]] bool KeptByFile(QStringView text);

// A file that cannot be a declaration: one holding a NUL byte anywhere, as every picture,
// PDF or program does and no declaration this program writes.
class ENotDeclaration : public EReadError {
public:
    ENotDeclaration();
};
// Throws ENotDeclaration when the bytes from the device's position to its end hold a NUL,
// and leaves the position where it was. A sequential device cannot be looked ahead in;
// its lines are checked as they are read instead.
void RefuseNulBytes(QIODevice& device);
// The bytes a cell's text is saved as.
QByteArray EncodeCellText(const QString& text);

constexpr char kCrLf[] = "\r\n";
