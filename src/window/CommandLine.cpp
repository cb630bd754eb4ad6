/*
 * Turns the command line into a StartRequest and acts on it in two stages. AnswerHelpOrVersion
 * looks at the raw arguments first and may end the program there; otherwise the request from
 * ParseStartArguments goes to OpenStartFiles once there is a window. The parser only fills in the
 * request, and printing and message boxes are left to the other functions.
 */
#include "CommandLine.h"

#include "Unit1.h"
#include "platform/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

StartRequest ParseStartArguments(const QStringList& args) {
    StartRequest request;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Fills in, on screen, the two-sheet form \"notification of arrival of a foreign citizen at\n"
        "the place of stay\". FILE is a declaration saved with File > Save as text; it is opened\n"
        "at start as File > Open text file opens it. Only the first FILE is opened.\n"
        "\n"
        "Save as bitmap and printing draw onto the scans 1.bmp and 2.bmp of the folder the\n"
        "program is started in; where a scan is missing, the program draws its own."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this text."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("CommandLine", "Show the version."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate("CommandLine", "A declaration file (.brg) to open."),
        QCoreApplication::translate("CommandLine", "[FILE.brg...]"));
    // Qt's own options (-platform, -display, ...) were taken by the application object; a
    // file named like an option can still be given after "--".
    if (!parser.parse(QStringList{QStringLiteral("brg-form")} + args)) {
        // The other fields keep their defaults here, help text included, so callers look at error
        // first.
        request.error = parser.errorText();
        return request;
    }
    request.help = parser.isSet(help);
    request.version = parser.isSet(version);
    request.helpText = parser.helpText();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        // For "a.brg b.brg c.brg", file is a.brg and notOpened holds b.brg and c.brg.
        request.file = files.first();
        request.notOpened = files.mid(1);
    }
    return request;
}

std::optional<int> AnswerHelpOrVersion(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // What follows "--" is a file name: with "-- --help" end is 0, no option is found and the
    // window starts.
    const qsizetype end = args.contains(QStringLiteral("--")) ? args.indexOf(QStringLiteral("--")) : args.size();
    const QStringList options = args.first(end);
    if (!options.contains(u"-h") && !options.contains(u"--help") && !options.contains(u"--version"))
        return std::nullopt;
    // Made only once an answer is certain: Qt allows one application object at a time, and on the
    // early return above the caller can still create its own.
    QCoreApplication app(argc, argv); // the usage line names the program as started
    SpeakStoredLanguage(app);
    // The whole line is parsed, not just the options found, so "--help --bogus" prints an error
    // and returns 2.
    const StartRequest request = ParseStartArguments(args);
    if (!request.error.isEmpty()) {
        std::fprintf(stderr, "brg-form: %s\n", qPrintable(request.error));
        return 2;
    }
    // Help wins when both options are given.
    std::fputs(request.help ? qPrintable(request.helpText) : "brg-form " BRG_VERSION "\n", stdout);
    return 0;
}

QString NotOpenedNotice(const QStringList& notOpened) {
    // The empty string tells OpenStartFiles to show no box.
    if (notOpened.isEmpty())
        return {};
    QStringList shown;
    for (const QString& file : notOpened)
        shown << QDir::toNativeSeparators(file);
    return QCoreApplication::translate(
               "CommandLine",
               "Only one form is shown at a time, so only the first file was opened. Not opened:\n") +
           shown.join(u'\n');
}

QString KeptCellsNotice(const QString& file) {
    return QCoreApplication::translate("CommandLine",
                                       "The form's unsaved changes were kept, so this file was not opened:\n%1")
        .arg(QDir::toNativeSeparators(file));
}

void OpenStartFiles(TForm1& form, Ui& ui, const StartRequest& request) {
    // A double-click on a file can come over restored cells, or cells typed since: they
    // are asked about as Open text file asks.
    if (!request.file.isEmpty()) {
        // False means the unsaved cells stay, so the file is skipped and named in a message
        // instead.
        if (form.QuerySaveChanges())
            form.OpenTextFile(request.file, &form);
        else
            ui.ShowMessage(&form, AppDisplayName(), KeptCellsNotice(request.file),
                           MsgIcon::Information);
    }
    // Told last, and whether or not the first file was opened, so this box follows any that
    // opening it brought up.
    const QString notice = NotOpenedNotice(request.notOpened);
    if (!notice.isEmpty())
        ui.ShowMessage(&form, AppDisplayName(), notice, MsgIcon::Information);
}
