// Print > Print list_1 and Print list_2: one sheet, filled in, as one page.
#include "Unit1.h"
#include "output/Pages.h"

#include <QPrinter>

namespace {

void PrintSheet(TForm1& form, int sheet) {
    bmp::Image scan;
    LetterTile tile = form.CellLetterTile();
    LoadSheetScan(scan, sheet, form.StartDir);
    RenderSheet(scan, tile, form.GatherDeclaration(), sheet);
    if (!form.PD1.Execute(&form))
        return;
    PaintSheetPages(form.PD1.Printer(), std::span<const bmp::Image>(&scan, 1));
}

} // namespace

void TForm1::Printall1Click(QObject* /*Sender*/) { PrintSheet(*this, 1); }

void TForm1::Printlist21Click(QObject* /*Sender*/) { PrintSheet(*this, 2); }
