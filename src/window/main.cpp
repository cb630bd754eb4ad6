#include "CommandLine.h"
#include "Unit1.h"
#include "declfile/Autosave.h"
#include "journal/GuestJournal.h"
#include "platform/Language.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv))
        return *answered;
    QApplication Application(argc, argv);
    // Its own settings and data folders, and the desktop entry the desktop matches it with.
    QApplication::setApplicationName(QStringLiteral("brg-form"));
    QApplication::setOrganizationName(QStringLiteral("brg-form"));
    QApplication::setApplicationVersion(QStringLiteral(BRG_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brgform.BrgForm"));
    SpeakStoredLanguage(Application);

    const StartRequest start = ParseStartArguments(QApplication::arguments().mid(1));
    if (!start.error.isEmpty()) {
        std::fprintf(stderr, "brg-form: %s\n", qPrintable(start.error));
        return 2;
    }
    QtUi ui;
    TForm1 Form1(ui);
    Form1.show();
    StartAutosave(Form1, ui);
    StartJournal(Form1);
    // Opened once the window is up, so that a failure's box has the window under it.
    QTimer::singleShot(0, &Form1, [&] { OpenStartFiles(Form1, ui, start); });
    return Application.exec();
}
