// The declaration on show has a name: the file it was last opened from or saved to. Every
// output offers that name, so one guest's file never gets another guest's data; a form
// without one offers a name made from what is typed in it.
#include "Unit1.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

void TForm1::NameDeclaration(const QString& path) {
    Document.SetPath(path);
    RememberFolder(path);
    RememberRecent(path);
    ShowFileState();
}

void TForm1::RememberFolder(const QString& chosen) {
    LastFolder = QFileInfo(chosen).absolutePath();
}

void TForm1::ShowFileState() {
    const QString& path = Document.Path();
    const QString name = path.isEmpty() ? tr("new form") : QFileInfo(path).fileName();
    const QString shown = Unsaved() ? name + QStringLiteral(" ") + tr("· unsaved") : name;
    // Every typed box comes here: the label is touched only when its text changes.
    if (shown + path == fileStateShown_)
        return;
    fileStateShown_ = shown + path;
    StatusFile->setText(shown);
    StatusFile->setToolTip(path.isEmpty() ? QString() : QDir::toNativeSeparators(path));
}
