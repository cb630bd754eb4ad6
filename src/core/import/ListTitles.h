#pragma once
// What a guest list's column holds, by its title: a field's own title or key, or one of the
// titles HR programs, hotels and tour operators use, some of which split or join fields.
#include "cells/Fields.h"

#include <QHash>
#include <QString>

enum class ColumnUse {
    None,            // no field takes it: left out
    Field,           // one field's value
    FullName,        // «ФИО»: the surname, then the given names
    Patronymic,      // «Отчество»: joined after the given names
    SeriesAndNumber, // «Серия и номер»: the identity document's series, then its number
    Mrz,             // «MRZ»: a passport's machine-readable zone, the guest's fields it holds
    Arrival,         // «Дата заезда»: the day the guest came, for the journal; not on the form
};

struct ColumnMeaning {
    ColumnUse use = ColumnUse::None;
    const Field* field = nullptr; // for ColumnUse::Field
};

// The titles a list's columns are known by, in the interface language of when it is made.
class ListTitles {
public:
    ListTitles();
    // The meaning of a column heading, compared as NormalWord does, the whole heading tried
    // before the heading without its trailing hint in brackets.
    [[nodiscard]] ColumnMeaning Of(const QString& heading) const;

private:
    [[nodiscard]] ColumnMeaning Exactly(const QString& heading) const;
    QHash<QString, const Field*> fields_;
};
