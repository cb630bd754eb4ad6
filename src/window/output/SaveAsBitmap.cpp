// File > Save as bitmap: both sheets, filled in, as full-resolution pictures.
#include "Unit1.h"
#include "journal/GuestJournal.h"

void TForm1::Saveasbitmap1Click(QObject* /*Sender*/) {
    SD1.Filter = tr("Two bitmaps files (*.bmp)") + QStringLiteral("|*.BMP");
    bmp::Image scan;
    LetterTile tile = CellLetterTile();
    // Sheet 1's scan is read before asking, so a missing scan stops the command up front.
    LoadSheetScan(scan, 1, StartDir);
    // Named after the declaration, the pictures sit beside it as NAME_1.bmp and NAME_2.bmp.
    if (!DeclarationPath.isEmpty()) {
        SD1.FileName = DeclarationPath;
        if (SD1.FileName.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
            SD1.FileName.chop(4);
    }
    if (!SD1.Execute(this))
        return;
    const Declaration texts = GatherDeclaration();
    RenderSheet(scan, tile, texts, 1);
    bmp::WriteFile(scan, SD1.FileName + QStringLiteral("_1.bmp"));
    LoadSheetScan(scan, 2, StartDir);
    RenderSheet(scan, tile, texts, 2);
    bmp::WriteFile(scan, SD1.FileName + QStringLiteral("_2.bmp"));
    RecordInJournal(*this, DeclarationPath, JournalEvent::Output);
}
