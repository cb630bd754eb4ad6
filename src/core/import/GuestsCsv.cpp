#include "import/GuestsCsv.h"

#include "cells/Fields.h"
#include "declfile/HostDetails.h"
#include "import/ColumnTitles.h"
#include "editing/FieldTyping.h"
#include "import/FieldValues.h"
#include "import/ListTitles.h"
#include "passport/Citizenship.h"
#include "passport/Mrz.h"
#include "passport/PassportFill.h"
#include "import/Spreadsheets.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <new>
#include <utility>

QString ColumnLetters(int number) {
    QString letters;
    for (int n = number; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString CsvProblem::Where() const {
    if (column <= 0)
        return title;
    if (title.isEmpty())
        return QCoreApplication::translate("GuestsCsv", "column %1").arg(ColumnLetters(column));
    return QCoreApplication::translate("GuestsCsv", "column %1 «%2»").arg(ColumnLetters(column), title);
}

QString CsvProblem::Text(const QString& file) const {
    QString text = QStringLiteral("%1:%2: ").arg(file).arg(line);
    if (line == 0)
        text = file + QStringLiteral(": ");
    if (!guest.isEmpty())
        text += guest + QStringLiteral(": ");
    return text + Detail();
}

QString CsvProblem::Detail() const {
    QString text;
    if (const QString where = Where(); !where.isEmpty())
        text += where + QStringLiteral(": ");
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
    ColumnMeaning meaning;
    QString title; // as the header has it
    bool leftOut = false; // said already
    bool chosen = false;  // a person chose its meaning
};

// Rows above the header that may be titles: a company's name, a list's name, a date.
constexpr std::size_t kHeaderSearch = 30;

// How many of the row's cells name what a guest's column holds; 0 when the surname (or a
// full name) is not among them.
int NamedColumns(const SheetRow& row, const ListTitles& titles) {
    int named = 0;
    bool surname = false;
    for (const SheetCell& cell : row.cells) {
        const ColumnMeaning meaning = titles.Of(cell.text);
        if (meaning.use == ColumnUse::None)
            continue;
        ++named;
        surname = surname || meaning.use == ColumnUse::FullName || meaning.use == ColumnUse::Mrz ||
                  (meaning.field && meaning.field->key == "surname");
    }
    return surname ? named : 0;
}

// The header's index among the rows: the row among the first that names the most fields,
// the surname and two others at least. A list of our own template's titles may have fewer
// columns, so a first row naming the surname is the header when no row names more.
std::optional<std::size_t> FindHeader(const SheetRows& rows, const ListTitles& titles) {
    std::optional<std::size_t> best;
    int most = 2;
    for (std::size_t r = 0; r < rows.rows.size() && r < kHeaderSearch; ++r)
        if (const int named = NamedColumns(rows.rows[r], titles); named > most) {
            most = named;
            best = r;
        }
    if (!best && !rows.rows.empty() && NamedColumns(rows.rows.front(), titles) > 0)
        best = 0;
    return best;
}

// The header's columns by number; columns no field takes are left out and said, and two
// columns for one field stop the list, since either could be the one meant.
std::map<int, Column> ReadHeader(const SheetRows& rows, std::size_t header, const ListTitles& titles,
                                 const ColumnChoices& choices, std::vector<CsvProblem>& problems, bool& unusable) {
    const SheetRow& row = rows.rows[header];
    std::map<int, Column> columns;
    for (const SheetCell& cell : row.cells) {
        const auto chosen = choices.find(cell.column);
        columns[cell.column] = {chosen != choices.end() ? chosen->second : titles.Of(cell.text), cell.text.trimmed(), false,
                                chosen != choices.end()};
    }
    QSet<int> untitled;
    for (std::size_t r = header + 1; r < rows.rows.size(); ++r)
        for (const SheetCell& cell : rows.rows[r].cells)
            if (!columns.contains(cell.column) && !untitled.contains(cell.column)) {
                untitled.insert(cell.column);
                // Kept among the columns, so that a person can say what it gives.
                const auto chosen = choices.find(cell.column);
                columns[cell.column] = {chosen != choices.end() ? chosen->second : ColumnMeaning{}, QString(),
                                        chosen == choices.end(), chosen != choices.end()};
                if (chosen != choices.end())
                    continue;
                CsvProblem p{row.line, {}, QCoreApplication::translate("GuestsCsv", "values with no title: left out"),
                             true};
                p.column = cell.column;
                problems.push_back(p);
            }
    // An HR program may give the full name beside its parts: the parts say where a
    // two-word surname ends, so they are read and the full name is left out.
    const auto surnameColumn = std::find_if(columns.begin(), columns.end(), [](const auto& c) {
        return c.second.meaning.use == ColumnUse::Field && c.second.meaning.field->key == "surname";
    });
    if (surnameColumn != columns.end())
        for (auto& [number, column] : columns)
            if (column.meaning.use == ColumnUse::FullName && !column.chosen) {
                column.meaning = {};
                CsvProblem p{row.line, column.title,
                             QCoreApplication::translate("GuestsCsv", "the column %1 gives the surname; left out")
                                 .arg(ColumnLetters(surnameColumn->first)),
                             true};
                p.column = number;
                problems.push_back(p);
                column.leftOut = true;
            }
    QHash<QString, QString> seen;
    for (const auto& [number, column] : columns) {
        if (column.leftOut)
            continue;
        CsvProblem p{row.line, column.title, {}, true};
        p.column = number;
        // What the column fills: a full name fills two fields, each of which one column gives.
        QStringList fills;
        switch (column.meaning.use) {
        case ColumnUse::Field:
            fills << column.meaning.field->Key();
            break;
        case ColumnUse::FullName:
            fills << QStringLiteral("surname") << QStringLiteral("given_names");
            break;
        case ColumnUse::SeriesAndNumber:
            fills << QStringLiteral("id_series") << QStringLiteral("id_number");
            break;
        case ColumnUse::Patronymic:
            fills << QStringLiteral("patronymic");
            break;
        case ColumnUse::Mrz: // its fields give way to the row's own columns
            fills << QStringLiteral("mrz");
            break;
        case ColumnUse::Arrival:
            fills << QStringLiteral("arrival");
            break;
        case ColumnUse::None:
            break;
        }
        const auto taken = std::find_if(fills.begin(), fills.end(), [&](const QString& f) { return seen.contains(f); });
        if (column.meaning.use == ColumnUse::None) {
            p.cause = column.chosen ? QCoreApplication::translate("GuestsCsv", "left out, as chosen")
                                    : QCoreApplication::translate("GuestsCsv", "not on the form, left out");
        } else if (taken != fills.end()) {
            p.cause = QCoreApplication::translate("GuestsCsv", "the same field as the column «%1»; "
                                                               "rename or delete one of them")
                          .arg(seen.value(*taken));
            p.warning = false;
            unusable = true;
        } else {
            for (const QString& f : fills)
                seen.insert(f, column.title.isEmpty() ? ColumnLetters(number) : column.title);
            continue;
        }
        problems.push_back(p);
    }
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CsvProblem& a, const CsvProblem& b) { return a.column < b.column; });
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
std::optional<Sighted> MonthFirstDate(const SheetRows& rows, std::size_t header, const std::map<int, Column>& columns) {
    for (std::size_t r = header + 1; r < rows.rows.size(); ++r)
        for (const SheetCell& cell : rows.rows[r].cells) {
            const auto column = columns.find(cell.column);
            if (column == columns.end() || !column->second.meaning.field ||
                column->second.meaning.field->kind != FieldKind::Date)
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

// The declaration of `values` typed into `host`, then the group's values where the row
// gives nothing, the fields that copy others filled after.
Declaration Typed(const Declaration& host, const std::vector<GivenValue>& values, const std::vector<GivenValue>& group,
                  QDate today) {
    Declaration texts = host;
    QSet<const Field*> given;
    for (const GivenValue& value : values) {
        // Each value was taken when the list was read, so none is refused here.
        (void)SetFieldValue(texts, *value.field, value.text, nullptr, today);
        given.insert(value.field);
    }
    for (const GivenValue& value : group)
        if (!given.contains(value.field)) {
            (void)SetFieldValue(texts, *value.field, value.text, nullptr, today);
            given.insert(value.field);
        }
    CopyFromSources(texts, [&](const Field& field) { return given.contains(&field); });
    return texts;
}

} // namespace

Declaration GuestsImport::Texts(const Guest& guest) const {
    return Typed(host, guest.values, group, today);
}

namespace {

// One value of a row on its way to a field, with the column it came from.
struct Taken {
    const Field* field = nullptr;
    QString text;
    const SheetCell* cell = nullptr;
    const QString* title = nullptr;
    QString refused;     // why the cell gives the field nothing (a zone not read)
    bool zone = false;   // from a passport's zone
};

// Russian lists write the surname first: «Иванов Иван Иванович».
std::pair<QString, QString> SplitFullName(const QString& text) {
    const QString simple = text.simplified();
    const qsizetype space = simple.indexOf(u' ');
    return space < 0 ? std::pair(simple, QString()) : std::pair(simple.left(space), simple.mid(space + 1));
}

// «AB 1234567» at its first space; «AB1234567» after its leading letters.
std::pair<QString, QString> SplitSeriesAndNumber(const QString& text) {
    const QString simple = text.simplified();
    if (const qsizetype space = simple.indexOf(u' '); space > 0)
        return {simple.left(space), simple.mid(space + 1)};
    qsizetype letters = 0;
    while (letters < simple.size() && simple[letters].isLetter())
        ++letters;
    return {simple.left(letters), simple.mid(letters)};
}

// The row's values as fields take them: a full name split, a patronymic joined after the
// given names, a series with its number split; columns no field takes are passed over.
std::vector<Taken> TakenValues(const SheetRow& row, const std::map<int, Column>& columns, QDate today) {
    std::vector<Taken> taken;
    std::vector<Taken> fromZone;
    const SheetCell* patronymic = nullptr;
    const QString* patronymicTitle = nullptr;
    const auto add = [&](std::string_view key, const QString& text, const SheetCell& cell, const QString& title) {
        if (!text.trimmed().isEmpty())
            taken.push_back({FindField(key), text, &cell, &title});
    };
    for (const SheetCell& cell : row.cells) {
        const auto column = columns.find(cell.column);
        if (column == columns.end())
            continue;
        const QString& title = column->second.title;
        switch (column->second.meaning.use) {
        case ColumnUse::None:
        case ColumnUse::Arrival: // no field's: ArrivalOfRow
            break;
        case ColumnUse::Field:
            taken.push_back({column->second.meaning.field, cell.text, &cell, &title});
            break;
        case ColumnUse::FullName: {
            const auto [surname, given] = SplitFullName(cell.text);
            add("surname", surname, cell, title);
            add("given_names", given, cell, title);
            break;
        }
        case ColumnUse::Patronymic:
            patronymic = &cell;
            patronymicTitle = &title;
            break;
        case ColumnUse::SeriesAndNumber: {
            const auto [series, number] = SplitSeriesAndNumber(cell.text);
            add("id_series", series, cell, title);
            add("id_number", number, cell, title);
            break;
        }
        case ColumnUse::Mrz: {
            if (cell.text.trimmed().isEmpty())
                break;
            const MrzZone zone = ReadMrz(cell.text, today);
            // A zone not read still makes the row a guest's, refused with the reason: a
            // list of zones alone would otherwise lose the row without a word.
            if (!zone.Accepted()) {
                fromZone.push_back({FindField("surname"), QStringLiteral("?"), &cell, &title, zone.error, true});
                break;
            }
            for (const PassportValue& v : PassportValues(zone, false))
                if (!v.value.isEmpty())
                    fromZone.push_back({FindField(v.key), v.value, &cell, &title, {}, true});
            break;
        }
        }
    }
    // The row's own columns say what the zone does not (a corrected name, a series): they win.
    for (Taken& z : fromZone)
        if (std::none_of(taken.begin(), taken.end(), [&](const Taken& t) { return t.field == z.field; }))
            taken.push_back(std::move(z));
    if (patronymic) {
        const auto given = std::find_if(taken.begin(), taken.end(),
                                        [](const Taken& t) { return t.field->key == "given_names"; });
        // «Иванов Иван Иванович» in a full name beside «Иванович» in its own column: once.
        const bool already = given != taken.end() &&
                             given->text.simplified().endsWith(u' ' + patronymic->text.simplified(), Qt::CaseInsensitive);
        if (given != taken.end()) {
            if (!already)
                given->text = given->text.trimmed() + u' ' + patronymic->text.trimmed();
        } else {
            add("given_names", patronymic->text, *patronymic, *patronymicTitle);
        }
    }
    return taken;
}

// The row's day of arrival, from a column such as «Дата заезда»; one that is no date is
// left out with a warning, as the journal then counts from the day the form is saved.
QDate ArrivalOfRow(const SheetRow& row, const std::map<int, Column>& columns, std::vector<CsvProblem>& warnings) {
    for (const SheetCell& cell : row.cells) {
        const auto column = columns.find(cell.column);
        if (column == columns.end() || column->second.meaning.use != ColumnUse::Arrival || cell.text.trimmed().isEmpty())
            continue;
        if (const QDate day = TypedDate(cell.text); day.isValid())
            return day;
        CsvProblem p{cell.line, column->second.title,
                     QCoreApplication::translate("GuestsCsv", "\"%1\" is no date; the journal counts from the "
                                                              "day the form is saved")
                         .arg(cell.text.trimmed()),
                     true};
        p.column = cell.column;
        warnings.push_back(p);
    }
    return {};
}

// "3, 24-25": the rows' numbers, runs of them as ranges.
QString RowRanges(const std::vector<int>& lines) {
    QStringList ranges;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        ranges << (i == j ? QString::number(lines[i]) : QStringLiteral("%1-%2").arg(lines[i]).arg(lines[j]));
        i = j + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

// Tour operators' lists write a country as its ISO code, as the passport does (UZB, TJK, UZ),
// HR programs by its official name (Республика Узбекистан): the form wants the short name.
QString CountryByCode(const Field& field, const QString& text) {
    if (field.key != "citizenship" && field.key != "birth_country")
        return text;
    const QString name = CitizenshipName(CountryCodeOf(text));
    return name.isEmpty() ? text : name;
}

// A Windows-1251 or other 8-bit save writes «?» for each letter it has not got: a name or
// a document with one in it has lost a letter, not gained a sign.
bool LostLetter(const Field& field, const QString& text) {
    return (field.kind == FieldKind::Text || field.kind == FieldKind::Document) && text.contains(u'?');
}

} // namespace

namespace {

GuestsImport ImportWith(const SheetRows& rows, const Declaration& host, QDate today, const ColumnChoices& choices,
                        const ListTitles& titles) {
    GuestsImport out;
    out.note = rows.note;
    const auto unusable = [&](int line, const QString& cause) {
        out.problems.push_back({line, {}, cause});
        out.unusable = true;
        return out;
    };
    if (!rows.error.isEmpty())
        return unusable(rows.errorLine, rows.error);
    const std::optional<std::size_t> header = FindHeader(rows, titles);
    if (!header)
        return unusable(rows.rows.empty() ? 1 : rows.rows.front().line,
                        QCoreApplication::translate("GuestsCsv",
                                                    "no row of column titles: the list needs one, such as «Фамилия», "
                                                    "«Имя», «Дата рождения», above the guests"));
    const auto say = [&](const QString& note) {
        out.note = out.note.isEmpty() ? note : out.note + QStringLiteral("; ") + note;
    };
    if (!rows.sheet.isEmpty())
        say(QCoreApplication::translate("GuestsCsv", "the guests are read from the sheet «%1»").arg(rows.sheet));
    if (*header > 0)
        say(QCoreApplication::translate("GuestsCsv", "the column titles are in row %1; the rows above: passed over")
                .arg(rows.rows[*header].line));

    bool stopped = false;
    const std::map<int, Column> columns = ReadHeader(rows, *header, titles, choices, out.problems, stopped);
    for (const auto& [number, column] : columns)
        out.columns.push_back({number, column.title, column.meaning});
    if (stopped) {
        out.unusable = true;
        return out;
    }
    // A list of the surname alone makes forms of the surname alone; else a row of a
    // surname and nothing else of the guest is a footer's name, not a guest.
    int guestColumns = 0;
    for (const auto& [number, column] : columns)
        guestColumns += column.meaning.use != ColumnUse::None && column.meaning.use != ColumnUse::Arrival &&
                        (!column.meaning.field || column.meaning.field->part == FieldPart::Guest);

    // The longest value of each column of document numbers, for the lost-zero warning.
    struct Lengths {
        int longest = 0;
        int count = 0;
    };
    std::map<int, Lengths> documentLengths;
    for (std::size_t r = *header + 1; r < rows.rows.size(); ++r)
        for (const SheetCell& cell : rows.rows[r].cells)
            if (const auto column = columns.find(cell.column);
                column != columns.end() && column->second.meaning.use == ColumnUse::Field &&
                column->second.meaning.field->kind == FieldKind::Document) {
                Lengths& l = documentLengths[cell.column];
                l.longest = std::max(l.longest, int(cell.text.trimmed().size()));
                ++l.count;
            }

    // Read day first, a month-first list would give wrong dates that look right; every
    // date with slashes in it is refused instead, so the column is written again.
    const std::optional<Sighted> monthFirst = MonthFirstDate(rows, *header, columns);
    out.host = HostsPart(host);
    out.today = today.isValid() ? today : QDate::currentDate();
    // Each value is tried on one form that every row reuses: a value only ever changes its
    // own field's boxes.
    Declaration tried = out.host;
    out.guests.reserve(rows.rows.size() - *header - 1);
    std::vector<int> passedOver;
    int number = 0;
    for (std::size_t r = *header + 1; r < rows.rows.size(); ++r) {
        const SheetRow& row = rows.rows[r];
        const std::vector<Taken> taken = TakenValues(row, columns, out.today);
        QString surname;
        QString given;
        QSet<int> guestCells;
        for (const Taken& t : taken) {
            if (t.field->key == "surname")
                surname = t.text.trimmed();
            else if (t.field->key == "given_names")
                given = t.text.simplified();
            if (t.field->part == FieldPart::Guest)
                guestCells.insert(t.cell->column);
            // A zone is a whole guest in one cell.
            if (t.zone)
                guestCells.insert(-1);
        }
        if (surname.isEmpty() || (guestCells.size() < 2 && guestColumns > 1)) {
            passedOver.push_back(row.line);
            continue;
        }
        ++number;
        Guest guest{number, row.line, {}, {}, {}};
        QString who = given.isEmpty() ? surname : surname + u' ' + given;
        // A control character would reach a terminal or the window as it is.
        who.removeIf([](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
        who = who.simplified();
        bool bad = false;
        const auto said = [&](const Taken& t, const QString& cause, bool warning) {
            CsvProblem p{t.cell->line, *t.title, cause, warning, number};
            p.column = t.cell->column;
            p.guest = who;
            return p;
        };
        const auto refuse = [&](const Taken& t, const QString& cause) {
            out.problems.push_back(said(t, cause, false));
            bad = true;
        };
        for (const Taken& t : taken) {
            const Field& field = *t.field;
            QStringList warnings;
            if (!t.refused.isEmpty()) {
                refuse(t, t.refused);
                continue;
            }
            if (t.cell->error) {
                refuse(t, QCoreApplication::translate("GuestsCsv", "%1: the spreadsheet shows an error here, not a value")
                              .arg(t.text.trimmed()));
                continue;
            }
            if (monthFirst && field.kind == FieldKind::Date && SlashDate().match(t.text).hasMatch()) {
                refuse(t, QCoreApplication::translate("GuestsCsv", "\"%1\": this list writes dates month first, as "
                                                                   "\"%2\" on line %3 shows; write them as DD.MM.YYYY")
                              .arg(t.text.trimmed(), monthFirst->text)
                              .arg(monthFirst->line));
                continue;
            }
            if (LostLetter(field, t.text)) {
                refuse(t, QCoreApplication::translate("GuestsCsv",
                                                      "\"%1\": the spreadsheet lost a letter here (\"?\") when it "
                                                      "saved the file; save the list as .xlsx or as CSV UTF-8")
                              .arg(t.text.trimmed()));
                continue;
            }
            const QString value = CountryByCode(field, t.text);
            if (QString cause = SetFieldValue(tried, field, value, &warnings, out.today); !cause.isEmpty()) {
                // An optional box is not worth a guest: a foreign telephone goes, the form stays.
                if (!field.required && TooLong(field, value))
                    guest.warnings.push_back(said(t, QCoreApplication::translate("GuestsCsv", "%1; left out").arg(cause),
                                                  true));
                else
                    refuse(t, cause);
                continue;
            }
            guest.values.push_back({&field, value});
            // A spreadsheet shows 01234567 typed into a number cell as 1234567: likely where
            // the column's other numbers are longer, or, alone, where the field is.
            const int filled = int(t.text.trimmed().size());
            const auto lengths = documentLengths.find(t.cell->column);
            const int expected = lengths != documentLengths.end() && lengths->second.count > 1 ? lengths->second.longest
                                                                                               : field.BoxCount();
            if (t.cell->number && field.kind == FieldKind::Document && filled < expected)
                warnings << QCoreApplication::translate("GuestsCsv",
                                                        "%1 was a number in the spreadsheet; check for lost leading zeros")
                                .arg(t.text.trimmed());
            for (const QString& warning : warnings)
                guest.warnings.push_back(said(t, warning, true));
        }
        if (bad) {
            ++out.rowsWithErrors;
            continue;
        }
        {
            std::vector<CsvProblem> said;
            guest.arrival = ArrivalOfRow(row, columns, said);
            for (CsvProblem& p : said) {
                p.row = number;
                p.guest = who;
                guest.warnings.push_back(std::move(p));
            }
        }
        out.problems.insert(out.problems.end(), guest.warnings.begin(), guest.warnings.end());
        guest.name = GuestName(number, surname);
        out.guests.push_back(std::move(guest));
    }
    if (!passedOver.empty())
        say(QCoreApplication::translate("GuestsCsv", "not guests, passed over: rows %1").arg(RowRanges(passedOver)));
    // A row's errors and another's warnings in the order of the file; within a row, a value
    // over several lines of a CSV by the line it starts on.
    std::stable_sort(out.problems.begin(), out.problems.end(), [](const CsvProblem& a, const CsvProblem& b) {
        return std::pair(a.row, a.line) < std::pair(b.row, b.line);
    });
    return out;
}

} // namespace

GuestsImport ImportGuests(const SheetRows& rows, const Declaration& host, QDate today, const ColumnChoices& choices) {
    return ImportWith(rows, host, today, choices, ListTitles());
}

QString GroupValue(const QString& key, const QString& text, GivenValue& out, QDate today) {
    const Field* field = FindField(key.trimmed().toStdString());
    if (const ColumnMeaning meaning = ListTitles().Of(key); !field && meaning.use == ColumnUse::Field)
        field = meaning.field;
    if (!field)
        return QCoreApplication::translate("GuestsCsv", "no field \"%1\" on the form").arg(key.trimmed());
    if (SourceField(*field))
        return QCoreApplication::translate("GuestsCsv", "\"%1\" copies another field; give that one")
            .arg(field->Key());
    if (LostLetter(*field, text))
        return QCoreApplication::translate("GuestsCsv", "\"%1\" has a \"?\" where a letter should be")
            .arg(text.trimmed());
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("GuestsCsv", "no value given");
    const QString value = CountryByCode(*field, text);
    Declaration tried;
    if (QString cause = SetFieldValue(tried, *field, value, nullptr, today.isValid() ? today : QDate::currentDate());
        !cause.isEmpty())
        return cause;
    out = {field, value};
    return {};
}

QString MeaningWord(const ColumnMeaning& meaning) {
    switch (meaning.use) {
    case ColumnUse::None:
        return QStringLiteral("none");
    case ColumnUse::Field:
        return QStringLiteral("field:") + meaning.field->Key();
    case ColumnUse::FullName:
        return QStringLiteral("fullname");
    case ColumnUse::Patronymic:
        return QStringLiteral("patronymic");
    case ColumnUse::SeriesAndNumber:
        return QStringLiteral("series-number");
    case ColumnUse::Mrz:
        return QStringLiteral("mrz");
    case ColumnUse::Arrival:
        return QStringLiteral("arrival");
    }
    return QStringLiteral("none");
}

std::optional<ColumnMeaning> MeaningOfWord(const QString& word) {
    if (word.startsWith(QStringLiteral("field:"))) {
        const Field* field = FindField(word.mid(6).toStdString());
        if (!field)
            return std::nullopt;
        return ColumnMeaning{ColumnUse::Field, field};
    }
    for (const ColumnUse use : {ColumnUse::None, ColumnUse::FullName, ColumnUse::Patronymic, ColumnUse::SeriesAndNumber,
                                ColumnUse::Mrz, ColumnUse::Arrival})
        if (MeaningWord({use, nullptr}) == word)
            return ColumnMeaning{use, nullptr};
    return std::nullopt;
}

QString HeaderKey(const std::vector<ListColumn>& columns) {
    QStringList parts;
    // Columns without a title are left out: whether a list has values under them does not
    // make its header another.
    for (const ListColumn& c : columns)
        if (!c.title.isEmpty())
            parts << QStringLiteral("%1=%2").arg(c.column).arg(NormalWord(c.title));
    return parts.join(u'|');
}

QString ListTooLarge() {
    return QCoreApplication::translate("GuestsCsv", "too large to read: there is not enough memory for this list");
}

GuestsImport ReadGuests(const QByteArray& bytes, const Declaration& host, QDate today, const ColumnChoices& choices) {
    try {
        const ListTitles titles;
        // The titles' index is built once for the sheets tried and the import.
        return ImportWith(
            RowsOfList(bytes, {}, [&](const SheetRows& rows) { return FindHeader(rows, titles).has_value(); }), host,
            today, choices, titles);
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
