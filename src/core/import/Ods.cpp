// The tables of an OpenDocument spreadsheet, in order, until one is the list.
#include "import/SheetXml.h"
#include "import/Spreadsheets.h"

#include <QCoreApplication>
#include <optional>

namespace {

const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
// LibreOffice marks a formula's error (#N/A, #DIV/0!) so, whatever office:value-type says.
const QString kCalcExt = QStringLiteral("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");

// Repeats are counted in 64 bits and held at kFar: billions of empty rows or columns only
// move along, and a value past the limits is refused by the collector.
constexpr qint64 kFar = qint64(1) << 40;

// No field has more than a few dozen boxes; a longer cell is kept only so far, so that
// <text:s text:c="1000"/> repeated cannot blow a small file up.
constexpr qsizetype kMaxCellChars = 4096;

// A cell's paragraphs, a line end between two; <text:s>, tabs and line breaks as shown.
QString CellText(SheetXml& xml) {
    QString text;
    const auto add = [&](QStringView more) {
        if (text.size() < kMaxCellChars)
            text += more.left(kMaxCellChars - text.size());
    };
    int paragraphs = 0;
    int depth = 1;
    while (depth > 0 && !xml->atEnd()) {
        switch (xml.Next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml->name() == u"annotation" || xml->name() == u"note") {
                xml.Skip(); // a comment beside the cell, not its text
                --depth;
                break;
            }
            if (xml->namespaceUri() != kText)
                break;
            if (xml->name() == u"p" || xml->name() == u"h") {
                if (paragraphs++ > 0)
                    add(u"\n");
            } else if (xml->name() == u"s") {
                const int count = xml->attributes().value(kText, QStringLiteral("c")).toInt();
                add(QString(std::clamp(count, 1, 1000), u' '));
            } else if (xml->name() == u"tab") {
                add(u"\t");
            } else if (xml->name() == u"line-break") {
                add(u"\n");
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            add(xml->text());
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

SheetRows RowsOfOds(const QByteArray& bytes, const SheetLimits& limits, const SheetAccepted& accept) {
    SheetRows out;
    const auto fail = [&](const QString& error) {
        out.error = error;
        return out;
    };
    const ZipArchive zip(bytes);
    if (!zip.IsOpen())
        return fail(QCoreApplication::translate("Spreadsheets", "not a readable .ods file: the zip is damaged"));
    QString error;
    const QString member = QStringLiteral("content.xml");
    const QByteArray content = zip.Read(member, limits.memberBytes, error);
    if (!error.isEmpty())
        return fail(error);

    SheetXml xml(content);
    const auto repeats = [](const QXmlStreamAttributes& a, QStringView name) {
        return std::clamp<qint64>(a.value(kTable, name.toString()).toLongLong(), 1, kFar);
    };
    // The first table whose rows are a list; else the first, which says why not.
    std::optional<SheetRows> first;
    std::optional<SheetRows> chosen;
    int tables = 0;
    while (!xml->atEnd()) {
        if (xml.Next() != QXmlStreamReader::StartElement || xml->namespaceUri() != kTable || xml->name() != u"table")
            continue;
        // A sheet after the list's: the list is chosen, and its name worth saying.
        if (++tables > 1 && chosen)
            break;
        const QString name = xml->attributes().value(kTable, QStringLiteral("name")).toString();
        RowCollector rows(limits);
        qint64 row = 0;
        while (!xml->atEnd()) {
            const QXmlStreamReader::TokenType token = xml.Next();
            if (token == QXmlStreamReader::EndElement && xml->namespaceUri() == kTable && xml->name() == u"table")
                break;
            if (token != QXmlStreamReader::StartElement || xml->namespaceUri() != kTable || xml->name() != u"table-row")
                continue;
            const QXmlStreamAttributes a = xml->attributes();
            // Repeated rows are mostly the empty rest of the sheet; filled ones are copied.
            const qint64 repeated = repeats(a, u"number-rows-repeated");
            rows.StartRow(++row);
            qint64 column = 0;
            int depth = 1;
            while (depth > 0 && !xml->atEnd()) {
                const QXmlStreamReader::TokenType t = xml.Next();
                if (t == QXmlStreamReader::EndElement) {
                    --depth;
                    continue;
                }
                if (t != QXmlStreamReader::StartElement)
                    continue;
                ++depth;
                const bool cell = xml->namespaceUri() == kTable &&
                                  (xml->name() == u"table-cell" || xml->name() == u"covered-table-cell");
                if (!cell) {
                    xml.Skip();
                    --depth;
                    continue;
                }
                const QXmlStreamAttributes ca = xml->attributes();
                const qint64 times = repeats(ca, u"number-columns-repeated");
                const QStringView type = ca.value(kOffice, QStringLiteral("value-type"));
                QString shown = CellText(xml);
                --depth;
                SheetCell value;
                QString& text = value.text;
                if (ca.value(kCalcExt, QStringLiteral("value-type")) == u"error") {
                    text = std::move(shown); // its office:value is a 0 or an empty string
                    value.error = true;
                } else if (type == u"float" || type == u"percentage" || type == u"currency") {
                    bool ok = false;
                    const double d = ca.value(kOffice, QStringLiteral("value")).toDouble(&ok);
                    text = ok ? NumberText(d) : shown;
                    value.number = ok;
                } else if (type == u"date") {
                    const QString date = ca.value(kOffice, QStringLiteral("date-value")).toString();
                    const QDate parsed = QDate::fromString(date.left(10), Qt::ISODate);
                    text = parsed.isValid() ? parsed.toString(QStringLiteral("dd.MM.yyyy")) : shown;
                } else if (type == u"boolean") {
                    const QStringView b = ca.value(kOffice, QStringLiteral("boolean-value"));
                    text = b == u"true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (ca.hasAttribute(kOffice, QStringLiteral("string-value"))) {
                    text = ca.value(kOffice, QStringLiteral("string-value")).toString();
                } else {
                    text = std::move(shown);
                }
                if (text.trimmed().isEmpty()) {
                    column = std::min(column + times, kFar); // empty cells only move along
                    continue;
                }
                // Past the columns' limit the collector refuses the first copy.
                for (qint64 k = 0; k < times; ++k)
                    if (!rows.Add(++column, value))
                        return fail(rows.error);
            }
            if (!rows.Repeat(repeated - 1))
                return fail(rows.error);
            row = std::min(row + repeated - 1, kFar);
        }
        if (xml->hasError())
            return fail(xml.Error(member));
        SheetRows taken = rows.Take();
        if (!taken.error.isEmpty())
            return taken;
        taken.sheet = name;
        if (!accept || accept(taken)) {
            chosen = std::move(taken);
            continue;
        }
        if (!first)
            first = std::move(taken);
    }
    if (xml->hasError())
        return fail(xml.Error(member));
    SheetRows result = chosen ? std::move(*chosen) : first ? std::move(*first) : RowCollector(limits).Take();
    if (tables < 2)
        result.sheet.clear();
    return result;
}
