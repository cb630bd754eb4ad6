// Print > Print list_1, Print list_2 and Print both sides: the sheets, filled in, one page
// each and in one job, on the scans or (letters only) on the paper's own printed form.
#include "Unit1.h"
#include "journal/GuestJournal.h"
#include "output/FormCanvas.h"
#include "output/FormOutput.h"
#include "output/Pages.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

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
    const std::optional<QString> printed = PrintForms(form, first, last, JobName(form, first, last), form.OfferedName(),
                                                      1, [&form](int) { return form.GatherDeclaration(); });
    if (!printed)
        return;
    RecordInJournal(form, form.Document.Path(), JournalEvent::Output);
    // A print to a file shows nothing else of where it went.
    if (!printed->isEmpty()) {
        form.RememberFolder(*printed);
        form.StatusBar1->showMessage(TForm1::tr("PDF written: %1").arg(QDir::toNativeSeparators(*printed)),
                                     TForm1::kWrittenNoteMs);
    }
}

} // namespace

std::optional<QString> PrintForms(TForm1& form, int first, int last, const QString& jobName, const QString& offered,
                                  int count, const FormTexts& textsAt) {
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
    dialog.FileName = offered.isEmpty() ? QString() : QDir::home().absoluteFilePath(offered + QStringLiteral(".pdf"));
    if (!dialog.Execute(&form))
        return std::nullopt;
    if (bothSides && dialog.Printer().printerName() != printerBefore)
        AskLongEdgeDuplex(dialog.Printer());
    dialog.Printer().setDocName(jobName);
    const auto sheets = [&](const FilledForm& filled) {
        return std::span<const bmp::Image>(filled).subspan(std::size_t(first - 1), std::size_t(last - first + 1));
    };
    if (dialog.Options.lettersOnly) {
        // brg-render --letters-only --offset's own pages.
        ground = WhiteGround(dialog.Options);
        FormCanvas canvas(ground);
        PaintFormsPages(dialog.Printer(), count, [&](int i) { return FormPages{sheets(canvas.Fill(tile, textsAt(i)))}; });
        return dialog.ChosenFile();
    }
    // Each form is drawn on its own copy of the scans, which are read for this job alone,
    // and only the sheets it prints.
    readScans();
    FilledForm drawn;
    PaintFormsPages(dialog.Printer(), count, [&](int i) {
        const Declaration texts = textsAt(i);
        for (int sheet = first; sheet <= last; ++sheet) {
            bmp::Image& page = drawn[std::size_t(sheet - 1)];
            page = ground.sheets[std::size_t(sheet - 1)];
            page.pixels.detach();
            RenderSheet(page, tile, texts, sheet);
        }
        return FormPages{sheets(drawn)};
    });
    return dialog.ChosenFile();
}

void TForm1::Printall1Click(QObject* /*Sender*/) { PrintSheets(*this, 1, 1); }

void TForm1::Printlist21Click(QObject* /*Sender*/) { PrintSheets(*this, 2, 2); }

void TForm1::Printbothsides1Click(QObject* /*Sender*/) { PrintSheets(*this, 1, 2); }
