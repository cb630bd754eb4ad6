/*
 * Tells a list's format by its bytes, hands it to that format's reader, and holds what the readers
 * share: the wording of numbers and dates, and the collecting of rows within limits. A reader
 * calls StartRow for a row, Add for its values, Repeat for its copies, and Take at the end. The
 * first error sticks: later Add and Repeat calls return false, and Take gives the error without
 * rows.
 */
#include "import/Spreadsheets.h"

#include "import/Csv.h"

#include <QCoreApplication>
#include <cmath>

// Bytes with neither signature count as CSV, an empty file included. A zip is told by the members
// it has, so one holding both names is taken as .xlsx.
ListFormat DetectListFormat(const QByteArray& bytes) {
    if (!bytes.startsWith("PK\x03\x04"))
        return bytes.startsWith("\xD0\xCF\x11\xE0") ? ListFormat::Unknown : ListFormat::Csv;
    const ZipArchive zip(bytes);
    if (!zip.IsOpen())
        return ListFormat::DamagedZip;
    if (zip.Has(QStringLiteral("xl/workbook.xml")))
        return ListFormat::Xlsx;
    if (zip.Has(QStringLiteral("content.xml")))
        return ListFormat::Ods;
    return ListFormat::Unknown;
}

SheetRows RowsOfList(const QByteArray& bytes, const SheetLimits& limits, const SheetAccepted& accept) {
    switch (DetectListFormat(bytes)) {
    case ListFormat::Csv:
        return RowsOfCsv(bytes, limits);
    case ListFormat::Xlsx:
        return RowsOfXlsx(bytes, limits, accept);
    case ListFormat::Ods:
        return RowsOfOds(bytes, limits, accept);
    case ListFormat::DamagedZip: {
        SheetRows out;
        out.error = QCoreApplication::translate("Spreadsheets", "a zip file that is damaged or cut short; not read");
        return out;
    }
    case ListFormat::Unknown:
        break;
    }
    SheetRows out;
    out.error = QCoreApplication::translate(
        "Spreadsheets", "not a guest list: save it as .xlsx, .ods or CSV (an old .xls or another zip file is not read)");
    return out;
}

QString NumberText(double value) {
    // The bound keeps the cast to qint64 within range; NaN and infinities fail the first test and
    // skip the cast.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen digits hide binary rounding: 0.1 + 0.2 comes out as "0.3".
    return QString::number(value, 'g', 15);
}

QDate SerialDate(double serial, bool system1904) {
    if (!std::isfinite(serial) || serial < 1 || serial > 2958465)
        return {};
    // The fraction is the time of day, which a date does without.
    const qint64 day = qint64(std::floor(serial));
    if (system1904)
        return QDate(1904, 1, 1).addDays(day);
    // Day 60 is 29.02.1900, which never was (a Lotus 1-2-3 mistake every spreadsheet keeps).
    if (day == 60)
        return {};
    // Two base days close the gap: 59 gives 28.02.1900 and 61 gives 01.03.1900.
    return day < 60 ? QDate(1899, 12, 31).addDays(day) : QDate(1899, 12, 30).addDays(day);
}

namespace {

// LibreOffice's largest sheets have 2^24 rows; no spreadsheet has a value past that.
constexpr qint64 kLastRow = qint64(1) << 24;

} // namespace

// No row is stored until Add brings a value, so empty rows take no memory and do not count as
// guests.
void RowCollector::StartRow(qint64 line) {
    line_ = line;
    started_ = false;
}

bool RowCollector::TooManyGuests(qint64 rows) {
    if (rows <= qint64(limits_.guests) + 1) // the header is a row too
        return false;
    error = QCoreApplication::translate("Spreadsheets", "more than %1 guests; split the list into lists of at most %1")
                .arg(limits_.guests);
    return true;
}

bool RowCollector::Add(qint64 column, SheetCell cell, int line) {
    if (!error.isEmpty())
        return false;
    // Blank cells go before the limits are checked, so empty ones far to the right or below refuse
    // nothing.
    if (cell.text.trimmed().isEmpty())
        return true;
    // Checked while the line is still 64 bits wide, before it is narrowed to int below.
    if (line_ > kLastRow) {
        error = QCoreApplication::translate("Spreadsheets", "a value in row %1, past the %2 rows a sheet can have")
                    .arg(line_)
                    .arg(kLastRow);
        return false;
    }
    if (column > limits_.columns) {
        error = QCoreApplication::translate("Spreadsheets", "row %1 has a value in column %2; a guest list has at most %3")
                    .arg(line_)
                    .arg(column)
                    .arg(limits_.columns);
        return false;
    }
    if (++cells_ > limits_.cells) {
        error = QCoreApplication::translate("Spreadsheets", "more than %1 filled cells; not read").arg(limits_.cells);
        return false;
    }
    if (!started_) {
        if (TooManyGuests(qint64(rows_.rows.size()) + 1))
            return false;
        rows_.rows.push_back({int(line_), {}});
        started_ = true;
    }
    cell.column = int(column);
    cell.line = line > 0 ? line : int(line_);
    std::vector<SheetCell>& cells = rows_.rows.back().cells;
    // Cells come in column order; a damaged file may not keep it.
    auto at = cells.end();
    // In-order cells stop this at once. With columns 1, 3, 5 stored, a 4 goes in before 5, and a
    // second 3 replaces the first.
    while (at != cells.begin() && (at - 1)->column >= cell.column)
        --at;
    if (at != cells.end() && at->column == cell.column)
        *at = std::move(cell);
    else
        cells.insert(at, std::move(cell));
    return true;
}

// `times` counts the copies beyond the row already stored, so a row repeated three times comes
// here as 2.
bool RowCollector::Repeat(qint64 times) {
    if (!error.isEmpty())
        return false;
    // An empty row was never stored, and back() would then be an earlier row, copied by mistake.
    if (!started_ || times <= 0)
        return true;
    // All checked before the first copy: a row repeated a million times is refused at once.
    const qint64 width = qint64(rows_.rows.back().cells.size());
    // This comes before the product below: it bounds `times` by the guest limit, so times * width
    // stays small.
    if (TooManyGuests(qint64(rows_.rows.size()) + times))
        return false;
    if (line_ + times > kLastRow) {
        error = QCoreApplication::translate("Spreadsheets", "a value in row %1, past the %2 rows a sheet can have")
                    .arg(line_ + times)
                    .arg(kLastRow);
        return false;
    }
    if (cells_ + times * width > limits_.cells) {
        error = QCoreApplication::translate("Spreadsheets", "more than %1 filled cells; not read").arg(limits_.cells);
        return false;
    }
    cells_ += times * width;
    for (qint64 k = 0; k < times; ++k) {
        SheetRow copy = rows_.rows.back(); // the texts are shared, not copied
        copy.line = int(++line_);
        for (SheetCell& cell : copy.cells)
            cell.line = copy.line;
        rows_.rows.push_back(std::move(copy));
    }
    return true;
}

// The rows are moved out, so this is the collector's last call. On an error they are cleared
// first, so that no part of a refused list passes for a whole one.
SheetRows RowCollector::Take() {
    if (!error.isEmpty()) {
        rows_.rows.clear();
        rows_.error = error;
    }
    return std::move(rows_);
}
