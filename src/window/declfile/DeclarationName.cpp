// The declaration on show has a name: the file it was last opened from or saved to. Every
// output offers that name, so one guest's file never gets another guest's data; a form
// without one offers a name made from what is typed in it.
#include "Unit1.h"

#include "declfile/OfferedName.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

void TForm1::NameDeclaration(const QString& path) {
    DeclarationPath = path;
    RememberFolder(path);
    RememberRecent(path);
    ShowFileState();
}

QString TForm1::OfferedName() const {
    if (!DeclarationPath.isEmpty()) {
        QString name = DeclarationPath;
        if (name.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
            name.chop(4);
        return name;
    }
    const QString made = NameFromForm(GatherDeclaration());
    if (LastFolder.isEmpty())
        return made;
    // A folder alone ends in a separator: the dialog opens there with no name filled in.
    const QString folder = LastFolder.endsWith(u'/') ? LastFolder : LastFolder + u'/';
    return folder + made;
}

void TForm1::RememberFolder(const QString& chosen) {
    LastFolder = QFileInfo(chosen).absolutePath();
}

void TForm1::ShowFileState() {
    const QString name = DeclarationPath.isEmpty() ? tr("new form") : QFileInfo(DeclarationPath).fileName();
    const QString shown = Unsaved() ? name + QStringLiteral(" ") + tr("· unsaved") : name;
    // Every typed box comes here: the label is touched only when its text changes.
    if (shown + DeclarationPath == fileStateShown_)
        return;
    fileStateShown_ = shown + DeclarationPath;
    StatusFile->setText(shown);
    StatusFile->setToolTip(DeclarationPath.isEmpty() ? QString() : QDir::toNativeSeparators(DeclarationPath));
}
