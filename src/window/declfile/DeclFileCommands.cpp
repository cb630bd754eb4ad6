#include "Unit1.h"

#include "declfile/DeclCommands.h"
#include "files/RegularFile.h"
#include "files/SafeSave.h"

#include <QFile>
#include <algorithm>

void TForm1::Saveastext1Click(QObject*) {
    SD1.Filter = "Declarations files (*.brg)|*.BRG";
    if (!SD1.Execute(this))
        return;
    SaveTextFile(DeclarationFileName(SD1.FileName), EncodeDeclaration(GatherDeclaration()));
    Modified = false;
}

void FillCellsFrom(TForm1& form, QIODevice& file, QObject* sender) {
    Declaration texts;
    int lines = 0;
    std::exception_ptr failure;
    try {
        ReadDeclaration(file, texts, lines);
    } catch (...) {
        failure = std::current_exception();
    }
    // The cells are filled as a reader filling them line by line would leave them: up to a
    // failure, with the sheet on show where it failed. Filling the front while the back is
    // on show would move the focus to hidden cells, so the front comes up first.
    form.list11Click(sender);
    for (int n = 1; n <= std::min(lines, kSheet1Cells); ++n)
        form.Sheet1Cells[n]->SetText(texts.Text(1, n));
    if (failure && lines < kSheet1Cells)
        std::rethrow_exception(failure);
    form.list21Click(sender);
    for (int n = 1; n <= lines - kSheet1Cells; ++n)
        form.Sheet2Cells[n]->SetText(texts.Text(2, n));
    if (failure)
        std::rethrow_exception(failure);
    form.list11Click(sender);
    form.Modified = false;
}

void TForm1::Opentextfile1Click(QObject* Sender) {
    try {
        if (!OD1.Execute(this))
            return;
    } catch (...) {
        ui_.ShowMessage(this, "Error", "Invalid file!!!!", MsgIcon::Error);
        return;
    }
    OpenTextFile(OD1.FileName, Sender);
}

void TForm1::OpenTextFile(const QString& path, QObject* Sender) {
    try {
        QFile file(path);
        OpenRegularFile(file);
        FillCellsFrom(*this, file, Sender);
    } catch (...) {
        ui_.ShowMessage(this, "Error", "Invalid file!!!!", MsgIcon::Error);
    }
}
