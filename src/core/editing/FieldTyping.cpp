/*
 * Decides what a field's boxes accept, one character at a time or as a whole pasted value. Typing
 * goes character by character through TakenBy, with IsDateSeparator asked first in a date field,
 * and a refusal is worded by FieldTakes. A paste first tries PastedDate or PastedPhone, and falls
 * back to typing its characters when neither yields a full field. The functions hold no state
 * besides their compiled patterns.
 */
#include "editing/FieldTyping.h"

#include "declfile/BrgFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Gives at most one QChar, since ByFieldKey compares the length of the joined results with that of
// the folded text to notice a refusal.
QString TakenBy(FieldKind kind, QChar c) {
    if (!MayBeInCell(c))
        return {};
    switch (kind) {
    case FieldKind::Date:
    case FieldKind::Digits:
    case FieldKind::Inn:
        // Compared with ASCII rather than isDigit(), which would let in the digits of other
        // scripts.
        return c >= u'0' && c <= u'9' ? QString(c) : QString();
    case FieldKind::Mark: {
        // Latin X, Cyrillic Х, a tick people make as V, a plus or a star: all mean the cross.
        const QChar upper = c.toUpper();
        const bool cross = upper == u'X' || upper == QChar(0x0425) || upper == u'V' || c == u'+' || c == u'*';
        return cross ? QStringLiteral("X") : QString();
    }
    case FieldKind::Document:
    case FieldKind::Number:
        if (!c.isLetterOrNumber() && c != u'-' && c != u'/')
            return {};
        break;
    case FieldKind::Text:
        break;
    }
    const QChar upper = c.toUpper();
    // A capital the file cannot hold leaves the character as typed.
    return QString(MayBeInCell(upper) ? upper : c);
}

QString FieldTakes(FieldKind kind) {
    switch (kind) {
    case FieldKind::Date:
    case FieldKind::Digits:
    case FieldKind::Inn: return QCoreApplication::translate("FieldTyping", "digits only");
    case FieldKind::Mark: return QCoreApplication::translate("FieldTyping", "X to mark it");
    case FieldKind::Document:
    case FieldKind::Number: return QCoreApplication::translate("FieldTyping", "letters, digits, \"-\" and \"/\" only");
    case FieldKind::Text: break;
    }
    return QCoreApplication::translate("FieldTyping", "letters, digits and signs a declaration file holds");
}

bool IsDateSeparator(QChar c) {
    return c == u'.' || c == u',' || c == u'/' || c == u'-' || c == u' ';
}

std::optional<QString> PastedDate(QStringView text) {
    // The \2 demands the same separator twice: 5.1.2027 gives 05012027, while 5.1/2027 does not
    // match. Only the shape is checked here, not the calendar.
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{1,2})([./])(\d{1,2})\2(\d{4})$)"));
    static const QRegularExpression yearFirst(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})$)"));
    const QString trimmed = text.trimmed().toString();
    const auto two = [](const QString& part) { return part.rightJustified(2, u'0'); };
    if (const auto m = dayFirst.match(trimmed); m.hasMatch())
        return two(m.captured(1)) + two(m.captured(3)) + m.captured(4);
    if (const auto m = yearFirst.match(trimmed); m.hasMatch())
        return m.captured(3) + m.captured(2) + m.captured(1);
    return std::nullopt;
}

QDate TypedDate(QStringView text) {
    // A spreadsheet's date cell may come with its time of day; a date has none.
    static const QRegularExpression dayFirst(
        QStringLiteral(R"(^(\d{1,2})\s*([./,-])\s*(\d{1,2})\s*\2\s*(\d{2}|\d{4})(?:\s+\d{1,2}:\d{2}(?::\d{2})?)?$)"));
    static const QRegularExpression yearFirst(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ]\d{1,2}:\d{2}(?::\d{2})?)?$)"));
    const QString trimmed = text.trimmed().toString();
    if (const auto m = dayFirst.match(trimmed); m.hasMatch()) {
        int year = m.captured(4).toInt();
        if (m.captured(4).size() == 2)
            year += 2000;
        // QDate checks the calendar, so a day the month lacks comes back invalid.
        return QDate(year, m.captured(3).toInt(), m.captured(1).toInt());
    }
    if (const auto m = yearFirst.match(trimmed); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

bool IsPhone(const Field& field) { return field.kind == FieldKind::Digits && field.key.ends_with("_phone"); }

// The digits may be fewer or more than `boxes`: callers compare the size, and look at
// foreignTooLong, before filling the field.
std::optional<PhoneDigits> PastedPhone(QStringView text, int boxes) {
    const QStringView trimmed = text.trimmed();
    QString digits;
    for (const QChar c : trimmed) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (!c.isSpace() && !QStringView(u"+()-.").contains(c))
            return std::nullopt;
    }
    if (digits.isEmpty())
        return std::nullopt;
    // Read from the text, as `digits` has already lost the sign.
    const bool international = trimmed.startsWith(u'+');
    // Russia's +7, or the 8 (or bare 7) dialled before a number inside it: the boxes have no
    // room for it. After a "+", an 8 is a country's code (+84 Viet Nam), not the trunk prefix.
    if (digits.size() == boxes + 1 && (digits.front() == u'7' || (!international && digits.front() == u'8')))
        return PhoneDigits{digits.mid(1)};
    // Reached only after the prefix test: with ten boxes, +7 and ten digits has returned by now,
    // while +84 912 345 678, eleven digits, is flagged here.
    if (international && digits.size() > boxes)
        return PhoneDigits{digits, true};
    return PhoneDigits{digits};
}

// Paste passes only text PastedPhone accepted, so it holds no % that the second arg() could take
// for a place marker.
QString ForeignPhoneLeftOut(QStringView number, int boxes) {
    return QCoreApplication::translate("FieldTyping",
                                       "%1 is a number outside Russia, longer than the %2 boxes; left out")
        .arg(number.trimmed().toString())
        .arg(boxes);
}
