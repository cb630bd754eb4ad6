#include "render/RenderOptions.h"

#include <QPoint>
#include <cmath>

namespace {

constexpr double kPixelsPerMm = 300.0 / 25.4;
// Printer margins differ by millimetres; anything near a page's width is a typing slip.
constexpr double kMaxOffsetMm = 100.0;

bool IsDeclarationName(const QString& arg) {
    return arg.endsWith(QStringLiteral(".brg"), Qt::CaseInsensitive);
}

QString ParseOffset(const QString& text, QPointF& out) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return QStringLiteral("--offset wants X,Y in millimetres, for example 2.5,-1; got \"%1\"").arg(text);
    bool okX = false;
    bool okY = false;
    const double x = parts[0].trimmed().toDouble(&okX);
    const double y = parts[1].trimmed().toDouble(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y))
        return QStringLiteral("--offset wants X,Y in millimetres, for example 2.5,-1; got \"%1\"").arg(text);
    if (std::abs(x) > kMaxOffsetMm || std::abs(y) > kMaxOffsetMm)
        return QStringLiteral("--offset %1 is more than %2 mm").arg(text).arg(kMaxOffsetMm);
    out = QPointF(x, y);
    return {};
}

} // namespace

ParsedOptions ParseRenderArguments(const QStringList& args) {
    ParsedOptions parsed;
    RenderOptions& o = parsed.options;
    bool offsetGiven = false;
    bool optionsEnded = false;
    const auto fail = [&](const QString& message) {
        parsed.error = message;
        return parsed;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (optionsEnded || !arg.startsWith(u'-') || arg == u'-') {
            o.inputs << arg;
            continue;
        }
        if (arg == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = eq < 0 ? arg : arg.left(eq);
        const bool inlineValue = eq >= 0;
        // The value of an option that must have one: after "=" or the next argument.
        const auto value = [&](QString& out) -> bool {
            if (inlineValue) {
                out = arg.mid(eq + 1);
            } else {
                if (i + 1 >= args.size())
                    return false;
                out = args[++i];
            }
            return !out.isEmpty();
        };
        if (name == QStringLiteral("--help") || name == QStringLiteral("-h")) {
            o.help = true;
        } else if (name == QStringLiteral("--version")) {
            o.version = true;
        } else if (name == QStringLiteral("--letters-only")) {
            o.lettersOnly = true;
        } else if (name == QStringLiteral("--bitmaps")) {
            if (!value(o.bitmapsDir))
                return fail(QStringLiteral("--bitmaps needs a folder"));
        } else if (name == QStringLiteral("--pdf")) {
            if (!value(o.pdfOut))
                return fail(QStringLiteral("--pdf needs a file (or, for several declarations, a folder)"));
        } else if (name == QStringLiteral("--scans")) {
            if (!value(o.scansDir))
                return fail(QStringLiteral("--scans needs a folder"));
        } else if (name == QStringLiteral("--offset")) {
            QString text;
            if (!value(text))
                return fail(QStringLiteral("--offset needs X,Y in millimetres"));
            if (QString error = ParseOffset(text, o.offsetMm); !error.isEmpty())
                return fail(error);
            offsetGiven = true;
        } else if (name == QStringLiteral("--print")) {
            o.print = true;
            // The printer's name is optional; a following declaration file is not one.
            if (inlineValue)
                o.printer = arg.mid(eq + 1);
            else if (i + 1 < args.size() && !args[i + 1].startsWith(u'-') && !IsDeclarationName(args[i + 1]))
                o.printer = args[++i];
        } else {
            return fail(QStringLiteral("unknown option %1 (see --help)").arg(name));
        }
    }
    if (o.help || o.version)
        return parsed;
    if (o.inputs.isEmpty())
        return fail(QStringLiteral("no declaration files given (see --help)"));
    if (o.bitmapsDir.isEmpty() && o.pdfOut.isEmpty() && !o.print)
        return fail(
            QStringLiteral("say where the forms go: --bitmaps DIR, --pdf OUT or --print (see --help)"));
    if (offsetGiven && !o.lettersOnly)
        return fail(
            QStringLiteral("--offset moves the letters on a pre-printed form, so it needs --letters-only"));
    return parsed;
}

QPoint OffsetPixels(QPointF offsetMm) {
    return {int(std::lround(offsetMm.x() * kPixelsPerMm)), int(std::lround(offsetMm.y() * kPixelsPerMm))};
}

QString RenderUsage() {
    return QStringLiteral(
        "Usage: brg-render FILE.brg... [--bitmaps DIR] [--pdf OUT] [--print [PRINTER]]\n"
        "                  [--letters-only [--offset X,Y]] [--scans DIR]\n"
        "\n"
        "Fills in the two-sheet arrival notification form from declaration files (.brg, as\n"
        "File > Save as text of brg-form writes them), without a window. At least one of\n"
        "--bitmaps, --pdf and --print is needed; they can be combined.\n"
        "\n"
        "  --bitmaps DIR     write DIR/NAME_1.bmp and DIR/NAME_2.bmp for each FILE, NAME being\n"
        "                    its file name without \".brg\"; the same files as brg-form's\n"
        "                    File > Save as bitmap. DIR is created if missing.\n"
        "  --pdf OUT         write a PDF of two A4 pages, each sheet at its true size from the\n"
        "                    page's top-left corner. With one FILE, OUT is the PDF; with\n"
        "                    several, OUT is a folder that gets NAME.pdf for each.\n"
        "  --print [PRINTER] send the two pages of each FILE to a printer as one job, placed\n"
        "                    from the paper's top-left corner like the PDF; without PRINTER\n"
        "                    the default one. Also --print=PRINTER.\n"
        "  --letters-only    draw only the letters, on white, for printing onto a pre-printed\n"
        "                    paper form; no scans are read.\n"
        "  --offset X,Y      with --letters-only: move the letters X mm right and Y mm down\n"
        "                    (negative: left, up) to make up for a printer's margins; at most\n"
        "                    100 mm each way, applied in steps of 1/300 inch.\n"
        "  --scans DIR       where the blank sheets 1.bmp and 2.bmp are read from (default:\n"
        "                    the working directory, as brg-form does).\n"
        "  --help            show this text.     --version   show the version.\n"
        "\n"
        "Each FILE is done on its own: one that cannot be read or written is reported on\n"
        "stderr as \"brg-render: FILE: cause\" and the others are still done.\n"
        "Exit status: 0 all done; 1 some FILE failed; 2 nothing done (bad command line,\n"
        "unreadable scans, no such printer, output folder not usable).\n");
}
