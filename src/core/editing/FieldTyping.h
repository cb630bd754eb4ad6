#pragma once
// What each box takes when typing goes by field: a date's boxes digits, a mark a cross, a
// document number letters, digits, "-" and "/", a text everything a .brg file holds. Letters
// a file cannot hold are folded to their plain form first.
#include "cells/Fields.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// What a box of a `kind` field holds for one typed character (already folded and as
// typed): its capital, "X" for any mark a person makes, or empty when the field refuses it.
[[nodiscard]] QString TakenBy(FieldKind kind, QChar c);
// What a field of `kind` takes, for the status line: "digits only".
[[nodiscard]] QString FieldTakes(FieldKind kind);
// The characters people put between a date's day, month and year.
[[nodiscard]] bool IsDateSeparator(QChar c);
// A date as a person pastes it, DD.MM.YYYY, D.M.YYYY, DD/MM/YYYY or YYYY-MM-DD, as the
// eight digits of a date field (DDMMYYYY); nullopt for anything else.
[[nodiscard]] std::optional<QString> PastedDate(QStringView text);
// A whole date as people type it where a date is asked for on its own (the journal's dates,
// a list's day of arrival): 05.01.2027, 5.1.2027, 5.1.27, 05/01/2027, 2027-01-05, an
// Excel-style 05.01.2027 0:00:00; a two-digit year is of this century. Invalid for anything
// else, 31.02.2027 too.
[[nodiscard]] QDate TypedDate(QStringView text);
// The form's telephone boxes, which hold a Russian number without its country code.
[[nodiscard]] bool IsPhone(const Field& field);
// A telephone number as people write and paste it, "+7 (999) 123-45-67" or
// "8 999 123 45 67", as the digits of a field of `boxes` boxes, signs left out. Only a
// Russian number loses its prefix: the 7 after a "+", or the 7 or 8 dialled before it, when
// ten digits follow. nullopt for text that is not a telephone number (a letter in it, or no
// digit).
struct PhoneDigits {
    QString digits;
    // A number dialled from abroad ("+" and a country other than Russia's) longer than the
    // boxes: any digits dropped to fit would make another, wrong number, so none are written.
    bool foreignTooLong = false;
};
[[nodiscard]] std::optional<PhoneDigits> PastedPhone(QStringView text, int boxes);
// Why a number from abroad was left out of the telephone's boxes, for the status line and a
// list's warnings.
[[nodiscard]] QString ForeignPhoneLeftOut(QStringView number, int boxes);
