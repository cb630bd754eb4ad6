#pragma once
// Comma- or semicolon-separated values as spreadsheets write them (RFC 4180 quoting), in
// UTF-8 with or without a byte-order mark.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct CsvRecord {
    int line = 0; // the file's line the record starts on, from 1, quoted line ends counted
    QStringList values;
    std::vector<int> valueLines; // the line each value starts on
};

struct CsvTable {
    QChar separator;
    std::vector<CsvRecord> records; // the header first
    QString error;                  // set when the bytes are no table at all
    int errorLine = 0;
};

// The separator is the header's: a semicolon when the header has more semicolons than
// commas outside quotes (a spreadsheet in a Russian locale writes those), else a comma.
[[nodiscard]] CsvTable ParseCsv(const QByteArray& bytes);
