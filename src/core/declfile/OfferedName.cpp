/*
 * Builds a file name from the form's surname, given names and entry date, joined by single spaces.
 * Each part is gathered box by box, empty parts after the surname are left out, and the finished
 * name is cleaned last.
 */
#include "declfile/OfferedName.h"

#include "cells/Fields.h"

#include <QStringList>

namespace {

// A text field's boxes as words: an empty box is a space.
QString FieldText(const Declaration& texts, std::string_view key) {
    // The result is used unchecked, so `key` must name an existing field.
    const Field* field = FindField(key);
    QString out;
    for (int box : field->Boxes()) {
        const QString& text = texts.Text(field->sheet, box);
        out += text.isEmpty() ? QStringLiteral(" ") : text;
    }
    // Trims the ends and makes each run of spaces one: "A", "N", two empty boxes, "B" give "AN B".
    return out.simplified();
}

// DD.MM.YYYY once every box of the date is filled; empty before.
QString DateText(const Declaration& texts, std::string_view key) {
    const Field* field = FindField(key);
    QStringList parts;
    for (const FieldRun& run : field->Runs()) {
        QString part;
        for (int box = run.first; box <= run.last; ++box) {
            const QString& text = texts.Text(field->sheet, box);
            // One blank box, even one holding just a space, drops the whole date. Runs of "05",
            // "03" and "2024" give "05.03.2024".
            if (text.trimmed().isEmpty())
                return {};
            part += text;
        }
        parts << part;
    }
    return parts.join(u'.');
}

} // namespace

QString SafeFileName(const QString& name) {
    QString safe;
    safe.reserve(name.size());
    for (QChar c : name)
        safe +=
            (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c)) ? u'_' : c;
    // Trimming comes after the replacement and cuts only the ends: " .a/b.c. " becomes "a_b.c",
    // and a name of dots alone becomes empty.
    qsizetype first = 0, last = safe.size();
    while (first < last && (safe[first] == u' ' || safe[first] == u'.'))
        ++first;
    while (last > first && (safe[last - 1] == u' ' || safe[last - 1] == u'.'))
        --last;
    return safe.mid(first, last - first);
}

QString NameFromForm(const Declaration& texts) {
    const QString surname = FieldText(texts, "surname");
    if (surname.isEmpty())
        return {};
    QStringList words{surname};
    for (const QString& more : {FieldText(texts, "given_names"), DateText(texts, "entry_date")})
        if (!more.isEmpty())
            words << more;
    return SafeFileName(words.join(u' '));
}
