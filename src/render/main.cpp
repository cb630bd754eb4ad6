// brg-render: the window's Save as bitmap and printing from the command line, for batches.
#include "CheckRun.h"
#include "PassportRun.h"
#include "RenderOptions.h"
#include "RenderRun.h"
#include "Translations.h"
#include "journal/Journal.h"

#include "Errors.h"
#include "files/SafeSave.h"
#include "import/GuestsCsv.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <functional>
#include <QDate>
#include <algorithm>
#include <cstdio>

namespace {

// Qt's own notes (a missing runtime folder, font fallbacks) would drown the one line a
// failed file gets; only its serious messages get through.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "brg-render: %s\n", message.toLocal8Bit().constData());
}

// --template: never over an existing file, which may be the list itself.
int WriteTemplate(const QString& path, const std::function<void(const QString&)>& err) {
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        err(QStringLiteral("brg-render: ") + shown + QStringLiteral(": ") +
            QCoreApplication::translate("RenderMain", "already exists; not replaced"));
        return kNothingDone;
    }
    // Spreadsheets split a CSV at the list separator of their locale: a semicolon where the
    // decimal point is a comma, as in Russian.
    const QChar separator = QLocale::system().decimalPoint() == QStringLiteral(",") ? u';' : u',';
    try {
        SaveTextFile(path, GuestsTemplate(separator));
    } catch (const Exception& e) {
        err(QStringLiteral("brg-render: ") + shown + QStringLiteral(": ") + e.Message());
        return kNothingDone;
    }
    return kAllDone;
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietQt);
    // Fonts and painting need an application object but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("brg-render"));
    QGuiApplication::setApplicationVersion(QStringLiteral(BRG_VERSION));
    // The desktop's language only: a batch tool has no settings of its own.
    InstallTranslations(app, QLocale::system());

    const auto err = [](const QString& line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    };
    const ParsedOptions parsed = ParseRenderArguments(QGuiApplication::arguments().mid(1));
    if (!parsed.error.isEmpty()) {
        err(QStringLiteral("brg-render: ") + parsed.error);
        return kNothingDone;
    }
    if (parsed.options.help) {
        std::fputs(parsed.helpText.toLocal8Bit().constData(), stdout);
        return kAllDone;
    }
    if (parsed.options.listFields) {
        std::fputs(FieldList().toLocal8Bit().constData(), stdout);
        return kAllDone;
    }
    if (!parsed.options.templateOut.isEmpty())
        return WriteTemplate(parsed.options.templateOut, err);
    if (parsed.options.version) {
        std::printf("brg-render %s\n", BRG_VERSION);
        return kAllDone;
    }
    RenderOptions o = parsed.options;
    if (!o.noJournal && !o.brgDir.isEmpty())
        o.journalPath = DefaultJournalPath();
    int status = kAllDone;
    if (o.PrintsPassports()) {
        const auto out = [](const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); };
        return PrintPassportFields(o, QDate::currentDate(), out, err);
    }
    if (o.check) {
        const auto out = [](const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); };
        // A file that cannot be read is told once: by the writing, when there is any.
        const auto unread = [&](const QString& line) {
            if (!o.WritesForms())
                err(line);
        };
        status = RunCheck(o, out, unread, QDate::currentDate());
        std::fflush(stdout);
    }
    if (o.WritesForms()) {
        const auto out = [](const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); };
        status = std::max(status, RunRender(o, err, 0, out));
    }
    return status;
}
