#include "import/Csv.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QChar DetectSeparator(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return semicolons > commas ? u';' : u',';
}

CsvTable ParseText(const QString& text) {
    CsvTable table;
    const QChar sep = table.separator = DetectSeparator(text);

    int line = 1;
    CsvRecord record{line, {}};
    QString value;
    bool quoted = false;     // inside a quoted value
    bool wasQuoted = false;  // this value had quotes
    bool pending = false;    // a record has begun
    int valueLine = line;
    const auto endValue = [&] {
        record.values << value;
        record.valueLines.push_back(valueLine);
        valueLine = line;
        value.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endValue();
        table.records.push_back(std::move(record));
        record = CsvRecord{line, {}};
        pending = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    value += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                value += c;
            }
            continue;
        }
        if (c == u'"' && value.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = pending = true;
        } else if (c == sep) {
            endValue();
            pending = true;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue; // the LF ends the record
        } else if (c == u'\n' || c == u'\r') {
            ++line;
            endRecord();
        } else {
            // A quote inside an unquoted value, or text after a closing quote, is kept as
            // it is: spreadsheets write such files and the text is what the user typed.
            value += c;
            pending = true;
        }
    }
    if (quoted) {
        table.error = QCoreApplication::translate("Csv", "a quoted value is not closed before the end of the file");
        table.errorLine = record.line;
        return table;
    }
    if (pending || !value.isEmpty())
        endRecord();
    return table;
}

} // namespace

CsvTable ParseCsv(const QByteArray& bytes) {
    QByteArrayView data(bytes);
    // Excel's "Unicode text" is UTF-16 with a byte-order mark, tab-separated.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return ParseText(utf16.decode(data.sliced(2)));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    const QString text = utf8.decode(data);
    if (!utf8.hasError())
        return ParseText(text);
    // Every byte is a character of Windows-1251 (0x98 as U+0098, which no cell takes), so
    // this never fails; a file that is neither shows as odd letters, which the rows name.
    QStringDecoder cp1251("windows-1251");
    CsvTable table = ParseText(cp1251.decode(data));
    table.windows1251 = true;
    return table;
}

SheetRows RowsOfCsv(const QByteArray& bytes) {
    SheetRows out;
    CsvTable table = ParseCsv(bytes);
    out.error = table.error;
    out.errorLine = table.errorLine;
    if (table.windows1251)
        out.note = QCoreApplication::translate("Csv", "not UTF-8 text: read as Windows-1251");
    out.rows.reserve(table.records.size());
    for (CsvRecord& record : table.records) {
        SheetRow row{record.line, {}};
        for (qsizetype c = 0; c < record.values.size(); ++c)
            if (!record.values[c].trimmed().isEmpty())
                row.cells.push_back({int(c) + 1, std::move(record.values[c]), record.valueLines[std::size_t(c)], false});
        if (!row.cells.empty())
            out.rows.push_back(std::move(row));
    }
    return out;
}
