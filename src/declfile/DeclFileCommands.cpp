#include "Unit1.h"

#include "declfile/BrgFormat.h"
#include "declfile/DeclCommands.h"
#include "declfile/DeclFile.h"
#include "declfile/DeclRead.h"
#include "platform/FileErrors.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QFileInfo>

void TForm1::Saveastext1Click(QObject*) {
    SD1.Filter = "Declarations files (*.brg)|*.BRG";
    if (!SD1.Execute(this))
        return;
    QStringList texts;
    texts.reserve(kSheet1Cells + kSheet2Cells);
    for (int n = 1; n <= kSheet1Cells; ++n)
        texts << Sheet1Cells[n]->Text();
    for (int n = 1; n <= kSheet2Cells; ++n)
        texts << Sheet2Cells[n]->Text();
    SaveFileAtomically(DeclarationFileName(SD1.FileName), EncodeDeclaration(texts));
    Modified = false;
}

namespace {

void OpenForReading(QFile& file) {
    if (QFileInfo(file.fileName()).isDir())
        ThrowInOutError(EISDIR);
    if (!file.open(QIODevice::ReadOnly))
        ThrowInOutError(EACCES);
}

} // namespace

void FillCellsFrom(TForm1& form, QIODevice& file, QObject* sender) {
    // Filling the front while the back is on show would move the focus to hidden cells.
    form.list11Click(sender);
    BrgLineReader reader(file);
    ReadSheetLines(reader, kSheet1Cells, [&](int n, const QString& text) { form.Sheet1Cells[n]->SetText(text); });
    form.list21Click(sender);
    ReadSheetLines(reader, kSheet2Cells, [&](int n, const QString& text) { form.Sheet2Cells[n]->SetText(text); });
    form.list11Click(sender);
    form.Modified = false;
}

void TForm1::Opentextfile1Click(QObject* Sender) {
    try {
        if (!OD1.Execute(this))
            return;
        QFile file(OD1.FileName);
        OpenForReading(file);
        FillCellsFrom(*this, file, Sender);
    } catch (...) {
        ShowMessage(this, "Error", "Invalid file!!!!", MsgIcon::Error);
    }
}
