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

FormDocument::Opened OpenDeclaration(TForm1& form, QIODevice& file, const QString& path, QObject* sender) {
    form.HoldView(true);
    const auto release = qScopeGuard([&] { form.HoldView(false); });
    const FormDocument::Opened opened = form.Document.Open(file, path);
    // The sheets come up as a reader filling the boxes line by line brings them up: the back
    // for its lines, then the front from its top; a read that failed among the back's lines
    // leaves the back on show.
    if (!opened.failure || opened.lines > kSheet1Cells)
        form.list21Click(sender);
    if (!opened.failure || (opened.lines > 0 && opened.lines <= kSheet1Cells))
        form.ShowFromStart(sender);
    if (opened.failure)
        std::rethrow_exception(opened.failure);
    return opened;
}

void TForm1::ShowFromStart(QObject* Sender) {
    list11Click(Sender);
    CurrentCell = 1;
    try {
        Sheet1Cells[1]->SetFocus();
    } catch (const EInvalidOperation&) {
        // A window that cannot take the focus now shows the form all the same.
    }
}

void TForm1::ShowUnnamed(const Declaration& texts, QObject* Sender, bool saved) {
    HoldView(true);
    const auto release = qScopeGuard([this] { HoldView(false); });
    Document.ShowUnnamed(texts, saved);
    ShowFromStart(Sender);
    if (!Autosave1)
        return;
    // Nothing to lose, the last form's recovery copy goes; else this one is kept at once.
    if (saved)
        Autosave1->Settle();
    else
        Autosave1->Changed();
}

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
    FormDocument::Opened opened;
    try {
        opened = OpenDeclaration(*this, file, path, Sender);
    } catch (...) {
        ShowInvalidFile();
        return;
    }
    if (opened.kept > 0) {
        // The document is no file's: a save must ask for a name, and the journal has
        // nothing to learn about this file's guest.
        StatusBar1->showMessage(tr("%1 is short: %2 of the form's %3 lines. The boxes after them keep what they "
                                   "held (%4 with text), so the form is unsaved and has no name.")
                                    .arg(QFileInfo(path).fileName())
                                    .arg(opened.lines)
                                    .arg(kDeclarationLines)
                                    .arg(opened.kept),
            60000);
        return;
    }
    NameDeclaration(path);
    RecordInJournal(*this, path, JournalEvent::Opened);
}
