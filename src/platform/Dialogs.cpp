/*
 * Wraps Qt's file and print dialogs so that each first looks for a queued answer and shows itself
 * only when there is none. File and print answers wait in two separate process-wide queues and are
 * taken from the front. An accepted file dialog leaves its path in FileName, which also preselects
 * that file the next time. The print dialog puts its choices into the one QPrinter it owns.
 */
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

std::deque<std::optional<QString>>& FileAnswers() {
    static std::deque<std::optional<QString>> answers;
    return answers;
}

std::deque<bool>& PrintAnswers() {
    static std::deque<bool> answers;
    return answers;
}

} // namespace

void DialogAnswers::QueueFile(std::optional<QString> path) { FileAnswers().push_back(std::move(path)); }
void DialogAnswers::QueuePrint(bool confirm) { PrintAnswers().push_back(confirm); }
bool DialogAnswers::HasPending() { return !FileAnswers().empty() || !PrintAnswers().empty(); }

void DialogAnswers::Clear() {
    FileAnswers().clear();
    PrintAnswers().clear();
}

// The outer optional tells whether an answer was queued, the inner one whether it is a path or
// Cancel. A queued Cancel thus comes back as a filled optional holding nullopt.
std::optional<std::optional<QString>> DialogAnswers::TakeFile() {
    if (FileAnswers().empty())
        return std::nullopt;
    auto answer = FileAnswers().front();
    FileAnswers().pop_front();
    return answer;
}

std::optional<bool> DialogAnswers::TakePrint() {
    if (PrintAnswers().empty())
        return std::nullopt;
    const bool answer = PrintAnswers().front();
    PrintAnswers().pop_front();
    return answer;
}

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // Parts go in pairs, and a last description without a pattern is dropped. "Text|*.BRG;*.txt"
    // gives "Text (*.BRG *.brg *.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            patterns << pattern;
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        }
        result << parts[i] + " (" + patterns.join(u' ') + ")";
    }
    return result;
}

bool TFileDialog::Execute(QWidget* parent) {
    if (auto answer = DialogAnswers::TakeFile()) {
        // Cancel leaves FileName as it was, as it does in the real dialog below.
        if (!*answer)
            return false;
        FileName = **answer;
        return true;
    }
    QFileDialog dialog(parent);
    // Qt's own dialog: it behaves the same on every desktop and can be driven by keystrokes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The added lower-case patterns stay out of sight; the description reads as given.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted; opening it fails later.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(Filter));
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().first();
    return true;
}

TPrintDialog::TPrintDialog() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
// Defined here because deleting the printer needs the full QPrinter type, which the header only
// declares.
TPrintDialog::~TPrintDialog() = default;

QPrinter& TPrintDialog::Printer() { return *printer_; }

bool TPrintDialog::Execute(QWidget* parent) {
    // A queued answer leaves the printer's settings untouched.
    if (auto answer = DialogAnswers::TakePrint())
        return *answer;
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}
