#pragma once
// A filled-in form as a value: the text of every box of both sheets, indexed like the cells
// (sheet 1 or 2, index from 1), and the .brg file it is saved as.
#include "cells/Layout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

class QIODevice;

class Declaration {
  public:
    // Indices outside the sheet are a programming error.
    [[nodiscard]] const QString& Text(int sheet, int index) const;
    void SetText(int sheet, int index, QString text);
    // The text of a file's line `line` (from 1): sheet 1's cells, then sheet 2's.
    void SetLine(int line, QString text);
    // The sheet's texts in index order: element 0 is cell 1.
    [[nodiscard]] std::span<const QString> Sheet(int sheet) const;
    // The texts in file order: sheet 1's, then sheet 2's; missing ones stay empty.
    [[nodiscard]] static Declaration FromLines(const QStringList& lines);

    friend bool operator==(const Declaration&, const Declaration&) = default;

  private:
    std::array<QString, kSheet1Cells> sheet1_;
    std::array<QString, kSheet2Cells> sheet2_;
};

constexpr int kDeclarationLines = kSheet1Cells + kSheet2Cells;

// Reads a declaration file's lines into `into`, in file order, and counts them in `lines`:
// line n is sheet-1 cell n, line 731 + n sheet-2 cell n; cells without a line keep their text.
// Throws the line reader's errors, and ENotDeclaration (before any line is read, on a
// seekable device) for a file holding a NUL byte; whatever was read before the failure is in `into` and
// counted in `lines`.
void ReadDeclaration(QIODevice& device, Declaration& into, int& lines);
// A whole declaration from an open device; cells without a line are empty.
[[nodiscard]] Declaration ReadDeclaration(QIODevice& device);

// The whole file: 1309 lines, each a cell's text in Windows-1251 and CR LF. Throws
// EWriteError, naming the box, when a text would not read back as itself (KeptByFile).
[[nodiscard]] QByteArray EncodeDeclaration(const Declaration& declaration);

// The name a declaration is saved under: ".brg" is added unless the name already has it.
[[nodiscard]] QString DeclarationFileName(const QString& chosen);
