// The first table of an OpenDocument spreadsheet.
#include "import/Spreadsheets.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// No field has more than a few dozen boxes; a longer cell is kept only so far, so that
// <text:s text:c="1000"/> repeated cannot blow a small file up.
constexpr qsizetype kMaxCellChars = 4096;

// A cell's paragraphs, a line end between two; <text:s>, tabs and line breaks as shown.
QString CellText(QXmlStreamReader& xml) {
    QString text;
    const auto add = [&](QStringView more) {
        if (text.size() < kMaxCellChars)
            text += more.left(kMaxCellChars - text.size());
    };
    int paragraphs = 0;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"annotation" || xml.name() == u"note") {
                xml.skipCurrentElement(); // a comment beside the cell, not its text
                --depth;
                break;
            }
            if (xml.namespaceUri() != kText)
                break;
            if (xml.name() == u"p" || xml.name() == u"h") {
                if (paragraphs++ > 0)
                    add(u"\n");
            } else if (xml.name() == u"s") {
                const int count = xml.attributes().value(kText, QStringLiteral("c")).toInt();
                add(QString(std::clamp(count, 1, 1000), u' '));
            } else if (xml.name() == u"tab") {
                add(u"\t");
            } else if (xml.name() == u"line-break") {
                add(u"\n");
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            add(xml.text());
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

SheetRows RowsOfOds(const QByteArray& bytes, const SheetLimits& limits) {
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

    RowCollector rows(limits);
    QXmlStreamReader xml(content);
    int tables = 0;
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.namespaceUri() == kTable && xml.name() == u"table")
            break; // the first sheet is the list
        if (token != QXmlStreamReader::StartElement || xml.namespaceUri() != kTable)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"table") {
            ++tables;
        } else if (xml.name() == u"table-row" && tables > 0) {
            // Repeated rows are mostly the empty rest of the sheet; filled ones are copied.
            const qint64 repeated = std::max(1, a.value(kTable, QStringLiteral("number-rows-repeated")).toInt());
            column = 0;
            std::vector<std::tuple<int, QString, bool>> cells;
            int depth = 1;
            while (depth > 0 && !xml.atEnd()) {
                const QXmlStreamReader::TokenType t = xml.readNext();
                if (t == QXmlStreamReader::EndElement) {
                    --depth;
                    continue;
                }
                if (t != QXmlStreamReader::StartElement)
                    continue;
                ++depth;
                const bool cell = xml.namespaceUri() == kTable &&
                                  (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell");
                if (!cell) {
                    xml.skipCurrentElement();
                    --depth;
                    continue;
                }
                const QXmlStreamAttributes ca = xml.attributes();
                const int times = std::max(1, ca.value(kTable, QStringLiteral("number-columns-repeated")).toInt());
                const QStringView type = ca.value(kOffice, QStringLiteral("value-type"));
                QString shown = CellText(xml);
                --depth;
                QString text;
                bool number = false;
                if (type == u"float" || type == u"percentage" || type == u"currency") {
                    bool ok = false;
                    const double d = ca.value(kOffice, QStringLiteral("value")).toDouble(&ok);
                    text = ok ? NumberText(d) : shown;
                    number = ok;
                } else if (type == u"date") {
                    const QString value = ca.value(kOffice, QStringLiteral("date-value")).toString();
                    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
                    text = date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : shown;
                } else if (type == u"boolean") {
                    const QStringView value = ca.value(kOffice, QStringLiteral("boolean-value"));
                    text = value == u"true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (ca.hasAttribute(kOffice, QStringLiteral("string-value"))) {
                    text = ca.value(kOffice, QStringLiteral("string-value")).toString();
                } else {
                    text = std::move(shown);
                }
                if (text.trimmed().isEmpty()) {
                    column += times; // empty cells only move along, however many
                    continue;
                }
                for (int k = 0; k < times; ++k) {
                    if (++column > limits.columns || qint64(cells.size()) >= limits.cells) {
                        cells.emplace_back(column, text, number);
                        break; // the collector names the limit
                    }
                    cells.emplace_back(column, text, number);
                }
            }
            if (cells.empty()) {
                row += int(std::min<qint64>(repeated, 10'000'000));
                continue;
            }
            for (qint64 k = 0; k < repeated; ++k) {
                ++row;
                for (const auto& [c, text, number] : cells)
                    if (!rows.Add(row, c, text, number))
                        return fail(rows.error);
            }
        }
    }
    if (xml.hasError())
        return fail(QCoreApplication::translate("Spreadsheets", "%1 is damaged: %2 (line %3)")
                        .arg(member, xml.errorString())
                        .arg(xml.lineNumber()));
    return rows.Take();
}
