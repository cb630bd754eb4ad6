#pragma once
// A field's value as a person writes it ("Иванов", "01.02.1990", "tourism") put into the
// field's boxes as typing would: one capital a box, from the first.
#include "cells/Fields.h"
#include "declfile/Declaration.h"

#include <QString>
#include <functional>

// What a mark box holds when it is marked.
inline const QString kMarkText = QStringLiteral("X");

// Empties the field's boxes and writes `value` into them. Returns why the value cannot go
// there (too long, not a date, a character the form's code page lacks, no such option), or
// an empty string; on an error the boxes are left as they were.
[[nodiscard]] QString SetFieldValue(Declaration& texts, const Field& field, const QString& value);

// Fills every field that copies another (the tear-off parts, the departure date) from its
// source, box for box, as typing fills them; fields for which `keep` is true are left.
void CopyFromSources(Declaration& texts, const std::function<bool(const Field&)>& keep = {});
