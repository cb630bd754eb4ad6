/*
 * Fills the two sheets' text vectors from one device. A single reader runs through both blocks, so
 * the second call goes on where the first stopped and their order must not change.
 */
#include "declfile/DeclRead.h"

#include "cells/Layout.h"
#include "declfile/BrgFormat.h"

void ReadSheetLines(BrgLineReader& reader, int count,
                    const std::function<void(int index, const QString& text)>& assign) {
    for (int n = 1; n <= count; ++n) {
        if (reader.AtEnd())
            return;
        assign(n, DecodeCellText(reader.ReadLine()));
    }
}

DeclarationTexts ReadDeclaration(QIODevice& device) {
    DeclarationTexts texts;
    // One slot more than cells, because lines are numbered from 1.
    texts.sheet1.resize(kSheet1Cells + 1);
    texts.sheet2.resize(kSheet2Cells + 1);
    BrgLineReader reader(device);
    ReadSheetLines(reader, kSheet1Cells,
                   [&](int n, const QString& text) { texts.sheet1[std::size_t(n)] = text; });
    ReadSheetLines(reader, kSheet2Cells,
                   [&](int n, const QString& text) { texts.sheet2[std::size_t(n)] = text; });
    return texts;
}
