#pragma once
// The sheets of an .xlsx (Office Open XML) or .ods (OpenDocument) file as rows of
// strings: shared and inline strings, numbers, booleans and dates, the XML read with
// QXmlStreamReader from members unpacked within the limits.
#include "import/Rows.h"
#include "import/Zip.h"

#include <QByteArray>
#include <QDate>
#include <functional>

enum class ListFormat { Csv, Xlsx, Ods, DamagedZip, Unknown };

// What the bytes are, by their content; a zip that is neither spreadsheet is Unknown.
[[nodiscard]] ListFormat DetectListFormat(const QByteArray& bytes);

// Whether a sheet's rows are the list (its header names the fields): a workbook's sheets are
// tried in order until one is, the first returned when none is. Empty: the first sheet.
using SheetAccepted = std::function<bool(const SheetRows&)>;

[[nodiscard]] SheetRows RowsOfXlsx(const QByteArray& bytes, const SheetLimits& limits = {}, const SheetAccepted& accept = {});
[[nodiscard]] SheetRows RowsOfOds(const QByteArray& bytes, const SheetLimits& limits = {}, const SheetAccepted& accept = {});
// CSV, .xlsx or .ods, whichever the bytes are.
[[nodiscard]] SheetRows RowsOfList(const QByteArray& bytes, const SheetLimits& limits = {}, const SheetAccepted& accept = {});

// A spreadsheet's number as a person reads it: 12345678, not 1.2345678E7.
[[nodiscard]] QString NumberText(double value);
// Day `serial` of a spreadsheet's date system (1900, with its 29.02.1900, or 1904);
// invalid outside 1900-9999.
[[nodiscard]] QDate SerialDate(double serial, bool system1904);

// Collects a sheet's cells into rows within the limits, row by row. A row that gets no
// value costs nothing; the limits are checked before anything is copied.
class RowCollector {
public:
    explicit RowCollector(const SheetLimits& limits) : limits_(limits) {}
    // The cells that follow are row `line`'s (the CSV's line, or the sheet's row).
    void StartRow(qint64 line);
    // A cell of the row started last, its column and line set here (`line` the row's when
    // 0). False, with `error` set, when the cell is past the limits.
    [[nodiscard]] bool Add(qint64 column, SheetCell cell, int line = 0);
    // The row started last, `times` more times on the rows after it.
    [[nodiscard]] bool Repeat(qint64 times);
    [[nodiscard]] SheetRows Take();
    QString error;

private:
    [[nodiscard]] bool TooManyGuests(qint64 rows);
    SheetLimits limits_;
    SheetRows rows_;
    qint64 line_ = 0;
    bool started_ = false; // the row started last is rows_.rows.back()
    qint64 cells_ = 0;
};
