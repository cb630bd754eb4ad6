#pragma once
// What brg-render was asked to do, read from its command line.
#include "import/GuestsCsv.h"       // GivenValue
#include "output/PrintOptions.h" // OffsetPixels

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

struct RenderOptions {
    QStringList inputs; // declaration files, in the order given
    QString csv;        // --guests (or --csv): one guest a row, instead of (or beside) declaration files
    bool passport = false; // --passport: the FILEs are passports (a zone's text or a scan), a guest each
    bool latin = false;    // --latin: a passport's names as the zone writes them
    QString templateOut; // --template: an empty guest list with the column titles, written here
    QString host;       // --host: the declaration the CSV's host boxes come from
    std::vector<GivenValue> group; // --set KEY=VALUE: a field for every guest whose row leaves it empty
    QString brgDir;     // --brg: NAME.brg written here
    bool noJournal = false; // --no-journal: what --brg writes is not entered in the guest journal
    QString journalPath;    // the guest journal --brg writes to; set by the program, not the line
    bool listFields = false;
    QString bitmapsDir; // --bitmaps: NAME_1.bmp and NAME_2.bmp written here
    QString pdfOut;     // --pdf: the PDF file, or with several inputs the folder for them
    bool print = false; // --print or --printer
    QString printer;    // --printer; empty for the default printer
    bool lettersOnly = false;
    QPointF offsetMm; // --offset, millimetres right and down
    QString scansDir; // --scans; empty for the working directory
    bool check = false; // --check: each file checked, its problems on stdout
    bool help = false;
    bool version = false;

    // The FILEs that are declarations: none when they are passports.
    [[nodiscard]] QStringList Declarations() const { return passport ? QStringList() : inputs; }
    // --passport without an output or --check: the fields read are printed.
    [[nodiscard]] bool PrintsPassports() const { return passport && !WritesForms() && !check; }
    [[nodiscard]] bool WritesForms() const { return !bitmapsDir.isEmpty() || !pdfOut.isEmpty() || print || !brgDir.isEmpty(); }
};

struct ParsedOptions {
    RenderOptions options;
    QString error;    // empty when the command line is usable
    QString helpText; // the parser's "Usage: brg-render [options] ..." text
};

// `args` without the program's name.
[[nodiscard]] ParsedOptions ParseRenderArguments(const QStringList& args);
