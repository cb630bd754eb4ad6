#include "import/FieldValues.h"

#include "declfile/CodePage.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace {


void Fill(Declaration& texts, const Field& field, QStringView letters) {
    const std::span<const int> boxes = field.Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        texts.SetText(field.sheet, boxes[i], i < std::size_t(letters.size()) ? QString(letters[qsizetype(i)]) : QString());
}

QString CheckCodePage(QStringView text) {
    for (QChar c : text)
        if (!InCodePage(c) || c.unicode() < 0x20)
            return QCoreApplication::translate("FieldValues", "\"%1\" cannot be written on the form (not in Windows-1251)").arg(c);
    return {};
}

QString SetText(Declaration& texts, const Field& field, const QString& value) {
    // Text is typed in capitals; a line break in a spreadsheet cell is a space on the form.
    QString upper = value.toUpper();
    upper.replace(u'\n', u' ').replace(u'\r', u' ');
    if (QString bad = CheckCodePage(upper); !bad.isEmpty())
        return bad;
    if (upper.size() > field.BoxCount())
        return QCoreApplication::translate("FieldValues", "%1 characters, the form has %2 boxes").arg(upper.size()).arg(field.BoxCount());
    Fill(texts, field, upper);
    return {};
}

QString SetDate(Declaration& texts, const Field& field, const QString& value) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = shape.match(value);
    const QDate date = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt())
                                    : QDate();
    if (!date.isValid())
        return QCoreApplication::translate("FieldValues", "\"%1\" is not a date DD.MM.YYYY").arg(value);
    Fill(texts, field, date.toString(QStringLiteral("ddMMyyyy")));
    return {};
}

// A mark's option by its word, by the form's printed label (the run's, after any
// "Пол: "), or for the sex also by its letter.
QString SetMark(Declaration& texts, const Field& field, const QString& value) {
    const QString wanted = value.toCaseFolded();
    const FieldRun* chosen = nullptr;
    for (const FieldRun& run : field.Runs()) {
        const QString word = QString::fromLatin1(run.option);
        QString label = QString::fromUtf8(RunOf(field.sheet, run.first)->label);
        label = label.mid(label.lastIndexOf(u':') + 1).trimmed();
        QStringList names{word, label};
        if (word == QLatin1String("male"))
            names << QStringLiteral("m") << QString::fromUtf8("м");
        else if (word == QLatin1String("female"))
            names << QStringLiteral("f") << QString::fromUtf8("ж");
        for (const QString& name : names)
            if (name.toCaseFolded() == wanted)
                chosen = &run;
    }
    if (!chosen) {
        QStringList words;
        for (const FieldRun& run : field.Runs())
            words << QString::fromLatin1(run.option);
        return QCoreApplication::translate("FieldValues", "\"%1\" is not one of %2").arg(value, words.join(QStringLiteral(", ")));
    }
    for (const FieldRun& run : field.Runs())
        texts.SetText(field.sheet, run.first, &run == chosen ? kMarkText : QString());
    return {};
}

} // namespace

QString SetFieldValue(Declaration& texts, const Field& field, const QString& value) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) {
        Fill(texts, field, {});
        return {};
    }
    switch (field.kind) {
    case FieldKind::Date:
        return SetDate(texts, field, trimmed);
    case FieldKind::Mark:
        return SetMark(texts, field, trimmed);
    default:
        return SetText(texts, field, trimmed);
    }
}

void CopyFromSources(Declaration& texts, const std::function<bool(const Field&)>& keep) {
    for (const Field& field : Fields()) {
        const Field* source = SourceField(field);
        if (!source || (keep && keep(field)))
            continue;
        const std::span<const int> to = field.Boxes();
        const std::span<const int> from = source->Boxes();
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            texts.SetText(field.sheet, to[i], texts.Text(source->sheet, from[i]));
    }
}
