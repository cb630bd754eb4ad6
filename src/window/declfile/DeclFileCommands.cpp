#include "Unit1.h"

#include "declfile/Autosave.h"
#include "declfile/DeclCommands.h"
#include "files/RegularFile.h"
#include "files/SafeSave.h"
#include "journal/GuestJournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStatusBar>
#include <algorithm>

QString DeclarationsFilter() {
    return QCoreApplication::translate("TForm1", "Declarations files (*.brg)") + QStringLiteral("|*.BRG");
}

void TForm1::Saveastext1Click(QObject*) {
    SD1.Filter = DeclarationsFilter();
    // A declaration is replaced only when the user says so; the other commands that share
    // the dialog replace their files as before.
    SD1.DefaultExt = "brg";
    SD1.OverwritePrompt = true;
    const auto plain = qScopeGuard([this] {
        SD1.DefaultExt.clear();
        SD1.OverwritePrompt = false;
    });
    SD1.FileName = OfferedName();
    QString path;
    for (;;) {
        if (!SD1.Execute(this))
            return;
        RememberFolder(SD1.FileName);
        // The dialog confirmed the name it returned; ".brg" added here makes another one,
        // asked about here. "No" goes back to the dialog, as the dialog's own question does.
        path = DeclarationFileName(SD1.FileName);
        if (path == SD1.FileName || !QFileInfo(path).isFile() || ui_.AskOverwrite(this, path))
            break;
    }
    SaveDeclarationTo(path);
}

int FillCellsFrom(TForm1& form, QIODevice& file, QObject* sender) {
    form.HoldView(true);
    const auto release = qScopeGuard([&] { form.HoldView(false); });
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
    form.Edits.StartHistory(true);
    return lines;
}

namespace {

// The boxes a file of `lines` lines had no line for that still hold text from before.
int KeptBoxes(const Declaration& shown, int lines) {
    int kept = 0;
    for (int line = lines + 1; line <= kDeclarationLines; ++line) {
        const bool front = line <= kSheet1Cells;
        kept += !shown.Text(front ? 1 : 2, front ? line : line - kSheet1Cells).isEmpty();
    }
    return kept;
}

} // namespace

void TForm1::ShowInvalidFile() {
    ui_.ShowMessage(this, tr("Error"), tr("Invalid file!!!!"), MsgIcon::Error);
}

void TForm1::Opentextfile1Click(QObject* Sender) {
    if (!QuerySaveChanges())
        return;
    try {
        if (!OD1.Execute(this))
            return;
    } catch (...) {
        ShowInvalidFile();
        return;
    }
    RememberFolder(OD1.FileName);
    OpenTextFile(OD1.FileName, Sender);
}

void TForm1::OpenTextFile(const QString& path, QObject* Sender) {
    QFile file(path);
    try {
        OpenRegularFile(file);
    } catch (...) {
        ShowInvalidFile();
        return;
    }
    const Declaration before = GatherDeclaration();
    int lines = 0;
    try {
        lines = FillCellsFrom(*this, file, Sender);
    } catch (...) {
        // Part of another file in the cells is neither declaration: saving it in place
        // would mix the two.
        if (GatherDeclaration() != before)
            DeclarationPath.clear();
        ShowFileState();
        ShowInvalidFile();
        return;
    }
    // A short file leaves the boxes it has no line for as they were: with text in any of
    // them the form is two files mixed, and saving it under this file's name, or telling the
    // journal it is this file's guest, would pass one guest's boxes off as another's.
    if (const int kept = KeptBoxes(GatherDeclaration(), lines); kept > 0) {
        DeclarationPath.clear();
        Edits.StartHistory(false);
        ShowFileState();
        if (Autosave1)
            Autosave1->Changed();
        StatusBar1->showMessage(
            tr("%1 is short, %n line(s) for the form's %2 boxes: %3 other boxes keep what they held. "
               "The form is unsaved and has no name.",
               nullptr, lines)
                .arg(QFileInfo(path).fileName())
                .arg(kDeclarationLines)
                .arg(kept),
            60000);
        return;
    }
    NameDeclaration(path);
    RecordInJournal(*this, path, JournalEvent::Opened);
}
