#pragma once
// Each field's column title in the interface language, unique over the form: the guest's
// «Фамилия» and the host's «Принимающая сторона: фамилия» are told apart.
#include "cells/Fields.h"

#include <QHash>
#include <QString>

[[nodiscard]] QString ColumnTitle(const Field& field);
// The field a column heading names: its key or its title (in the interface language, in
// English or in Russian), as NormalWord compares them, with or without a trailing hint in
// brackets; nullptr for none.
[[nodiscard]] const Field* FieldOfTitle(const QString& heading);
// The same for many headings at once: NormalWord(heading) -> field.
[[nodiscard]] QHash<QString, const Field*> TitleIndex();
// A heading or a word as compared: case folded, ё as е, «№» as "N", punctuation as spaces,
// spaces single, the ends bare.
[[nodiscard]] QString NormalWord(const QString& text);
// A heading without a trailing hint in brackets: «Дата рождения (дд.мм.гггг)» is «Дата рождения».
[[nodiscard]] QString WithoutHint(const QString& heading);
