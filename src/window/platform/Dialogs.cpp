#include "platform/Dialogs.h"

#include <QPrinter>

bool TFileDialog::Execute(QWidget* parent) {
    const std::optional<QString> chosen = ui_.ChooseFile(parent, {save_, Filter, FileName, DefaultExt, OverwritePrompt});
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

TPrintDialog::TPrintDialog(Ui& ui)
    : ui_(ui), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
TPrintDialog::~TPrintDialog() = default;

QPrinter& TPrintDialog::Printer() {
    return *printer_;
}

bool TPrintDialog::Execute(QWidget* parent) {
    return ui_.ChoosePrinter(parent, *printer_);
}
