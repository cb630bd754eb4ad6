// File > Save as bitmap: both sheets, filled in, as full-resolution pictures.
#include "Unit1.h"
#include "journal/GuestJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

void TForm1::Saveasbitmap1Click(QObject* /*Sender*/) {
    SD1.Filter = tr("Two bitmaps files (*.bmp)") + QStringLiteral("|*.BMP");
    bmp::Image scan;
    LetterTile tile = CellLetterTile();
    // Sheet 1's scan is read before asking, so a missing scan stops the command up front.
    LoadSheetScan(scan, 1, StartDir);
    // Named after the declaration, the pictures sit beside it as NAME_1.bmp and NAME_2.bmp.
    SD1.FileName = OfferedName();
    for (;;) {
        if (!SD1.Execute(this))
            return;
        RememberFolder(SD1.FileName);
        // Pictures of another guest are replaced only when the user says so; "No" goes back
        // to the dialog, as Save as text's question does.
        const QString first = SD1.FileName + QStringLiteral("_1.bmp");
        const QString second = SD1.FileName + QStringLiteral("_2.bmp");
        const QString existing = QFileInfo(first).exists() ? first : QFileInfo(second).exists() ? second : QString();
        if (existing.isEmpty() || ui_.AskOverwrite(this, existing))
            break;
    }
    const Declaration texts = GatherDeclaration();
    RenderSheet(scan, tile, texts, 1);
    bmp::WriteFile(scan, SD1.FileName + QStringLiteral("_1.bmp"));
    LoadSheetScan(scan, 2, StartDir);
    RenderSheet(scan, tile, texts, 2);
    bmp::WriteFile(scan, SD1.FileName + QStringLiteral("_2.bmp"));
    RecordInJournal(*this, Document.Path(), JournalEvent::Output);
    StatusBar1->showMessage(tr("Pictures written: %1, %2")
                                .arg(QDir::toNativeSeparators(SD1.FileName + QStringLiteral("_1.bmp")),
                                     QFileInfo(SD1.FileName + QStringLiteral("_2.bmp")).fileName()),
                            kWrittenNoteMs);
}
