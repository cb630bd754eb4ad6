#pragma once
// Comma-, semicolon- or tab-separated values as spreadsheets write them (RFC 4180 quoting),
// in UTF-8 with or without a byte-order mark, or in Windows-1251, as spreadsheets in a
// Russian locale save them by default.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include "import/Rows.h"

#include <vector>

struct CsvRecord {
    int line = 0; // the file's line the record starts on, from 1, quoted line ends counted
    QStringList values;
    std::vector<int> valueLines; // the line each value starts on
};

struct CsvTable {
    QChar separator;
    bool windows1251 = false; // the bytes were not UTF-8
    std::vector<CsvRecord> records; // the header first
    QString error;                  // set when the bytes are no table at all
    int errorLine = 0;
};

// The separator is the header's: whichever of tab, semicolon (a spreadsheet in a Russian
// locale writes those) and comma it has most of outside quotes; a comma on a tie or none.
[[nodiscard]] CsvTable ParseCsv(const QByteArray& bytes);

// The same table as rows for the importer, within the limits; a value is named by the line it
// starts on.
[[nodiscard]] SheetRows RowsOfCsv(const QByteArray& bytes, const SheetLimits& limits = {});
