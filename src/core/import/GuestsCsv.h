#pragma once
// Guests from a spreadsheet: a header of field keys, then one guest a row, each made into a
// declaration as typing would make it, the host's boxes coming from a kept form.
#include "declfile/Declaration.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Why one value of one row cannot go on the form; `line` is the file's line, from 1.
struct CsvProblem {
    int line = 0;
    QString key; // empty when the row as a whole is at fault
    QString cause;
    // "FILE:LINE: key: cause", as compilers report.
    [[nodiscard]] QString Text(const QString& file) const;
};

struct Guest {
    int number = 0; // 1 for the first row after the header
    int line = 0;
    QString name;   // "001-IVANOV": the number and the surname as typed, safe as a file name
    Declaration texts;
};

struct GuestsImport {
    std::vector<Guest> guests;       // the rows that are whole, in file order
    std::vector<CsvProblem> problems; // one a bad row, in file order
    bool unusable = false;           // the header or the file itself is wrong: no row was done
};

// `host` gives the host's boxes; a row's own host columns take their place.
[[nodiscard]] GuestsImport ReadGuests(const QByteArray& csv, const Declaration& host);

// "001-Иванов" for guest 1 of surname "Иванов": characters a file name cannot hold go.
[[nodiscard]] QString GuestName(int number, const QString& surname);
