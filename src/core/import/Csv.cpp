#include "import/Csv.h"

#include "import/Spreadsheets.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <functional>

namespace {

// The separator most used over the first lines, not the first line's alone: a list's title
// rows above its header («ООО "Стройка"», «Группа 12, Ташкент») have none or a comma of their
// own, while the header and each guest's row have one between each two values.
QChar DetectSeparator(QStringView text) {
    constexpr int kLinesLooked = 30;
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    int lines = 0;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'\n' && ++lines == kLinesLooked)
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

// Each record goes to `take` as soon as it ends, so that a caller need not hold them all;
// `take` returns false to stop.
using TakeRecord = std::function<bool(CsvRecord&)>;

void ParseText(const QString& text, CsvTable& table, const TakeRecord& take) {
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
    bool stopped = false;
    const auto endRecord = [&] {
        endValue();
        stopped = !take(record);
        record = CsvRecord{line, {}};
        pending = false;
    };
    for (qsizetype i = 0; i < text.size() && !stopped; ++i) {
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
    if (stopped)
        return;
    if (quoted) {
        table.error = QCoreApplication::translate("Csv", "a quoted value is not closed before the end of the file");
        table.errorLine = record.line;
        return;
    }
    if (pending || !value.isEmpty())
        endRecord();
}

// The bytes' text in the encoding they are in; the separator, the encoding and any error
// go into `table`, the records to `take`.
void ParseBytes(const QByteArray& bytes, CsvTable& table, const TakeRecord& take) {
    QByteArrayView data(bytes);
    // Excel's "Unicode text" is UTF-16 with a byte-order mark, tab-separated.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        ParseText(utf16.decode(data.sliced(2)), table, take);
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QString text = utf8.decode(data);
    if (!utf8.hasError()) {
        ParseText(text, table, take);
        return;
    }
    text.clear();
    // Every byte is a character of Windows-1251 (0x98 as U+0098, which no cell takes), so
    // this never fails; a file that is neither shows as odd letters, which the rows name.
    QStringDecoder cp1251("windows-1251");
    table.windows1251 = true;
    ParseText(cp1251.decode(data), table, take);
}

} // namespace

CsvTable ParseCsv(const QByteArray& bytes) {
    CsvTable table;
    ParseBytes(bytes, table, [&](CsvRecord& record) {
        table.records.push_back(std::move(record));
        return true;
    });
    return table;
}

SheetRows RowsOfCsv(const QByteArray& bytes, const SheetLimits& limits) {
    // A row goes into the rows as it is read: ten million empty lines hold nothing.
    CsvTable table;
    RowCollector rows(limits);
    ParseBytes(bytes, table, [&](const CsvRecord& record) {
        rows.StartRow(record.line);
        for (qsizetype c = 0; c < record.values.size(); ++c)
            if (!rows.Add(c + 1, {.text = record.values[c]}, record.valueLines[std::size_t(c)]))
                return false;
        return true;
    });
    SheetRows out = rows.Take();
    if (out.error.isEmpty()) {
        out.error = table.error;
        out.errorLine = table.errorLine;
    }
    if (table.windows1251)
        out.note = QCoreApplication::translate("Csv", "not UTF-8 text: read as Windows-1251");
    if (!out.error.isEmpty())
        out.rows.clear();
    return out;
}
