/*
 * Turns the command line into a ParsedOptions holding either usable options or one error message.
 * The options are declared, Qt's parser splits the arguments, and the values are then copied out
 * and checked in stages: empty values first, then single values, then options that depend on each
 * other, and last whether there is anything to do. Requests that only show or write something and
 * stop return before those stages. The first check that fails ends the parse, and its message is
 * returned, not thrown.
 */
#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPoint>
#include <cmath>

namespace {

// Printer margins differ by millimetres; anything near a page's width is a typing slip.
constexpr double kMaxOffsetMm = 100.0;

// Returns an empty string on success, else the message to show. `out` is written only after every
// check has passed, so a refused text leaves it alone.
QString ParseOffset(const QString& text, QPointF& out) {
    // The comma separates the two numbers, so decimals need a point: "2.5,-1" gives X 2.5 and Y
    // -1, "2,5" means X 2 and Y 5, and "2,5,1" has three parts and is refused.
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
    // Each direction is tested by itself and the limit is allowed: 100 passes, -100.5 does not.
    if (std::abs(x) > kMaxOffsetMm || std::abs(y) > kMaxOffsetMm)
        return QCoreApplication::translate("RenderOptions", "--offset %1 is more than %2 mm")
            .arg(text)
            .arg(kMaxOffsetMm);
    out = QPointF(x, y);
    return {};
}

// The name of `option` as the command line wrote it (--csv or --guests).
QString NameGiven(const QCommandLineOption& option, const QStringList& args) {
    // Goes through the arguments in the order typed and knows both spellings, "--csv LIST" and
    // "--csv=LIST". For "--csv=" it returns "csv", although "guests" is the option's first name.
    for (const QString& arg : args)
        for (const QString& name : option.names())
            if (arg == QStringLiteral("--") + name || arg.startsWith(QStringLiteral("--") + name + u'='))
                return name;
    // With no match the option's first name serves, so the message still has a name to show.
    return option.names().constFirst();
}

} // namespace

ParsedOptions ParseRenderArguments(const QStringList& args) {
    ParsedOptions parsed;
    // A reference into the result: options set before a failed check are returned along with the
    // error, so they mean something only when error is empty.
    RenderOptions& o = parsed.options;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "RenderOptions",
        "Fills in the two-sheet arrival notification form from declaration files (.brg, as\n"
        "File > Save as text of brg-form writes them), or from the rows of a guest list\n"
        "(--guests: CSV, .xlsx or .ods), without a window. At least one of --bitmaps,\n"
        "--pdf, --print (or --printer), --brg and --check is needed; they can be combined.\n"
        "\n"
        "Each FILE is done on its own: one that cannot be read or written is reported on\n"
        "stderr as \"brg-render: FILE: cause\" and the others are still done. Every problem\n"
        "of a guest's row is reported as \"LIST:LINE: TITLE: cause\"; the good rows are\n"
        "still done. The run ends with one line on stdout: how many forms went where.\n"
        "Exit status: 0 all done; 1 some FILE or row failed; 2 nothing done (bad command\n"
        "line, unreadable scans or guest list, unknown column, no such printer, output\n"
        "folder not usable).\n"
        "\n"
        "--check checks each FILE as the migration office would and prints one line a\n"
        "problem on stdout: \"FILE: error: list_1 105-112 LABEL: message\"; it writes\n"
        "nothing unless an output option is given too. Its exit status: 0 no FILE has an\n"
        "error (warnings may be printed), 1 some FILE has one or cannot be read, 2 nothing\n"
        "could be checked; with an output option, the higher of the two statuses."));
    // A one-letter name is a short option, so -h works beside --help. It is declared like any
    // other option, and the parser takes no action of its own on it.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("RenderOptions", "Show this text."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("RenderOptions", "Show the version."));
    // The last argument, the value's name, is what makes this an option with a value; those
    // declared without one, such as --check, are plain flags.
    const QCommandLineOption bitmaps(
        QStringLiteral("bitmaps"),
        QCoreApplication::translate(
            "RenderOptions",
            "Write DIR/NAME_1.bmp and DIR/NAME_2.bmp for each FILE, NAME being its file name "
            "without \".brg\"; the same files as brg-form's File > Save as bitmap. DIR is made "
            "if missing."),
        QCoreApplication::translate("RenderOptions", "DIR"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QCoreApplication::translate(
            "RenderOptions",
            "Write a PDF of two A4 pages, each sheet at its true size from the page's top-left "
            "corner. With one FILE, OUT is the PDF; with several, OUT is a folder that gets "
            "NAME.pdf for each."),
        QCoreApplication::translate("RenderOptions", "OUT"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QCoreApplication::translate(
            "RenderOptions",
            "Send the two pages of each FILE to the default printer as one job, placed like the "
            "PDF's."));
    // Enough by itself: it also switches printing on when the values are copied below. Given with
    // --print, the named printer is the one stored.
    const QCommandLineOption printer(
        QStringLiteral("printer"),
        QCoreApplication::translate("RenderOptions", "Like --print, to the printer named NAME."),
        QCoreApplication::translate("RenderOptions", "NAME"));
    const QCommandLineOption lettersOnly(
        QStringLiteral("letters-only"),
        QCoreApplication::translate(
            "RenderOptions",
            "Draw only the letters, on white, for printing onto a pre-printed paper form; no "
            "scans are read."));
    // The value may start with a minus sign, because the parser takes the argument after such an
    // option as it stands: "--offset -2,1" moves left and down.
    const QCommandLineOption offset(
        QStringLiteral("offset"),
        QCoreApplication::translate(
            "RenderOptions",
            "With --letters-only: move the letters X mm right and Y mm down (negative: left, "
            "up) to make up for a printer's margins; at most 100 mm each way, applied in steps "
            "of 1/300 inch."),
        QCoreApplication::translate("RenderOptions", "X,Y"));
    const QCommandLineOption scans(
        QStringLiteral("scans"),
        QCoreApplication::translate(
            "RenderOptions", "Where the blank sheets 1.bmp and 2.bmp are read from (default: the working "
                             "folder, as brg-form does)."),
        QCoreApplication::translate("RenderOptions", "DIR"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QCoreApplication::translate(
            "RenderOptions",
            "Check each FILE as the migration office would: required fields, real dates, marks, "
            "digits, the INN's check digits, Russian letters, tear-off copies. One line a problem "
            "on stdout; no output file is written unless asked for as well."));
    // Two names for one option, so isSet and value answer for either. The first name listed is the
    // one NameGiven falls back on.
    const QCommandLineOption csv(
        QStringList{QStringLiteral("guests"), QStringLiteral("csv")},
        QCoreApplication::translate(
            "RenderOptions",
            "Make a declaration of each row of LIST: a CSV (UTF-8 or Windows-1251; comma, semicolon "
            "or tab), an .xlsx or an .ods file (its first sheet whose header names the fields). The "
            "header is the row, among the first 30, that names the most fields (field keys or titles, "
            "see --list-fields, or the titles lists use); title rows above it and rows below that are "
            "no guest's are passed over. Every guest's row becomes a form, named NNN-SURNAME. With "
            "--pdf, OUT is a folder. --csv is another name for it."),
        QCoreApplication::translate("RenderOptions", "LIST"));
    // The variable is not called after its option because template is a C++ keyword.
    const QCommandLineOption templateOption(
        QStringLiteral("template"),
        QCoreApplication::translate("RenderOptions",
                                    "Write an empty guest list, FILE.csv, with the guest's column titles, "
                                    "ready for a spreadsheet, and stop. An existing file is not replaced."),
        QCoreApplication::translate("RenderOptions", "FILE.csv"));
    const QCommandLineOption host(
        QStringLiteral("host"),
        QCoreApplication::translate("RenderOptions",
                                    "With --guests: the place of stay and the host come from this declaration "
                                    "(a saved host details file or any form), else from the host details "
                                    "brg-form keeps; the list's own host columns take their place."),
        QCoreApplication::translate("RenderOptions", "FILE.brg"));
    const QCommandLineOption brg(
        QStringLiteral("brg"),
        QCoreApplication::translate("RenderOptions",
                                    "Write DIR/NAME.brg for each declaration, as brg-form's File > Save as "
                                    "text writes it. DIR is made if missing. Each file written is entered in brg-form's "
                                    "guest journal, as a save in the window is (see --no-journal)."),
        QCoreApplication::translate("RenderOptions", "DIR"));
    const QCommandLineOption noJournal(
        QStringLiteral("no-journal"),
        QCoreApplication::translate("RenderOptions",
                                    "Leave the guest journal alone: what --brg writes is not entered in it."));
    const QCommandLineOption passport(
        QStringLiteral("passport"),
        QCoreApplication::translate(
            "RenderOptions",
            "Each FILE is a passport, an identity card or a visa: a text file holding its machine-readable "
            "zone, or a scan or photo of its data page (PNG, JPEG, TIFF, BMP). Each gives one guest, named "
            "NNN-SURNAME, written as the output options say (the host from --host). Without an output "
            "option, the fields read are printed, KEY=VALUE a line. A zone not found or whose check digit "
            "fails is reported, naming the field."));
    const QCommandLineOption latin(
        QStringLiteral("latin"),
        QCoreApplication::translate("RenderOptions",
                                    "With --passport: keep the names in Latin letters, as the zone writes "
                                    "them, instead of Russian ones."));
    // The one option read with values(), which gives each value in the order typed. The others are
    // read with value(), which gives the last.
    const QCommandLineOption set(
        QStringLiteral("set"),
        QCoreApplication::translate(
            "RenderOptions",
            "With --guests or --passport: give every guest whose row leaves the field KEY empty the "
            "value VALUE, written as a list's cell would be (a date DD.MM.YYYY, a country's name or "
            "code, \"туризм\"); KEY as --list-fields shows it. May be given for several fields."),
        QCoreApplication::translate("RenderOptions", "KEY=VALUE"));
    const QCommandLineOption listFields(
        QStringLiteral("list-fields"),
        QCoreApplication::translate("RenderOptions",
                                    "List every field's key, its number of boxes and its column title, and "
                                    "stop."));
    // A new option has to be added here as well as declared above; otherwise the parser refuses it
    // as unknown.
    parser.addOptions({help, version, check, bitmaps, pdf, print, printer, lettersOnly, offset, scans, csv, host, brg,
                       noJournal, listFields, templateOption, passport, latin, set});
    // This only feeds the help text. The parser does not insist on any file being given, so that
    // is checked further down.
    parser.addPositionalArgument(QCoreApplication::translate("RenderOptions", "FILE.brg"),
                                 QCoreApplication::translate("RenderOptions", "Declaration files."),
                                 QCoreApplication::translate("RenderOptions", "FILE.brg..."));
    // Stores the message and returns a copy of the result, so that each check can leave in one
    // statement.
    const auto fail = [&](const QString& message) {
        parsed.error = message;
        return parsed;
    };
    // The parser expects the program's name as its first entry, and args holds only what follows
    // it. Using parse and not process keeps Qt from printing or ending the program, so the caller
    // decides what to do with an error.
    if (!parser.parse(QStringList{QStringLiteral("brg-render")} + args))
        return fail(parser.errorText());
    // The parser names the program by the path it was started as.
    parsed.helpText = parser.helpText();
    // Qt's text starts with its usage line, so replacing everything up to the first line break
    // exchanges just that line.
    parsed.helpText.replace(
        0, parsed.helpText.indexOf(u'\n'),
        QCoreApplication::translate("RenderOptions", "Usage: brg-render [options] FILE.brg..."));
    // Qt's own headings, put in the interface language here too.
    parsed.helpText.replace(QStringLiteral("\nOptions:\n"),
                            u'\n' + QCoreApplication::translate("RenderOptions", "Options:") + u'\n');
    // The match is on Qt's English heading; if Qt has already translated it, nothing is found and
    // the text stays.
    parsed.helpText.replace(QStringLiteral("\nArguments:\n"),
                            u'\n' + QCoreApplication::translate("RenderOptions", "Arguments:") + u'\n');
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    o.listFields = parser.isSet(listFields);
    // An option that was not given has an empty value, so an empty string stands for "not asked
    // for", here and in the folders and files below.
    o.templateOut = parser.value(templateOption);
    // Only isSet can tell "--template=" from no --template at all, since both give an empty value.
    if (parser.isSet(templateOption) && o.templateOut.isEmpty())
        return fail(QCoreApplication::translate("RenderOptions", "--template needs a file name"));
    // Leaves before the checks on inputs and outputs, so "--help" alone is a complete command
    // line. An unknown option has already failed above, even beside --help.
    if (o.help || o.version || o.listFields || !o.templateOut.isEmpty())
        return parsed;
    o.inputs = parser.positionalArguments();
    o.bitmapsDir = parser.value(bitmaps);
    o.pdfOut = parser.value(pdf);
    // An empty --printer value is refused just below, so past that point printing with an empty
    // name means that only --print was given.
    o.print = parser.isSet(print) || parser.isSet(printer);
    o.printer = parser.value(printer);
    o.lettersOnly = parser.isSet(lettersOnly);
    o.scansDir = parser.value(scans);
    o.check = parser.isSet(check);
    o.csv = parser.value(csv);
    o.host = parser.value(host);
    o.brgDir = parser.value(brg);
    o.noJournal = parser.isSet(noJournal);
    o.passport = parser.isSet(passport);
    o.latin = parser.isSet(latin);
    // Refuses options given with an empty value, which would otherwise look as if they had not
    // been given. The second of each pair is only marked for translation here and translated when
    // the message is built: "--pdf=" gives "--pdf needs a file or folder".
    for (const auto& [option, what] :
         {std::pair{&bitmaps, QT_TRANSLATE_NOOP("RenderOptions", "a folder")},
          std::pair{&pdf, QT_TRANSLATE_NOOP("RenderOptions", "a file or folder")},
          std::pair{&printer, QT_TRANSLATE_NOOP("RenderOptions", "a printer's name")},
          std::pair{&scans, QT_TRANSLATE_NOOP("RenderOptions", "a folder")},
          std::pair{&offset, QT_TRANSLATE_NOOP("RenderOptions", "X,Y in millimetres")},
          std::pair{&csv, QT_TRANSLATE_NOOP("RenderOptions", "a guest list file")},
          std::pair{&host, QT_TRANSLATE_NOOP("RenderOptions", "a declaration file")},
          std::pair{&brg, QT_TRANSLATE_NOOP("RenderOptions", "a folder")}})
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return fail(QCoreApplication::translate("RenderOptions", "--%1 needs %2")
                            .arg(NameGiven(*option, args), QCoreApplication::translate("RenderOptions", what)));
    // Parsed only when given: the empty value of an absent option would be refused as not being
    // two numbers, and offsetMm keeps its initial value instead.
    if (parser.isSet(offset))
        if (QString error = ParseOffset(parser.value(offset), o.offsetMm); !error.isEmpty())
            return fail(error);
    // Guests or forms must come from somewhere: files, a list or passports. --passport without
    // files passes here so that the check below can give its own, more exact message.
    if (o.inputs.isEmpty() && o.csv.isEmpty() && !o.passport)
        return fail(QCoreApplication::translate("RenderOptions", "no declaration files given (see --help)"));
    // With --passport the files on the command line are passports and a list would be a second
    // source of guests, so the two exclude each other.
    if (o.passport && !o.csv.isEmpty())
        return fail(QCoreApplication::translate("RenderOptions",
                                                "--passport and --guests each say where the guests come from; give one"));
    if (o.passport && o.inputs.isEmpty())
        return fail(QCoreApplication::translate("RenderOptions", "--passport needs the passports' files"));
    if (o.latin && !o.passport)
        return fail(QCoreApplication::translate("RenderOptions", "--latin is about a passport's names, so it needs --passport"));
    if (!o.host.isEmpty() && o.csv.isEmpty() && !o.passport)
        return fail(
            QCoreApplication::translate("RenderOptions", "--host gives the host of the --guests rows, so it needs --guests"));
    // Values for a group need guests to go to; plain declaration files are not filled in this way.
    if (parser.isSet(set) && o.csv.isEmpty() && !o.passport)
        return fail(QCoreApplication::translate("RenderOptions",
                                                "--set gives values to the guests of a list, so it needs --guests or --passport"));
    for (const QString& given : parser.values(set)) {
        // The first '=' divides key from value, so a value may hold more of them: "a=b=c" is key
        // "a" with value "b=c". The test below refuses a text without '=' (-1) and one with an
        // empty key (0) alike.
        const qsizetype equals = given.indexOf(u'=');
        if (equals <= 0)
            return fail(QCoreApplication::translate("RenderOptions", "--set wants KEY=VALUE, for example purpose=туризм; got \"%1\"")
                            .arg(given));
        GivenValue value;
        // GroupValue follows ParseOffset's convention: an empty string means success and `value`
        // is filled. The first bad --set ends the parse.
        if (QString error = GroupValue(given.left(equals), given.mid(equals + 1), value); !error.isEmpty())
            return fail(QStringLiteral("--set %1: %2").arg(given, error));
        // The last of one field's values is the one meant, as with any repeated option.
        std::erase_if(o.group, [&](const GivenValue& v) { return v.field == value.field; });
        // An earlier value for the same field is gone by now, so each field occurs once in the
        // group. Giving A, B and A again leaves B and then the new A.
        o.group.push_back(value);
    }
    // --passport passes without an output option, because the fields it reads are then printed.
    if (!o.WritesForms() && !o.check && !o.passport)
        return fail(QCoreApplication::translate(
            "RenderOptions",
            "say where the forms go: --bitmaps DIR, --pdf OUT, --print or --brg DIR, or ask for --check "
            "(see --help)"));
    // Tested with isSet and not by the stored offset, so that even "--offset 0,0" without
    // --letters-only is refused.
    if (parser.isSet(offset) && !o.lettersOnly)
        return fail(QCoreApplication::translate(
            "RenderOptions", "--offset moves the letters on a pre-printed form, so it needs --letters-only"));
    // Reached only when no check failed, so error is still as it was created.
    return parsed;
}
