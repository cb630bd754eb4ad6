#pragma once
// Reading a declaration's lines into a form's cells, shared by the window and brg-render so
// that both take the same texts from the same file.
#include <QString>
#include <functional>
#include <vector>

class BrgLineReader;
class QIODevice;

// Reads up to `count` lines of one sheet's block and hands each to `assign` (index from 1)
// as soon as it is read, so a failure later in the file keeps what was already assigned.
// Stops early at the end of the data. Throws the reader's errors and whatever `assign` throws.
void ReadSheetLines(BrgLineReader& reader, int count,
                    const std::function<void(int index, const QString& text)>& assign);

// Both sheets' texts, index 0 unused so that [i] is cell i; cells without a line are empty.
struct DeclarationTexts {
    std::vector<QString> sheet1;
    std::vector<QString> sheet2;
    [[nodiscard]] const std::vector<QString>& Sheet(int sheet) const { return sheet == 1 ? sheet1 : sheet2; }
};

// A whole declaration read from an open device, without a window. Throws like ReadSheetLines.
[[nodiscard]] DeclarationTexts ReadDeclaration(QIODevice& device);
