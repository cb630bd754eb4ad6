/*
 * Both dialogs leave the asking to the window's Ui and return false on a cancel, before a file
 * name is taken over or print options are stored.
 */
#include "platform/Dialogs.h"

#include "platform/PrintOptionsPage.h"

#include <QPrinter>

bool TFileDialog::Execute(QWidget* parent) {
    const std::optional<QString> chosen = ui_.ChooseFile(parent, {save_, Filter, FileName, DefaultExt, OverwritePrompt});
    if (!chosen)
        return false;
    // The chosen name is also what the next Execute offers.
    FileName = *chosen;
    return true;
}

TPrintDialog::TPrintDialog(Ui& ui)
    : Options(LoadPrintOptions()), ui_(ui) {}
// Defined here because the header only declares QPrinter, and unique_ptr needs the whole type to
// delete it.
TPrintDialog::~TPrintDialog() = default;

// Made on the first print, not at start-up: a printer asks the print system for its default.
QPrinter& TPrintDialog::Printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QString TPrintDialog::ChosenFile() {
    return Printer().outputFormat() == QPrinter::PdfFormat ? Printer().outputFileName() : QString();
}

bool TPrintDialog::Execute(QWidget* parent) {
    if (!ui_.ChoosePrinter(parent, Printer(), Options, FileName))
        return false;
    StorePrintOptions(Options);
    return true;
}
