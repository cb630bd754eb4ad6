#include "platform/Ui.h"

#include "Errors.h"
#include "files/FileErrors.h"
#include "platform/PrintOptionsPage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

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

std::optional<QString> QtUi::ChooseFolder(QWidget* parent, const QString& caption, const QString& start) {
    const QString folder = QFileDialog::getExistingDirectory(parent, caption, start);
    return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
}

void PrepareFileDialog(QFileDialog& dialog, const FileRequest& request) {
    // The desktop's own dialog where there is one (in a sandbox, the portal's, the only way
    // to reach the user's files); Qt's own on a plain X display.
    // The added lower-case patterns stay out of sight; the description reads as given.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted; opening it fails later.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(request.filter));
    // A name ending in a separator is a folder to open in, with no name filled in.
    if (request.fileName.endsWith(u'/'))
        dialog.setDirectory(request.fileName);
    else if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Qt's own dialog opens small, its date column cut short ("17.12..."): our file names,
    // a guest's full name and birth date, are long too.
    const QFontMetrics metrics = dialog.fontMetrics();
    dialog.resize(std::max(dialog.width(), metrics.averageCharWidth() * 140),
                  std::max(dialog.height(), metrics.height() * 28));
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        constexpr int kDateColumn = 3;
        // The column shows dates as the system's locale writes them.
        const QString longest =
            QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
        details->header()->resizeSection(kDateColumn, metrics.horizontalAdvance(longest) + metrics.averageCharWidth() * 4);
        // Size and type were cut to «25…ты» and «До…SV»: they follow what the folder shows,
        // measured over its first rows only, so that a folder of thousands stays quick.
        constexpr int kSizeColumn = 1, kTypeColumn = 2;
        details->header()->setResizeContentsPrecision(200);
        details->header()->setSectionResizeMode(kSizeColumn, QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(kTypeColumn, QHeaderView::ResizeToContents);
    }
}

std::optional<QString> QtUi::ChooseFile(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent);
    PrepareFileDialog(dialog, request);
    // The suffix is added and the question asked here rather than by Qt, so that both go by
    // the name that will be written: Qt adds a suffix only to a name with none at all.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen =
            request.save ? WithSuffix(dialog.selectedFiles().first(), request.defaultSuffix) : dialog.selectedFiles().first();
        if (!request.save || !request.confirmOverwrite || !QFileInfo::exists(chosen))
            return chosen;
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtUi", "Replace file?"),
                        QCoreApplication::translate("QtUi", "%1 already exists.\nDo you want to replace it?")
                            .arg(QFileInfo(chosen).fileName()),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() == QMessageBox::Yes)
            return chosen;
        dialog.selectFile(chosen);
    }
}

QString WithSuffix(const QString& name, const QString& suffix) {
    if (suffix.isEmpty() || name.endsWith(u'.' + suffix, Qt::CaseInsensitive))
        return name;
    return name + u'.' + suffix;
}

bool QtUi::ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options, const QString& fileName) {
    QPrintDialog dialog(&printer, parent);
    // Qt offers ~/print.pdf whatever is printed; the printer's own file name cannot carry the
    // offer, since a ".pdf" there would also choose the file over the paper printer.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); file && !fileName.isEmpty())
        file->setText(fileName);
    // A PDF file instead of paper: for sending the form, or where no printer is set up.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The dialog's tab takes the page over; should a platform's dialog show no tabs, it is
    // still ours to delete.
    auto* page = new PrintOptionsPage(options);
    std::unique_ptr<PrintOptionsPage> unplaced(page);
    dialog.setOptionTabs({page});
    if (page->parent())
        (void)unplaced.release();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = page->Options();
    return true;
}

QString UnbrokenHtml(const QString& text) {
    // Qt's rich text keeps whole blocks from wrapping, not words: a line holding an address or
    // a version is kept whole, the others wrap as before.
    static const QRegularExpression unbroken(QStringLiteral(R"((^|\s)(\S+@\S+(\s|$)|\d+\.\d+[\w.+~-]*$))"));
    QString html;
    bool any = false;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const bool keep = unbroken.match(line).hasMatch();
        any |= keep;
        html += (keep ? QStringLiteral("<div style=\"white-space:pre\">%1</div>") : QStringLiteral("<div>%1</div>"))
                    .arg(line.toHtmlEscaped());
    }
    return any ? html : QString();
}

void QtUi::ShowMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon) {
    const QMessageBox::Icon qtIcon = icon == MsgIcon::Error         ? QMessageBox::Critical
                                     : icon == MsgIcon::Information ? QMessageBox::Information
                                                                    : QMessageBox::NoIcon;
    QMessageBox box(qtIcon, caption, text, QMessageBox::Ok, parent);
    // The box wraps its text at a hyphen too: an address or a version broken over two lines
    // cannot be read back or copied.
    if (const QString html = UnbrokenHtml(text); !html.isEmpty()) {
        box.setTextFormat(Qt::RichText);
        box.setText(html);
    }
    box.exec();
}

SaveAnswer QtUi::AskSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, AppDisplayName(),
                    QCoreApplication::translate("QtUi", kSaveChangesQuestion),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Russian programs say "do not save" here, where Qt's own translation says "reject".
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("QtUi", "Discard", "the unsaved changes, when closing"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

QString OverwriteQuestion(const QString& path) {
    return QCoreApplication::translate("QtUi", "%1 already exists.\nDo you want to replace it?")
        .arg(ShownPath(path));
}

bool QtUi::AskOverwrite(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning, AppDisplayName(), OverwriteQuestion(path),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString DeleteRowsQuestion(int rows) {
    return QCoreApplication::translate("QtUi", "Delete the rows selected from the guest journal: %1? "
                                               "The declarations' files stay where they are.")
        .arg(rows);
}

bool QtUi::AskDeleteRows(QWidget* parent, int rows) {
    QMessageBox box(QMessageBox::Warning, AppDisplayName(), DeleteRowsQuestion(rows),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // A habitual Enter keeps the rows.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtUi::AskRestore(QWidget* parent, const QString& details) {
    QMessageBox box(QMessageBox::Question, AppDisplayName(),
                    QCoreApplication::translate("QtUi", kRestoreQuestion), QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    QPushButton* restore =
        box.addButton(QCoreApplication::translate("QtUi", "Restore"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("QtUi", "Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    // Closing the box keeps the cells: nothing is thrown away without the word.
    box.setEscapeButton(restore);
    box.exec();
    return box.clickedButton() == restore;
}

QString AppDisplayName() {
    static const char* const kName = QT_TRANSLATE_NOOP("QtUi", "brg-form");
    const QString translated = QCoreApplication::translate("QtUi", kName);
    // Untranslated, the name stays the application's own, whatever the executable is called.
    return translated == QLatin1String(kName) ? QCoreApplication::applicationName() : translated;
}

QString ExceptionBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowExceptionBox(Ui& ui, QWidget* parent, const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    const QString message = ours ? ours->Message() : QString::fromLocal8Bit(error.what());
    ui.ShowMessage(parent, AppDisplayName(), ExceptionBoxText(message), MsgIcon::Error);
}
