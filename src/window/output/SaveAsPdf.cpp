// File > Save as PDF: both sheets, filled in, as the two A4 pages offices email and archive,
// the typed letters searchable; the pages brg-render --pdf makes of the same texts.
#include "Unit1.h"
#include "journal/GuestJournal.h"
#include "output/FormCanvas.h"
#include "output/FormOutput.h"
#include "output/Pages.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <optional>

PageGround BothScans(const QString& startDir) {
    PageGround ground;
    for (int sheet : {1, 2})
        LoadSheetScan(ground.sheets[std::size_t(sheet - 1)], sheet, startDir);
    return ground;
}

void WriteFormsPdf(LetterTile& tile, const PageGround& ground, int count, const FormTexts& textsAt,
                   const QString& path) {
    FormCanvas canvas(ground);
    Declaration texts; // the form being drawn, which its text layer reads
    std::optional<PageText> layer;
    WritePdf(
        count,
        [&](int i) {
            texts = textsAt(i);
            layer.emplace(PageText{texts, 1, {}});
            return FormPages{canvas.Fill(tile, texts), &*layer};
        },
        path, QFileInfo(path).completeBaseName(), QStringLiteral("brg-form"));
}

void TForm1::SaveasPDF1Click(QObject* /*Sender*/) {
    LetterTile tile = CellLetterTile();
    const PageGround ground = BothScans(StartDir);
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
    WriteFormsPdf(tile, ground, 1, [this](int) { return GatherDeclaration(); }, path);
    RecordInJournal(*this, Document.Path(), JournalEvent::Output);
    // Nothing else shows that the file was written, or where.
    StatusBar1->showMessage(tr("PDF written: %1").arg(QDir::toNativeSeparators(path)), kWrittenNoteMs);
}
