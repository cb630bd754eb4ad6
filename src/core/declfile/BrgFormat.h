#pragma once
// The declaration file: one line of Windows-1251 text a cell, each ended by CR LF.
#include <QByteArray>
#include <QString>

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

private:
    bool Fill();
    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool eof_ = false;
};

// A cell's text from a line: every byte as its Windows-1251 character; a NUL ends it.
QString DecodeCellText(const QByteArray& line);
// The bytes a cell's text is saved as.
QByteArray EncodeCellText(const QString& text);

constexpr char kCrLf[] = "\r\n";
