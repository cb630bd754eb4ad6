#pragma once
// A field's value as a person writes it ("Иванов", "12.03.85", "туризм") put into the
// field's boxes as typing would: one capital a box, from the first.
#include "cells/Fields.h"
#include "declfile/Declaration.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// An identity document named at length («Национальный паспорт», «ID card») as the few
// letters the form's boxes for its kind hold («ПАСПОРТ»); nullopt for a name not known.
[[nodiscard]] std::optional<QString> ShortDocumentName(const QString& value);
// Whether `field` is the identity document's kind (or a tear-off copy of it).
[[nodiscard]] bool IsDocumentType(const Field& field);

// What a mark box holds when it is marked.
inline const QString kMarkText = QStringLiteral("X");

// Empties the field's boxes and writes `value` into them. Returns why the value cannot go
// there (too long, not a date, a character the form cannot hold, no such option), or an
// empty string; on an error the boxes are left as they were. `warnings` (when given) gets
// what was changed on the way: a letter folded to its plain form. `today` settles
// two-digit years (the current date when invalid).
[[nodiscard]] QString SetFieldValue(Declaration& texts, const Field& field, const QString& value,
                                    QStringList* warnings = nullptr, QDate today = {});

// Whether `value` is refused from the field for its length alone, typed as SetFieldValue types it.
[[nodiscard]] bool TooLong(const Field& field, const QString& value);

// A date as people and spreadsheets write it: DD.MM.YYYY, D.M.YYYY, DD.MM.YY, DD/MM/YYYY
// or YYYY-MM-DD. A two-digit year puts a birth date or a date of issue on the latest day not
// after `today`, any other date in the year nearest to `today`. Invalid when it is no date.
[[nodiscard]] QDate ParseDate(const QString& value, const Field& field, QDate today);

// The words a mark's option is written as (its key, the form's label, the Russian words),
// normalised as NormalWord does; the first Russian one is what --list-fields shows.
[[nodiscard]] QStringList MarkWords(const FieldRun& run, int sheet);
// The option's word in the interface language ("мужской" under Russian, "male" else).
[[nodiscard]] QString MarkWord(const FieldRun& run);

// Fills every field that copies another (the tear-off parts, the departure date) from its
// source, box for box, as typing fills them; fields for which `keep` is true are left.
void CopyFromSources(Declaration& texts, const std::function<bool(const Field&)>& keep = {});
