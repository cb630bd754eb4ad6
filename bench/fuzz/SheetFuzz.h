#pragma once
// What the .xlsx and .ods fuzz targets share. The first byte of an input says what the rest
// is: even, the spreadsheet file itself (the zip as well as the XML is under test); odd,
// the sheet's XML, zipped here beside fixed other members, so that mutations reach the
// XML readers instead of dying at the zip's checksums.
//
// The properties: the rows stay within the limits, no box holds more than one character or
// one the file cannot keep, and the sheet's rows give the same guests as the same rows
// written as CSV.
#include "CheckFixtures.h"
#include "SheetFixtures.h"
#include "cells/Fields.h"
#include "declfile/BrgFormat.h"
#include "declfile/HostDetails.h"
#include "import/GuestsCsv.h"
#include "import/Spreadsheets.h"

#include <QDate>
#include <cstdio>
#include <cstdlib>

namespace sheetfuzz {

// Names the property that failed before stopping.
inline void CheckAt(bool ok, int line) {
    if (!ok) {
        std::fprintf(stderr, "SheetFuzz.h:%d: property failed\n", line);
        std::abort();
    }
}
#define Check(ok) CheckAt((ok), __LINE__)

inline SheetLimits Limits() {
    SheetLimits limits;
    limits.memberBytes = 1 << 20;
    limits.columns = 64;
    limits.cells = 20000;
    limits.guests = 200; // a repeat past it is found as soon as one of 5000 is
    return limits;
}

inline void CheckRows(const SheetRows& rows, const SheetLimits& limits) {
    if (!rows.error.isEmpty()) {
        Check(rows.rows.empty());
        return;
    }
    qint64 cells = 0;
    for (const SheetRow& row : rows.rows) {
        Check(!row.cells.empty());
        int column = 0;
        for (const SheetCell& cell : row.cells) {
            Check(cell.column > column && cell.column <= limits.columns);
            Check(!cell.text.trimmed().isEmpty());
            column = cell.column;
            ++cells;
        }
    }
    Check(cells <= limits.cells);

    static const Declaration host = HostsPart(ValidDeclaration());
    const QDate today(2026, 12, 17);
    const GuestsImport sheet = ImportGuests(rows, host, today);
    for (const Guest& g : sheet.guests) {
        const Declaration texts = sheet.Texts(g);
        for (int s : {1, 2})
            for (const QString& text : texts.Sheet(s)) {
                Check(text.size() <= 1 && KeptByFile(text));
                Check(text.isEmpty() || (text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F &&
                                         (text[0].unicode() < 0x80 || text[0].unicode() > 0x9F)));
            }
    }

    // The same rows as CSV.
    std::vector<QStringList> table;
    for (const SheetRow& row : rows.rows) {
        QStringList values(row.cells.back().column);
        // An error cell refuses its row; in a CSV, a control character does.
        for (const SheetCell& cell : row.cells)
            values[cell.column - 1] = cell.error ? QStringLiteral("\x01") : cell.text;
        table.push_back(values);
    }
    const GuestsImport csv = ReadGuests(fixtures::CsvOfRows(table), host, today);
    Check(csv.unusable == sheet.unusable);
    Check(csv.guests.size() == sheet.guests.size());
    for (std::size_t g = 0; g < csv.guests.size(); ++g)
        Check(csv.Texts(csv.guests[g]) == sheet.Texts(sheet.guests[g]) && csv.guests[g].name == sheet.guests[g].name);
}

// `wrap` zips one member's XML into a whole file of the target's kind.
template <typename Wrap, typename Read>
int Run(const uint8_t* data, size_t size, Wrap wrap, Read read) {
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QByteArray file = (data[0] & 1) ? wrap(rest) : rest;
    const SheetLimits limits = Limits();
    CheckRows(read(file, limits), limits);
    return 0;
}

} // namespace sheetfuzz
