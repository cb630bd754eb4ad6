#include "platform/Dialogs.h"

#include "platform/PrintOptionsPage.h"

#include <QPrinter>

bool TFileDialog::Execute(QWidget* parent) {
    const std::optional<QString> chosen = ui_.ChooseFile(parent, {save_, Filter, FileName, DefaultExt, OverwritePrompt});
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

TPrintDialog::TPrintDialog(Ui& ui)
    : Options(LoadPrintOptions()), ui_(ui), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
TPrintDialog::~TPrintDialog() = default;

QPrinter& TPrintDialog::Printer() {
    return *printer_;
}

bool TPrintDialog::Execute(QWidget* parent) {
    if (!ui_.ChoosePrinter(parent, *printer_, Options))
        return false;
    StorePrintOptions(Options);
    return true;
}
