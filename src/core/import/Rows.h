#pragma once
// A guest list as rows of strings, whatever it was saved as: CSV, .xlsx or .ods are three
// ways to these rows, and one importer makes declarations of them.
#include <QString>
#include <vector>

struct SheetCell {
    int column = 0;      // from 1
    QString text;        // as the spreadsheet shows it; a date cell as DD.MM.YYYY
    int line = 0;        // the CSV's line the value starts on, or the sheet's row
    bool number = false; // a number cell of a spreadsheet (leading zeros are gone)
    bool error = false;  // an error a formula gave (#N/A), shown where a value would be
};

struct SheetRow {
    int line = 0;                 // the CSV's line the row starts on, or the sheet's row
    std::vector<SheetCell> cells; // the non-empty cells only, in column order
};

struct SheetRows {
    std::vector<SheetRow> rows; // rows with no value at all are left out
    QString error;              // set when the file is no table at all
    int errorLine = 0;          // where, when a line or row can be named; else 0
    QString note;               // said once, the rows are fine ("read as Windows-1251")
    QString sheet;              // the sheet's name, in a workbook of several sheets
};

// Real lists are a hotel's week or a tour group: a few hundred guests at most.
constexpr int kMaxGuests = 5000;

// How much a list may make us hold: a few kilobytes of zip can expand to gigabytes, and a
// few bytes of .ods can repeat a row millions of times.
struct SheetLimits {
    qint64 memberBytes = qint64(64) << 20; // one member of the zip, unpacked
    int columns = 1024;
    qint64 cells = 4'000'000;
    int guests = kMaxGuests; // rows with values after the header
};
