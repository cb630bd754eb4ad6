#pragma once
// The form's file and print dialogs, as the commands use them; each asks through the
// window's Ui.
#include "platform/Ui.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

class TFileDialog {
  public:
    QString Filter; // "Description|pattern[|Description|pattern...]"
    QString FileName;
    QString DefaultExt;          // added to a typed name without an extension
    bool OverwritePrompt = false; // an existing file is replaced only once confirmed
    [[nodiscard]] bool Execute(QWidget* parent);

  protected:
    TFileDialog(Ui& ui, bool save) : ui_(ui), save_(save) {}

  private:
    Ui& ui_;
    bool save_;
};

class TSaveDialog : public TFileDialog {
  public:
    explicit TSaveDialog(Ui& ui) : TFileDialog(ui, true) {}
};

class TOpenDialog : public TFileDialog {
  public:
    explicit TOpenDialog(Ui& ui) : TFileDialog(ui, false) {}
};

class TPrintDialog {
  public:
    explicit TPrintDialog(Ui& ui);
    ~TPrintDialog();
    // The printer the dialog chose, kept with its settings for the next command.
    QPrinter& Printer();
    // Confirming stores the options for the next run.
    [[nodiscard]] bool Execute(QWidget* parent);
    // Letters only and the offset: offered by the dialog, as last confirmed in any run.
    PrintOptions Options;
    // The file a print to a file is offered to write; set before each Execute.
    QString FileName;
    // The PDF file the last confirmed dialog chose to print to, or empty for a printer.
    [[nodiscard]] QString ChosenFile();

  private:
    Ui& ui_;
    std::unique_ptr<QPrinter> printer_;
};
