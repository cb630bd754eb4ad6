// Print > Print list_1 and Print list_2: one sheet, filled in, as one page.
#include "Unit1.h"
#include "output/FormSheet.h"
#include "output/PrintBitmap.h"
#include "platform/Errors.h"

#include <QPainter>
#include <QPrinter>

namespace {

void PrintSheet(TForm1& form, int sheet) {
    bmp::Image scan;
    LetterTile tile = FormLetterTile(form);
    LoadSheetScan(scan, sheet, form.StartDir);
    RenderFormSheet(form, scan, tile, sheet);
    if (!form.PD1.Execute(&form))
        return;
    QPrinter& printer = form.PD1.Printer();
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinter(kPrinterNotValid);
    // The scan is drawn at 300 pixels per inch; printed at that size it is the paper
    // sheet, whatever the printer's resolution. Should the transfer raise, the painter's
    // destructor still ends the job.
    PrintBitmap(painter, TrueSizeRect(scan.width, scan.height, printer.resolution()), scan);
    painter.end();
}

} // namespace

void TForm1::Printall1Click(QObject* /*Sender*/) { PrintSheet(*this, 1); }

void TForm1::Printlist21Click(QObject* /*Sender*/) { PrintSheet(*this, 2); }
