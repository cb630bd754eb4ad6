/*
 * Holds the form's texts in two arrays and moves them to and from the file's bytes, with one
 * running line number covering both sheets. Reading refuses NUL bytes first, then takes a line at
 * a time into its cell. Encoding checks every text, adds up the exact size, and only then writes
 * the bytes, so a refused text yields no partial output.
 */
#include "declfile/Declaration.h"

#include "declfile/BrgFormat.h"
#include "declfile/CodePage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cassert>

const QString& Declaration::Text(int sheet, int index) const {
    // The assert is gone in a release build, where a bad index would read outside the array. Any
    // sheet number but 1 means sheet 2.
    assert(index >= 1 && index <= CellCount(sheet));
    return sheet == 1 ? sheet1_[std::size_t(index - 1)] : sheet2_[std::size_t(index - 1)];
}

void Declaration::SetText(int sheet, int index, QString text) {
    assert(index >= 1 && index <= CellCount(sheet));
    (sheet == 1 ? sheet1_[std::size_t(index - 1)] : sheet2_[std::size_t(index - 1)]) = std::move(text);
}

std::span<const QString> Declaration::Sheet(int sheet) const {
    return sheet == 1 ? std::span<const QString>(sheet1_) : std::span<const QString>(sheet2_);
}

void Declaration::SetLine(int line, QString text) {
    line <= kSheet1Cells ? SetText(1, line, std::move(text)) : SetText(2, line - kSheet1Cells, std::move(text));
}

Declaration Declaration::FromLines(const QStringList& lines) {
    Declaration d;
    // Lines past the last cell are ignored.
    for (int n = 1; n <= std::min<int>(int(lines.size()), kDeclarationLines); ++n)
        d.SetLine(n, lines[n - 1]);
    return d;
}

void ReadDeclaration(QIODevice& device, Declaration& into, int& lines) {
    // Zeroed before anything can throw, so a file refused at once reports no lines rather than the
    // caller's old count.
    lines = 0;
    RefuseNulBytes(device);
    BrgLineReader reader(device);
    QByteArray line;
    // Reading stops once every cell has its line; whatever follows in the file is not taken as
    // text.
    while (lines < kDeclarationLines && !reader.AtEnd()) {
        reader.ReadLine(line);
        if (line.contains('\0'))
            throw ENotDeclaration();
        into.SetLine(lines + 1, FromCodePage(line)); // no NUL to end it early
        // Counted only after the text is stored, so when a later line throws, the count matches
        // what `into` received.
        ++lines;
    }
}

Declaration ReadDeclaration(QIODevice& device) {
    Declaration declaration;
    int lines = 0;
    ReadDeclaration(device, declaration, lines);
    return declaration;
}

QByteArray EncodeDeclaration(const Declaration& declaration) {
    // A file that reads back as other cells would move every box after the bad one.
    for (int sheet : {1, 2}) {
        const std::span<const QString> texts = declaration.Sheet(sheet);
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (!KeptByFile(texts[i]))
                throw EWriteError(QCoreApplication::translate("Declaration",
                                                              "Box %1 of list_%2 holds a character a declaration "
                                                              "file cannot keep, so nothing was written")
                                      .arg(i + 1)
                                      .arg(sheet));
    }
    // Each character is one byte: the file is written straight into its final size.
    qsizetype size = 0;
    // The 2 is the CR LF: a form with all 1309 boxes empty still takes 2618 bytes.
    for (int sheet : {1, 2})
        for (const QString& text : declaration.Sheet(sheet))
            size += text.size() + 2;
    // The buffer starts uninitialized, so the loop below must write exactly the bytes counted
    // above, over the same texts.
    QByteArray out(size, Qt::Uninitialized);
    char* o = out.data();
    for (int sheet : {1, 2})
        for (const QString& text : declaration.Sheet(sheet)) {
            o = ToCodePage(text, o);
            // Two characters, which leaves out the NUL that ends the literal.
            o = std::copy_n(kCrLf, 2, o);
        }
    return out;
}

QString DeclarationFileName(const QString& chosen) {
    // Picking an existing declaration to overwrite must overwrite it, not write "x.brg.brg".
    if (chosen.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
        return chosen;
    // Only the ending counts: "a.BRG" stays as it is, while "a.txt" becomes "a.txt.brg".
    return chosen + QStringLiteral(".brg");
}
