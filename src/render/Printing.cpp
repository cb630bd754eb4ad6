/*
 * Sets the printer's name, job title and paper before painting the sheets, since painting is what
 * starts the job.
 */
#include "Printing.h"

#include "output/Pages.h"

#include <QPrinter>

void PrintForm(const FilledForm& form, const QString& printer, const QString& title) {
    QPrinter device(QPrinter::HighResolution);
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    device.setDocName(title);
    PrepareA4(device);
    PaintSheetPages(device, form);
}
