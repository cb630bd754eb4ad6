#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPoint>
#include <cmath>

namespace {

// Printer margins differ by millimetres; anything near a page's width is a typing slip.
constexpr double kMaxOffsetMm = 100.0;

QString ParseOffset(const QString& text, QPointF& out) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return QCoreApplication::translate(
                   "RenderOptions", "--offset wants X,Y in millimetres, for example 2.5,-1; got \"%1\"")
            .arg(text);
    bool okX = false;
    bool okY = false;
    const double x = parts[0].trimmed().toDouble(&okX);
    const double y = parts[1].trimmed().toDouble(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y))
        return QCoreApplication::translate(
                   "RenderOptions", "--offset wants X,Y in millimetres, for example 2.5,-1; got \"%1\"")
            .arg(text);
    if (std::abs(x) > kMaxOffsetMm || std::abs(y) > kMaxOffsetMm)
        return QCoreApplication::translate("RenderOptions", "--offset %1 is more than %2 mm")
            .arg(text)
            .arg(kMaxOffsetMm);
    out = QPointF(x, y);
    return {};
}

} // namespace

ParsedOptions ParseRenderArguments(const QStringList& args) {
    ParsedOptions parsed;
    RenderOptions& o = parsed.options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "RenderOptions",
        "Fills in the two-sheet arrival notification form from declaration files (.brg, as\n"
        "File > Save as text of brg-form writes them), or from the rows of a CSV file of\n"
        "guests (--csv), without a window. At least one of --bitmaps, --pdf, --print (or\n"
        "--printer), --brg and --check is needed; they can be combined.\n"
        "\n"
        "Each FILE is done on its own: one that cannot be read or written is reported on\n"
        "stderr as \"brg-render: FILE: cause\" and the others are still done. A CSV row\n"
        "that cannot go on the form is reported as \"FILE.csv:LINE: key: cause\".\n"
        "Exit status: 0 all done; 1 some FILE or row failed; 2 nothing done (bad command\n"
        "line, unreadable scans or CSV, unknown CSV column, no such printer, output folder\n"
        "not usable).\n"
        "\n"
        "--check checks each FILE as the migration office would and prints one line a\n"
        "problem on stdout: \"FILE: error: list_1 105-112 LABEL: message\"; it writes\n"
        "nothing unless an output option is given too. Its exit status: 0 no FILE has an\n"
        "error (warnings may be printed), 1 some FILE has one or cannot be read, 2 nothing\n"
        "could be checked; with an output option, the higher of the two statuses."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("RenderOptions", "Show this text."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("RenderOptions", "Show the version."));
    const QCommandLineOption bitmaps(
        QStringLiteral("bitmaps"),
        QCoreApplication::translate(
            "RenderOptions",
            "Write DIR/NAME_1.bmp and DIR/NAME_2.bmp for each FILE, NAME being its file name "
            "without \".brg\"; the same files as brg-form's File > Save as bitmap. DIR is made "
            "if missing."),
        QStringLiteral("DIR"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "RenderOptions",
            "Write a PDF of two A4 pages, each sheet at its true size from the page's top-left "
            "corner. With one FILE, OUT is the PDF; with several, OUT is a folder that gets "
            "NAME.pdf for each."),
        QStringLiteral("OUT"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QCoreApplication::translate(
            "RenderOptions",
            "Send the two pages of each FILE to the default printer as one job, placed like the "
            "PDF's."));
    const QCommandLineOption printer(
        QStringLiteral("printer"),
        QCoreApplication::translate("RenderOptions", "Like --print, to the printer named NAME."),
        QStringLiteral("NAME"));
    const QCommandLineOption lettersOnly(
        QStringLiteral("letters-only"),
        QCoreApplication::translate(
            "RenderOptions",
            "Draw only the letters, on white, for printing onto a pre-printed paper form; no "
            "scans are read."));
    const QCommandLineOption offset(
        QStringLiteral("offset"),
        QCoreApplication::translate(
            "RenderOptions",
            "With --letters-only: move the letters X mm right and Y mm down (negative: left, "
            "up) to make up for a printer's margins; at most 100 mm each way, applied in steps "
            "of 1/300 inch."),
        QStringLiteral("X,Y"));
    const QCommandLineOption scans(
        QStringLiteral("scans"),
        QCoreApplication::translate(
            "RenderOptions", "Where the blank sheets 1.bmp and 2.bmp are read from (default: the working "
                             "folder, as brg-form does)."),
        QStringLiteral("DIR"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QCoreApplication::translate(
            "RenderOptions",
            "Check each FILE as the migration office would: required fields, real dates, marks, "
            "digits, the INN's check digits, Russian letters, tear-off copies. One line a problem "
            "on stdout; no output file is written unless asked for as well."));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QCoreApplication::translate("RenderOptions",
                                    "Make a declaration of each row of FILE.csv (UTF-8, comma or semicolon "
                                    "separated): the first row holds field keys (see --list-fields), every "
                                    "later row is one guest, named NNN-SURNAME. With --pdf, OUT is a folder."),
        QStringLiteral("FILE.csv"));
    const QCommandLineOption host(
        QStringLiteral("host"),
        QCoreApplication::translate("RenderOptions",
                                    "With --csv: the place of stay and the host come from this declaration "
                                    "(a saved host details file or any form); the CSV's own host columns "
                                    "take their place."),
        QStringLiteral("FILE.brg"));
    const QCommandLineOption brg(
        QStringLiteral("brg"),
        QCoreApplication::translate("RenderOptions",
                                    "Write DIR/NAME.brg for each declaration, as brg-form's File > Save as "
                                    "text writes it. DIR is made if missing. Each file written is entered in brg-form's "
                                    "guest journal, as a save in the window is (see --no-journal)."),
        QStringLiteral("DIR"));
    const QCommandLineOption noJournal(
        QStringLiteral("no-journal"),
        QCoreApplication::translate("RenderOptions",
                                    "Leave the guest journal alone: what --brg writes is not entered in it."));
    const QCommandLineOption listFields(
        QStringLiteral("list-fields"),
        QCoreApplication::translate("RenderOptions",
                                    "List every field's key, its boxes and its printed label, and stop."));
    parser.addOptions({help, version, check, bitmaps, pdf, print, printer, lettersOnly, offset, scans, csv, host, brg,
                       noJournal, listFields});
    parser.addPositionalArgument(QStringLiteral("FILE.brg"),
                                 QCoreApplication::translate("RenderOptions", "Declaration files."),
                                 QStringLiteral("FILE.brg..."));
    const auto fail = [&](const QString& message) {
        parsed.error = message;
        return parsed;
    };
    if (!parser.parse(QStringList{QStringLiteral("brg-render")} + args))
        return fail(parser.errorText());
    // The parser names the program by the path it was started as.
    parsed.helpText = parser.helpText();
    parsed.helpText.replace(
        0, parsed.helpText.indexOf(u'\n'),
        QCoreApplication::translate("RenderOptions", "Usage: brg-render [options] FILE.brg..."));
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    o.listFields = parser.isSet(listFields);
    if (o.help || o.version || o.listFields)
        return parsed;
    o.inputs = parser.positionalArguments();
    o.bitmapsDir = parser.value(bitmaps);
    o.pdfOut = parser.value(pdf);
    o.print = parser.isSet(print) || parser.isSet(printer);
    o.printer = parser.value(printer);
    o.lettersOnly = parser.isSet(lettersOnly);
    o.scansDir = parser.value(scans);
    o.check = parser.isSet(check);
    o.csv = parser.value(csv);
    o.host = parser.value(host);
    o.brgDir = parser.value(brg);
    o.noJournal = parser.isSet(noJournal);
    for (const auto& [option, what] :
         {std::pair{&bitmaps, QT_TRANSLATE_NOOP("RenderOptions", "a folder")},
          std::pair{&pdf, QT_TRANSLATE_NOOP("RenderOptions", "a file or folder")},
          std::pair{&printer, QT_TRANSLATE_NOOP("RenderOptions", "a printer's name")},
          std::pair{&scans, QT_TRANSLATE_NOOP("RenderOptions", "a folder")},
          std::pair{&offset, QT_TRANSLATE_NOOP("RenderOptions", "X,Y in millimetres")},
          std::pair{&csv, QT_TRANSLATE_NOOP("RenderOptions", "a CSV file")},
          std::pair{&host, QT_TRANSLATE_NOOP("RenderOptions", "a declaration file")},
          std::pair{&brg, QT_TRANSLATE_NOOP("RenderOptions", "a folder")}})
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return fail(
                QCoreApplication::translate("RenderOptions", "--%1 needs %2")
                    .arg(option->names().constFirst(), QCoreApplication::translate("RenderOptions", what)));
    if (parser.isSet(offset))
        if (QString error = ParseOffset(parser.value(offset), o.offsetMm); !error.isEmpty())
            return fail(error);
    if (o.inputs.isEmpty() && o.csv.isEmpty())
        return fail(QCoreApplication::translate("RenderOptions", "no declaration files given (see --help)"));
    if (!o.host.isEmpty() && o.csv.isEmpty())
        return fail(
            QCoreApplication::translate("RenderOptions", "--host gives the host of the --csv rows, so it needs --csv"));
    if (!o.WritesForms() && !o.check)
        return fail(QCoreApplication::translate(
            "RenderOptions",
            "say where the forms go: --bitmaps DIR, --pdf OUT, --print or --brg DIR, or ask for --check "
            "(see --help)"));
    if (parser.isSet(offset) && !o.lettersOnly)
        return fail(QCoreApplication::translate(
            "RenderOptions", "--offset moves the letters on a pre-printed form, so it needs --letters-only"));
    return parsed;
}
