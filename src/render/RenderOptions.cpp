#include "render/RenderOptions.h"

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
        "RenderOptions", "Fills in the two-sheet arrival notification form from declaration files (.brg, as\n"
                         "File > Save as text of brg-form writes them), without a window. At least one of\n"
                         "--bitmaps, --pdf and --print (or --printer) is needed; they can be combined.\n"
                         "\n"
                         "Each FILE is done on its own: one that cannot be read or written is reported on\n"
                         "stderr as \"brg-render: FILE: cause\" and the others are still done.\n"
                         "Exit status: 0 all done; 1 some FILE failed; 2 nothing done (bad command line,\n"
                         "unreadable scans, no such printer, output folder not usable)."));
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
    parser.addOptions({help, version, bitmaps, pdf, print, printer, lettersOnly, offset, scans});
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
    if (o.help || o.version)
        return parsed;
    o.inputs = parser.positionalArguments();
    o.bitmapsDir = parser.value(bitmaps);
    o.pdfOut = parser.value(pdf);
    o.print = parser.isSet(print) || parser.isSet(printer);
    o.printer = parser.value(printer);
    o.lettersOnly = parser.isSet(lettersOnly);
    o.scansDir = parser.value(scans);
    for (const auto& [option, what] :
         {std::pair{&bitmaps, QT_TRANSLATE_NOOP("RenderOptions", "a folder")},
          std::pair{&pdf, QT_TRANSLATE_NOOP("RenderOptions", "a file or folder")},
          std::pair{&printer, QT_TRANSLATE_NOOP("RenderOptions", "a printer's name")},
          std::pair{&scans, QT_TRANSLATE_NOOP("RenderOptions", "a folder")},
          std::pair{&offset, QT_TRANSLATE_NOOP("RenderOptions", "X,Y in millimetres")}})
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return fail(
                QCoreApplication::translate("RenderOptions", "--%1 needs %2")
                    .arg(option->names().constFirst(), QCoreApplication::translate("RenderOptions", what)));
    if (parser.isSet(offset))
        if (QString error = ParseOffset(parser.value(offset), o.offsetMm); !error.isEmpty())
            return fail(error);
    if (o.inputs.isEmpty())
        return fail(QCoreApplication::translate("RenderOptions", "no declaration files given (see --help)"));
    if (o.bitmapsDir.isEmpty() && o.pdfOut.isEmpty() && !o.print)
        return fail(QCoreApplication::translate(
            "RenderOptions", "say where the forms go: --bitmaps DIR, --pdf OUT or --print (see --help)"));
    if (parser.isSet(offset) && !o.lettersOnly)
        return fail(QCoreApplication::translate(
            "RenderOptions", "--offset moves the letters on a pre-printed form, so it needs --letters-only"));
    return parsed;
}
