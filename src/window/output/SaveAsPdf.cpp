// File > Save as PDF: both sheets, filled in, as the two A4 pages offices email and archive,
// the typed letters searchable; the pages brg-render --pdf makes of the same texts.
#include "Unit1.h"
#include "journal/GuestJournal.h"
#include "output/FormCanvas.h"
#include "output/Pages.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

void TForm1::SaveasPDF1Click(QObject* /*Sender*/) {
    LetterTile tile = CellLetterTile();
    PageGround ground;
    // Both scans are read before asking, so a missing one stops the command up front.
    for (int sheet : {1, 2})
        LoadSheetScan(ground.sheets[std::size_t(sheet - 1)], sheet, StartDir);
    FileRequest request;
    request.save = true;
    request.filter = tr("PDF files (*.pdf)") + QStringLiteral("|*.PDF");
    const QString offered = OfferedName();
    request.fileName = offered.isEmpty() || offered.endsWith(u'/') ? offered : offered + QStringLiteral(".pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    QString path;
    for (;;) {
        const std::optional<QString> chosen = ui_.ChooseFile(this, request);
        if (!chosen)
            return;
        RememberFolder(*chosen);
        // The dialog confirmed the name it returned; ".pdf" added here makes another one,
        // asked about here. "No" goes back to the dialog, as the dialog's own question does.
        path = WithSuffix(*chosen, request.defaultSuffix);
        if (path == *chosen || !QFileInfo(path).isFile() || ui_.AskOverwrite(this, path))
            break;
        request.fileName = *chosen;
    }
    const Declaration texts = GatherDeclaration();
    FormCanvas canvas(ground);
    WritePdf(canvas.Fill(tile, texts), {texts, 1, {}}, path, QFileInfo(path).completeBaseName(),
             QStringLiteral("brg-form"));
    RecordInJournal(*this, Document.Path(), JournalEvent::Output);
    // Nothing else shows that the file was written, or where.
    StatusBar1->showMessage(tr("PDF written: %1").arg(QDir::toNativeSeparators(path)), kWrittenNoteMs);
}
