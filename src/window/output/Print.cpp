// Print > Print list_1, Print list_2 and Print both sides: the sheets, filled in, one page
// each and in one job, on the scans or (letters only) on the paper's own printed form.
#include "Unit1.h"
#include "journal/GuestJournal.h"
#include "output/FormCanvas.h"
#include "output/Pages.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The form is one sheet of paper printed on both sides, turned over on its long edge.
void AskLongEdgeDuplex(QPrinter& printer) {
    if (QPrinterInfo(printer).supportedDuplexModes().contains(QPrinter::DuplexLongSide))
        printer.setDuplex(QPrinter::DuplexLongSide);
}

// The job is named as the declaration is offered, or after the sheets for a form without a
// surname, so that it can be told from the others in the printer's queue.
QString JobName(const TForm1& form, int first, int last) {
    if (const QString offered = QFileInfo(form.OfferedName()).fileName(); !offered.isEmpty())
        return offered;
    const QString sheet1 = TForm1::tr("list_1"), sheet2 = TForm1::tr("list_2");
    if (first != last)
        return sheet1 + QStringLiteral(", ") + sheet2;
    return first == 1 ? sheet1 : sheet2;
}

void PrintSheets(TForm1& form, int first, int last) {
    TPrintDialog& dialog = form.PD1;
    LetterTile tile = form.CellLetterTile();
    PageGround ground;
    const auto readScans = [&] {
        for (int sheet = first; sheet <= last; ++sheet)
            if (ground.sheets[std::size_t(sheet - 1)].pixels.isEmpty())
                LoadSheetScan(ground.sheets[std::size_t(sheet - 1)], sheet, form.StartDir);
    };
    // The scans are read before asking, so a missing one stops the command up front;
    // letters for a printed form need none.
    if (!dialog.Options.lettersOnly)
        readScans();
    const bool bothSides = last > first;
    const QString printerBefore = dialog.Printer().printerName();
    if (bothSides)
        AskLongEdgeDuplex(dialog.Printer());
    // Before any folder was used the offered name has none: the file goes home, not into
    // wherever the program happened to start.
    const QString offered = form.OfferedName();
    dialog.FileName = offered.isEmpty() ? QString() : QDir::home().absoluteFilePath(offered + QStringLiteral(".pdf"));
    if (!dialog.Execute(&form))
        return;
    if (bothSides && dialog.Printer().printerName() != printerBefore)
        AskLongEdgeDuplex(dialog.Printer());
    dialog.Printer().setDocName(JobName(form, first, last));
    const Declaration texts = form.GatherDeclaration();
    const auto print = [&](const FilledForm& filled) {
        PaintSheetPages(dialog.Printer(), std::span<const bmp::Image>(filled).subspan(
                                              std::size_t(first - 1), std::size_t(last - first + 1)));
        RecordInJournal(form, form.Document.Path(), JournalEvent::Output);
        // A print to a file shows nothing else of where it went.
        if (const QString file = dialog.ChosenFile(); !file.isEmpty()) {
            form.RememberFolder(file);
            form.StatusBar1->showMessage(TForm1::tr("PDF written: %1").arg(QDir::toNativeSeparators(file)),
                                         TForm1::kWrittenNoteMs);
        }
    };
    if (dialog.Options.lettersOnly) {
        // brg-render --letters-only --offset's own pages.
        ground = WhiteGround(dialog.Options);
        FormCanvas canvas(ground);
        print(canvas.Fill(tile, texts));
        return;
    }
    // The scans are drawn on where they lie: they are read for this print alone.
    readScans();
    for (int sheet = first; sheet <= last; ++sheet)
        RenderSheet(ground.sheets[std::size_t(sheet - 1)], tile, texts, sheet);
    print(ground.sheets);
}

} // namespace

void TForm1::Printall1Click(QObject* /*Sender*/) { PrintSheets(*this, 1, 1); }

void TForm1::Printlist21Click(QObject* /*Sender*/) { PrintSheets(*this, 2, 2); }

void TForm1::Printbothsides1Click(QObject* /*Sender*/) { PrintSheets(*this, 1, 2); }
