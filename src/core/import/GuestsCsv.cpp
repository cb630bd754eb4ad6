#include "import/GuestsCsv.h"

#include "cells/Fields.h"
#include "declfile/HostDetails.h"
#include "import/ColumnTitles.h"
#include "import/FieldValues.h"
#include "import/Spreadsheets.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <new>
#include <utility>

QString CsvProblem::Text(const QString& file) const {
    QString text = QStringLiteral("%1:%2: ").arg(file).arg(line);
    if (line == 0)
        text = file + QStringLiteral(": ");
    if (!title.isEmpty())
        text += title + QStringLiteral(": ");
    if (warning)
        text += QCoreApplication::translate("GuestsCsv", "warning: ");
    return text + cause;
}

QString GuestName(int number, const QString& surname) {
    QString safe;
    for (QChar c : surname.trimmed()) {
        const char16_t u = c.unicode();
        safe += (u < 0x20 || (u >= 0x7F && u <= 0x9F) || QStringView(u"/\\:*?\"<>|").contains(c)) ? u'_' : c;
    }
    QString name = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    if (!safe.isEmpty())
        name += u'-' + safe.left(100);
    return name;
}

namespace {

struct Column {
    const Field* field = nullptr;
    QString title; // as the header has it
};

// The header's columns by number; every mistake in it, as problems. A column with neither
// a title nor a value is no column.
std::map<int, Column> ReadHeader(const SheetRows& rows, std::vector<CsvProblem>& problems) {
    const SheetRow& header = rows.rows.front();
    std::map<int, Column> columns;
    for (const SheetCell& cell : header.cells)
        columns[cell.column].title = cell.text.trimmed();
    QSet<int> untitled;
    for (std::size_t r = 1; r < rows.rows.size(); ++r)
        for (const SheetCell& cell : rows.rows[r].cells)
            if (!columns.contains(cell.column) && !untitled.contains(cell.column)) {
                untitled.insert(cell.column);
                problems.push_back({header.line, {},
                                    QCoreApplication::translate("GuestsCsv", "column %1 has values but no title")
                                        .arg(cell.column)});
            }
    QHash<const Field*, QString> seen;
    const QHash<QString, const Field*> titles = TitleIndex();
    for (auto& [number, column] : columns) {
        column.field = titles.value(NormalWord(column.title));
        if (!column.field)
            problems.push_back({header.line, column.title,
                                QCoreApplication::translate(
                                    "GuestsCsv", "no field has this title (brg-render --list-fields lists them)")});
        else if (seen.contains(column.field))
            problems.push_back({header.line, column.title,
                                QCoreApplication::translate("GuestsCsv", "the same field as the column \"%1\"")
                                    .arg(seen.value(column.field))});
        else
            seen.insert(column.field, column.title);
    }
    // Problems in column order, however they were found.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    return columns;
}

// "03/12/85": a date with slashes, read day first.
const QRegularExpression& SlashDate() {
    static const QRegularExpression date(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})\s*$)"));
    return date;
}

struct Sighted {
    int line;
    QString text;
};

// A spreadsheet set to English writes dates month first: "12/15/26". One such date shows
// that the list's "03/12/85" is 12 March, not 3 December; the first one found, or nullopt.
std::optional<Sighted> MonthFirstDate(const SheetRows& rows, const std::map<int, Column>& columns) {
    for (std::size_t r = 1; r < rows.rows.size(); ++r)
        for (const SheetCell& cell : rows.rows[r].cells) {
            if (columns.at(cell.column).field->kind != FieldKind::Date)
                continue;
            const QRegularExpressionMatch m = SlashDate().match(cell.text);
            if (m.hasMatch() && m.captured(1).toInt() <= 12 && m.captured(2).toInt() > 12 &&
                m.captured(2).toInt() <= 31)
                return Sighted{cell.line, cell.text.trimmed()};
        }
    return std::nullopt;
}

} // namespace

namespace {

// The declaration of `values` typed into `host`, the fields that copy others filled after.
Declaration Typed(const Declaration& host, const std::vector<GivenValue>& values, QDate today) {
    Declaration texts = host;
    QSet<const Field*> given;
    for (const GivenValue& value : values) {
        // Each value was taken when the list was read, so none is refused here.
        (void)SetFieldValue(texts, *value.field, value.text, nullptr, today);
        given.insert(value.field);
    }
    CopyFromSources(texts, [&](const Field& field) { return given.contains(&field); });
    return texts;
}

} // namespace

Declaration GuestsImport::Texts(const Guest& guest) const {
    return Typed(host, guest.values, today);
}

GuestsImport ImportGuests(const SheetRows& rows, const Declaration& host, QDate today) {
    GuestsImport out;
    out.note = rows.note;
    const auto unusable = [&](int line, const QString& cause) {
        out.problems.push_back({line, {}, cause});
        out.unusable = true;
        return out;
    };
    if (!rows.error.isEmpty())
        return unusable(rows.errorLine, rows.error);
    if (rows.rows.empty())
        return unusable(1, QCoreApplication::translate("GuestsCsv", "no header row of column titles"));

    // A column the form has no field for would be dropped without a word: the whole file
    // waits until the header is right.
    const std::map<int, Column> columns = ReadHeader(rows, out.problems);
    if (!out.problems.empty()) {
        out.unusable = true;
        return out;
    }

    // Read day first, a month-first list would give wrong dates that look right; every
    // date with slashes in it is refused instead, so the column is written again.
    const std::optional<Sighted> monthFirst = MonthFirstDate(rows, columns);
    out.host = HostsPart(host);
    out.today = today.isValid() ? today : QDate::currentDate();
    // Each value is tried on one form that every row reuses: a value only ever changes its
    // own field's boxes.
    Declaration tried = out.host;
    out.guests.reserve(rows.rows.size() - 1);
    int number = 0;
    for (std::size_t r = 1; r < rows.rows.size(); ++r) {
        const SheetRow& row = rows.rows[r];
        ++number;
        Guest guest{number, row.line, {}, {}, {}};
        QString surname;
        bool bad = false;
        const auto refuse = [&](const SheetCell& cell, const QString& title, const QString& cause) {
            out.problems.push_back({cell.line, title, cause, false, number});
            bad = true;
        };
        for (const SheetCell& cell : row.cells) {
            const Column& column = columns.at(cell.column);
            const Field& field = *column.field;
            QStringList warnings;
            if (cell.error) {
                refuse(cell, column.title,
                       QCoreApplication::translate("GuestsCsv", "%1: the spreadsheet shows an error here, not a value")
                           .arg(cell.text.trimmed()));
                continue;
            }
            if (monthFirst && field.kind == FieldKind::Date && SlashDate().match(cell.text).hasMatch()) {
                refuse(cell, column.title,
                       QCoreApplication::translate("GuestsCsv", "\"%1\": this list writes dates month first, as "
                                                                "\"%2\" on line %3 shows; write them as DD.MM.YYYY")
                           .arg(cell.text.trimmed(), monthFirst->text)
                           .arg(monthFirst->line));
                continue;
            }
            if (QString cause = SetFieldValue(tried, field, cell.text, &warnings, out.today); !cause.isEmpty()) {
                refuse(cell, column.title, cause);
                continue;
            }
            guest.values.push_back({&field, cell.text});
            if (field.key == "surname")
                surname = cell.text;
            // A spreadsheet shows 01234567 typed into a number cell as 1234567.
            const int filled = int(cell.text.trimmed().size());
            if (cell.number && field.kind == FieldKind::Document && filled < field.BoxCount())
                warnings << QCoreApplication::translate("GuestsCsv",
                                                        "%1 was a number in the spreadsheet; check for lost leading zeros")
                                .arg(cell.text.trimmed());
            for (const QString& warning : warnings)
                guest.warnings.push_back({cell.line, column.title, warning, true, number});
        }
        if (bad) {
            ++out.rowsWithErrors;
            continue;
        }
        out.problems.insert(out.problems.end(), guest.warnings.begin(), guest.warnings.end());
        guest.name = GuestName(number, surname);
        out.guests.push_back(std::move(guest));
    }
    // A row's errors and another's warnings in the order of the file; within a row, a value
    // over several lines of a CSV by the line it starts on.
    std::stable_sort(out.problems.begin(), out.problems.end(), [](const CsvProblem& a, const CsvProblem& b) {
        return std::pair(a.row, a.line) < std::pair(b.row, b.line);
    });
    return out;
}

QString ListTooLarge() {
    return QCoreApplication::translate("GuestsCsv", "too large to read: there is not enough memory for this list");
}

GuestsImport ReadGuests(const QByteArray& bytes, const Declaration& host, QDate today) {
    try {
        return ImportGuests(RowsOfList(bytes), host, today);
    } catch (const std::bad_alloc&) {
        GuestsImport out;
        out.problems.push_back({0, {}, ListTooLarge()});
        out.unusable = true;
        return out;
    }
}

QByteArray GuestsTemplate(QChar separator) {
    QStringList titles;
    for (const Field& field : Fields()) {
        if (field.part != FieldPart::Guest)
            continue;
        QString title = ColumnTitle(field);
        if (title.contains(separator) || title.contains(u'"'))
            title = u'"' + title.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        titles << title;
    }
    return "\xEF\xBB\xBF" + titles.join(separator).toUtf8() + "\r\n";
}
