#pragma once
// Guests from a spreadsheet: a header of column titles (field keys or titles), then one
// guest a row, each made into a declaration as typing would make it, the host's boxes coming
// from a kept form. CSV, .xlsx and .ods come here as rows of strings.
#include "declfile/Declaration.h"
#include "import/ListTitles.h"
#include "import/Rows.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <map>
#include <vector>

// What is wrong with one value of one row, or with the file; `line` is the CSV's line or the
// sheet's row, from 1 (0: the file as a whole).
struct CsvProblem {
    int line = 0;
    QString title; // the column's heading as the file has it; empty for the row or file
    QString cause;
    bool warning = false; // the value went on the form; the person should look at it
    int row = 0; // the row's number as a guest's (1 for the first after the header); 0 for the file or header
    int column = 0; // the spreadsheet's column, from 1; 0 for the row or file
    QString guest;  // the refused or warned guest's name as the row gives it
    // "column C «Дата рождения»", or the title alone when the column is not known.
    [[nodiscard]] QString Where() const;
    // "FILE:LINE: GUEST: column C «TITLE»: cause", as compilers report; a warning says so
    // before the cause.
    [[nodiscard]] QString Text(const QString& file) const;
    // The column, a warning's word and the cause, without the file, line and guest: what a
    // list of the rows shows beside each one.
    [[nodiscard]] QString Detail() const;
};

struct Field;

// One value of a guest's row, as the list gives it.
struct GivenValue {
    const Field* field = nullptr;
    QString text;
};

// A guest is the values of its row, not yet a declaration: a declaration is 1309 strings,
// made only when it is written, opened or checked (GuestsImport::Texts).
struct Guest {
    int number = 0; // 1 for the first row after the header
    int line = 0;
    QString name;   // "001-IVANOV": the number and the surname as typed, safe as a file name
    QString source; // the file the guest came from when it is not a list's row (a passport)
    std::vector<GivenValue> values;   // in column order
    std::vector<CsvProblem> warnings; // this guest's
    QDate arrival; // the list's day of arrival («Дата заезда»), for the journal; invalid when none
};

// A column of the list's header and what it gives, as its title says or as a person chose.
struct ListColumn {
    int column = 0; // from 1
    QString title;  // as the header has it
    ColumnMeaning meaning;
};

// What a person chose a column to give instead of what its title says, by column number.
using ColumnChoices = std::map<int, ColumnMeaning>;

struct GuestsImport {
    std::vector<Guest> guests;        // the rows that are whole, in file order
    std::vector<CsvProblem> problems; // every problem of every row, and the warnings, in file order
    bool unusable = false;            // the header or the file itself is wrong: no row was done
    QString note;                     // said once about the file ("read as Windows-1251")
    int rowsWithErrors = 0;           // rows left out for their problems
    Declaration host;                 // the host's part every guest starts from
    QDate today;                      // what settled two-digit years
    // The group's values given once (brg-render --set, the window's "for all guests"): each
    // fills its field for every guest whose row leaves it empty; taken by GroupValue.
    std::vector<GivenValue> group;
    std::vector<ListColumn> columns; // the header's columns in order; empty when there is no header

    // The guest's declaration, as typing the row's values into the host's part would make it.
    [[nodiscard]] Declaration Texts(const Guest& guest) const;
};

// `host` gives the host's boxes; a row's own host columns take their place. `today` settles
// two-digit years (the current date when invalid).
[[nodiscard]] GuestsImport ImportGuests(const SheetRows& rows, const Declaration& host, QDate today = {},
                                        const ColumnChoices& choices = {});
// A CSV, .xlsx or .ods file's bytes, whichever they are; a list too large for the memory
// left is an unusable import that says so.
[[nodiscard]] GuestsImport ReadGuests(const QByteArray& bytes, const Declaration& host, QDate today = {},
                                      const ColumnChoices& choices = {});

// A column's meaning as a word kept in settings ("field:surname", "none", "fullname"), and
// back; an unknown word is nullopt.
[[nodiscard]] QString MeaningWord(const ColumnMeaning& meaning);
[[nodiscard]] std::optional<ColumnMeaning> MeaningOfWord(const QString& word);
// The header's titles as one key: the same header, the same key, whatever the rows below.
[[nodiscard]] QString HeaderKey(const std::vector<ListColumn>& columns);
// Why a list was not read when reading it ran out of memory.
[[nodiscard]] QString ListTooLarge();

// The value `text` for field `key` (its key or its title) given once for a whole list, read
// as a list's cell is (a country's code, a document's long name, a date); `out` set, or why
// not, without the key: no such field, or the field refuses the value (a lost letter, too
// long, no date).
[[nodiscard]] QString GroupValue(const QString& key, const QString& text, GivenValue& out, QDate today = {});

// A spreadsheet's name for column `number` (from 1): A, B, … Z, AA, AB, …
[[nodiscard]] QString ColumnLetters(int number);

// "001-Иванов" for guest 1 of surname "Иванов": characters a file name cannot hold go.
[[nodiscard]] QString GuestName(int number, const QString& surname);

// An empty guest list for a spreadsheet: a byte-order mark (so that spreadsheets take it as
// UTF-8) and one row of the guest's column titles in the interface language.
[[nodiscard]] QByteArray GuestsTemplate(QChar separator);
