// File > Save as PDF: both sheets, filled in, as the two A4 pages offices email and archive,
// the typed letters searchable; the pages brg-render --pdf makes of the same texts.
#include "Unit1.h"
#include "output/FormCanvas.h"
#include "output/Pages.h"

#include <QFileInfo>

namespace {

// The declaration's name with ".pdf", once the form has one.
QString OfferedPdfName(const QString& declaration) {
    if (declaration.isEmpty())
        return {};
    QString name = declaration;
    if (name.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive))
        name.chop(4);
    return WithSuffix(name, QStringLiteral("pdf"));
}

} // namespace

void TForm1::SaveasPDF1Click(QObject* /*Sender*/) {
    LetterTile tile = CellLetterTile();
    PageGround ground;
    // Both scans are read before asking, so a missing one stops the command up front.
    for (int sheet : {1, 2})
        LoadSheetScan(ground.sheets[std::size_t(sheet - 1)], sheet, StartDir);
    FileRequest request;
    request.save = true;
    request.filter = QStringLiteral("PDF files (*.pdf)|*.PDF");
    request.fileName = OfferedPdfName(SD1.FileName);
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    const std::optional<QString> chosen = ui_.ChooseFile(this, request);
    if (!chosen)
        return;
    const QString path = WithSuffix(*chosen, request.defaultSuffix);
    const Declaration texts = GatherDeclaration();
    FormCanvas canvas(ground);
    WritePdf(canvas.Fill(tile, texts), {texts, 1, {}}, path, QFileInfo(path).completeBaseName(),
             QStringLiteral("brg-form"));
}
