#include "platform/Ui.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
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

std::optional<QString> QtUi::ChooseFile(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent);
    // The desktop's own dialog where there is one (in a sandbox, the portal's, the only way
    // to reach the user's files); Qt's own on a plain X display.
    // The added lower-case patterns stay out of sight; the description reads as given.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted; opening it fails later.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtUi::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // A PDF file instead of paper: for sending the form, or where no printer is set up.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtUi::ShowMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon) {
    const QMessageBox::Icon qtIcon = icon == MsgIcon::Error         ? QMessageBox::Critical
                                     : icon == MsgIcon::Information ? QMessageBox::Information
                                                                    : QMessageBox::NoIcon;
    QMessageBox box(qtIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

SaveAnswer QtUi::AskSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), kSaveChangesQuestion,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

QString ExceptionBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowExceptionBox(Ui& ui, QWidget* parent, const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    const QString message = ours ? ours->Message() : QString::fromLocal8Bit(error.what());
    ui.ShowMessage(parent, QCoreApplication::applicationName(), ExceptionBoxText(message), MsgIcon::Error);
}
