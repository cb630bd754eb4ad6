#pragma once
// Declarations for the check's tests: fields written by key, marks set, copies made.
#include "cells/Fields.h"
#include "declfile/Declaration.h"

// Writes `text` into the field's boxes from its first, one character a box; a space leaves
// a box empty.
inline void Put(Declaration& d, std::string_view key, const char* text) {
    const Field& f = *FindField(key);
    const QString t = QString::fromUtf8(text);
    const std::span<const int> boxes = f.Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        d.SetText(f.sheet, boxes[i],
                  i < std::size_t(t.size()) && t[qsizetype(i)] != u' ' ? QString(t[qsizetype(i)])
                                                                       : QString());
}

inline void Mark(Declaration& d, std::string_view key, const char* option, const char* with = "X") {
    const Field& f = *FindField(key);
    for (const FieldRun& run : f.Runs())
        if (std::string_view(run.option) == option)
            d.SetText(f.sheet, run.first, QString::fromUtf8(with));
}

inline void Unmark(Declaration& d, std::string_view key) {
    const Field& f = *FindField(key);
    for (const FieldRun& run : f.Runs())
        d.SetText(f.sheet, run.first, {});
}

inline void SyncCopies(Declaration& d) {
    for (const Field& f : Fields())
        if (f.part == FieldPart::TearOff)
            for (std::size_t i = 0; i < f.Boxes().size(); ++i)
                d.SetText(f.sheet, f.Boxes()[i], d.Text(SourceField(f)->sheet, SourceField(f)->Boxes()[i]));
}

// A complete declaration with no problem as of 2024-06-01 or later: a guest, a place of stay
// and a person as host, the tear-off parts as copies.
inline Declaration ValidDeclaration() {
    Declaration d;
    Put(d, "surname", "ИВАНОВ");
    Put(d, "given_names", "ИВАН ИВАНОВИЧ");
    Put(d, "citizenship", "ГЕРМАНИЯ");
    Put(d, "birth_date", "01021990");
    Mark(d, "sex", "male");
    Put(d, "id_type", "ПАСПОРТ");
    Put(d, "id_series", "AB");
    Put(d, "id_number", "123456789");
    Put(d, "id_issued", "01012015");
    Put(d, "id_valid_until", "01012025");
    Mark(d, "purpose", "tourism");
    Put(d, "entry_date", "01062024");
    Put(d, "stay_until", "15062024");
    Put(d, "stay_region", "МОСКВА");
    Put(d, "stay_city", "МОСКВА");
    Put(d, "stay_street", "ТВЕРСКАЯ");
    Put(d, "stay_house", "1A");
    Put(d, "stay_phone", "4951234567");
    Mark(d, "host_type", "person");
    Put(d, "host_surname", "ПЕТРОВ");
    Put(d, "host_given_names", "ПЁТР");
    Put(d, "host_inn", "500100732259");
    Put(d, "departure_date", "15062024");
    SyncCopies(d);
    return d;
}
