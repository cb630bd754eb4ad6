#include "import/GuestsCsv.h"

#include "cells/Fields.h"
#include "declfile/HostDetails.h"
#include "import/Csv.h"
#include "import/FieldValues.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

QString CsvProblem::Text(const QString& file) const {
    return key.isEmpty() ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(cause)
                         : QStringLiteral("%1:%2: %3: %4").arg(file).arg(line).arg(key, cause);
}

QString GuestName(int number, const QString& surname) {
    QString safe;
    for (QChar c : surname.trimmed())
        safe += (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c)) ? u'_' : c;
    QString name = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    if (!safe.isEmpty())
        name += u'-' + safe.left(100);
    return name;
}

GuestsImport ReadGuests(const QByteArray& csv, const Declaration& host) {
    GuestsImport out;
    const CsvTable table = ParseCsv(csv);
    const auto unusable = [&](int line, const QString& key, const QString& cause) {
        out.problems.push_back({line, key, cause});
        out.unusable = true;
        out.guests.clear();
        return out;
    };
    if (!table.error.isEmpty())
        return unusable(table.errorLine, {}, table.error);
    if (table.records.empty())
        return unusable(1, {}, QCoreApplication::translate("GuestsCsv", "no header row of field keys"));

    // A column the form has no field for would be dropped without a word: the whole file
    // waits until the header is right.
    const CsvRecord& header = table.records.front();
    std::vector<const Field*> columns;
    QSet<const Field*> seen;
    for (const QString& cell : header.values) {
        const QString key = cell.trimmed();
        const Field* field = FindField(key.toStdString());
        if (!field)
            return unusable(header.line, key,
                            QCoreApplication::translate("GuestsCsv", "no such field (brg-render --list-fields lists them)"));
        if (seen.contains(field))
            return unusable(header.line, key, QCoreApplication::translate("GuestsCsv", "the column is there twice"));
        seen.insert(field);
        columns.push_back(field);
    }

    const Declaration base = HostsPart(host);
    out.guests.reserve(table.records.size() - 1);
    int number = 0;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        // Spreadsheets end files with empty rows, ";;;;" among them.
        if (std::all_of(record.values.begin(), record.values.end(),
                        [](const QString& v) { return v.trimmed().isEmpty(); }))
            continue;
        ++number;
        if (record.values.size() > qsizetype(columns.size())) {
            out.problems.push_back({record.line, {},
                                    QCoreApplication::translate("GuestsCsv", "%1 values, the header has %2 columns")
                                        .arg(record.values.size())
                                        .arg(columns.size())});
            continue;
        }
        Guest guest{number, record.line, {}, base};
        QSet<const Field*> given;
        bool bad = false;
        for (qsizetype c = 0; c < record.values.size(); ++c) {
            const QString& value = record.values[c];
            const Field& field = *columns[std::size_t(c)];
            // An empty cell of a host column keeps the host's value.
            if (value.trimmed().isEmpty() && field.IsHosts())
                continue;
            if (QString cause = SetFieldValue(guest.texts, field, value); !cause.isEmpty()) {
                out.problems.push_back({record.valueLines[std::size_t(c)], field.Key(), cause});
                bad = true;
                break;
            }
            if (!value.trimmed().isEmpty())
                given.insert(&field);
        }
        if (bad)
            continue;
        CopyFromSources(guest.texts, [&](const Field& field) { return given.contains(&field); });
        const qsizetype surnameColumn = [&] {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c]->key == "surname")
                    return qsizetype(c);
            return qsizetype(-1);
        }();
        guest.name = GuestName(number, surnameColumn >= 0 && surnameColumn < record.values.size()
                                           ? record.values[surnameColumn]
                                           : QString());
        out.guests.push_back(std::move(guest));
    }
    return out;
}
