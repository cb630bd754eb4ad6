#pragma once
// Checks a declaration as the migration office would before accepting it: what is missing,
// what cannot be so (a 31 February, two sex marks, an INN whose check digits disagree) and
// what the office may refuse (Latin letters, a tear-off copy that differs from its source).
#include "cells/Fields.h"

#include <QDate>
#include <QString>
#include <vector>

class Declaration;

enum class Severity { Error, Warning };

struct Problem {
    Severity severity;
    const Field* field; // never null
    int box;            // the box to go to, on the field's sheet: the first one the problem concerns
    QString message;    // short, without the field's label
    // The field a date is compared with (the date of entry, of birth...), named in the
    // message as well; nullptr for a problem of the field alone.
    const Field* other = nullptr;
};

// Every problem, in form order (by the box to go to, then by field). `today` bounds the
// dates that cannot lie ahead: a birth and a document's issue.
[[nodiscard]] std::vector<Problem> CheckDeclaration(const Declaration& declaration, QDate today);

// "error" or "warning", translated.
[[nodiscard]] QString SeverityName(Severity severity);
// "list_1 105-112": the sheet and the field's boxes.
[[nodiscard]] QString FieldPlace(const Field& field);
// "FILE: error: list_1 105-112 Дата рождения: 31.02.1990 is not a date"
[[nodiscard]] QString ProblemLine(const QString& file, const Problem& problem);
[[nodiscard]] int ErrorCount(const std::vector<Problem>& problems);

// The taxpayer number's check digits: 10 digits (an organisation) or 12 (a person).
[[nodiscard]] bool InnCheckDigitsValid(QStringView digits);
