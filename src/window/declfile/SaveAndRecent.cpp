// File > Save, Recent declarations and Exit.
#include "Unit1.h"
#include "platform/Mnemonics.h"

#include "declfile/Autosave.h"
#include "files/RecentFiles.h"
#include "files/SafeSave.h"
#include "journal/GuestJournal.h"
#include "platform/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
const QString kRecentSetting = QStringLiteral("recent/declarations");
// An "&" in a file name is shown, not taken for the item's key.
QString Shown(QString name) {
    return name.replace(u'&', QStringLiteral("&&"));
}
} // namespace

void TForm1::Save1Click(QObject* Sender) {
    if (Document.Path().isEmpty()) {
        Saveastext1Click(Sender);
        return;
    }
    SaveDeclarationTo(Document.Path());
}

void TForm1::SaveDeclarationTo(const QString& path) {
    Document.SaveTo(path);
    NameDeclaration(path);
    if (Autosave1)
        Autosave1->Settle();
    RecordInJournal(*this, path, JournalEvent::Saved);
}

void TForm1::RememberRecent(const QString& path) {
    // Saving the same file again, as Save does, changes nothing here: not even the settings
    // are read.
    if (path == recentFirst_)
        return;
    QSettings settings = AppSettings();
    const QStringList before = settings.value(kRecentSetting).toStringList();
    const QStringList after = WithRecent(before, path);
    if (after != before)
        settings.setValue(kRecentSetting, after);
    recentFirst_ = path;
}

// Listed afresh each time the menu opens: files moved or deleted meanwhile are not offered,
// and another window's saves are.
void TForm1::BuildRecentMenu() {
    Recentdeclarations1 = File1->addMenu(tr("Recent declarations"));
    connect(Recentdeclarations1, &QMenu::aboutToShow, this, [this] {
        Recentdeclarations1->clear();
        const QStringList recent = ExistingRecent(AppSettings().value(kRecentSetting).toStringList());
        if (recent.isEmpty())
            MarkAsNote(Recentdeclarations1->addAction(tr("No recent declarations")));
        for (qsizetype i = 0; i < recent.size(); ++i) {
            const QString& path = recent[i];
            const QString caption = QStringLiteral("&%1 %2  (%3)")
                                        .arg(i + 1)
                                        .arg(Shown(QFileInfo(path).fileName()),
                                             Shown(QDir::toNativeSeparators(QFileInfo(path).path())));
            QAction* action = Recentdeclarations1->addAction(caption);
            connect(action, &QAction::triggered, this,
                    [this, action, path] { RunCommand([&] { OpenRecent(path, action); }); });
        }
    });
}

void TForm1::OpenRecent(const QString& path, QObject* Sender) {
    if (!QuerySaveChanges())
        return;
    OpenTextFile(path, Sender);
}

void TForm1::Exit1Click(QObject*) {
    close();
}
